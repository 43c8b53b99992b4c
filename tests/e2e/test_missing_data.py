"""With an empty data directory every load fails and is reported, loading still
runs to its end, the title answers keys and a game starts without a crash."""
import os
import time

from harness import Game, check, run


def test(exe):
    with Game(exe) as game:
        os.makedirs(os.path.join(game.home, "Data", "570"))
        game.start_focused()
        game.wait_for("Loading Done", timeout=15)
        out = game.stdout()
        check("Load Image : logo" in out and "Load SFX   : 19" in out, "not every step ran")
        for key in ("Return", "Down", "Return"):
            game.press(key)
        time.sleep(0.5)
        check(game.proc.poll() is None, f"the game stopped:\n{game.stderr()}")
        game.press("Escape")  # pause
        game.press("F4")
        code = game.wait_exit()
        check(code == 0, f"exit code {code}\n{game.stderr()}")


if __name__ == "__main__":
    run(test)
