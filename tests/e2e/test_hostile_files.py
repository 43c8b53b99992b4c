"""What others plant at the game's file names cannot steer it: a link at the
temporary name is never written through, and a FIFO or a directory in place of
Settings.sav neither stops the title from coming up nor the game from quitting
cleanly."""
import os
import stat

from harness import Game, check, run, wait_until
from savefiles import SAVE, SAVE_BYTES, SETTINGS, SETTINGS_BYTES


def path(game, name):
    return os.path.join(game.home, name)


def kind(game, name):
    try:
        mode = os.lstat(path(game, name)).st_mode
    except FileNotFoundError:
        return "missing"
    return "file" if stat.S_ISREG(mode) else "link" if stat.S_ISLNK(mode) \
        else "fifo" if stat.S_ISFIFO(mode) else "directory" if stat.S_ISDIR(mode) else "other"


def run_to_title_and_quit(game):
    """Starts the game, waits for the title and for the first save to finish, quits with F4."""
    game.start_focused()
    game.wait_for("Loading Done", timeout=20)
    saved = wait_until(lambda: kind(game, SAVE) == "file"
                       and os.path.getsize(path(game, SAVE)) == SAVE_BYTES
                       and not any(n.endswith(".tmp") for n in os.listdir(game.home)), 15, 0.05)
    check(saved, f"the save did not finish: {os.listdir(game.home)}\n{game.stdout()}")
    game.press("F4")
    code = game.wait_exit()
    check(code == 0, f"exit code {code}\n{game.stdout()}\n{game.stderr()}")
    return game.stdout()


def planted_link(exe):
    with Game(exe) as game:
        victim = path(game, "not-the-games")
        with open(victim, "w") as f:
            f.write("someone else's file")
        os.symlink(victim, path(game, SETTINGS + ".tmp"))
        run_to_title_and_quit(game)
        with open(victim, "rb") as f:
            check(f.read() == b"someone else's file", "the file behind the link was written")
        check(kind(game, SETTINGS) == "file", f"{SETTINGS} is a {kind(game, SETTINGS)}")
        check(os.path.getsize(path(game, SETTINGS)) == SETTINGS_BYTES, "settings file size")


def fifo_in_place(exe):
    with Game(exe) as game:
        os.mkfifo(path(game, SETTINGS))
        out = run_to_title_and_quit(game)
        check("Error Reading File" in out, out)
        check(kind(game, SETTINGS) == "file", f"{SETTINGS} is a {kind(game, SETTINGS)}")


def directory_in_place(exe):
    with Game(exe) as game:
        os.mkdir(path(game, SETTINGS))
        out = run_to_title_and_quit(game)
        check("Error Reading File" in out and "Error Writing File" in out, out)
        check(kind(game, SETTINGS) == "directory", f"{SETTINGS} is a {kind(game, SETTINGS)}")
        check(kind(game, SETTINGS + ".tmp") == "missing", f"left behind: {os.listdir(game.home)}")


def test(exe):
    planted_link(exe)
    fifo_in_place(exe)
    directory_in_place(exe)


if __name__ == "__main__":
    run(test)
