"""The settings file and the save file across restarts: a first run writes
both, a save file written here with known scores comes back byte for byte after
a run quit with F4 while saving, and a damaged one is reported and cleared
while Settings.sav stays as it was."""
from harness import Game, check, run
from savefiles import SAVE, SETTINGS, Home, ints, pack, save_bytes, user_id


def one_run(game, home, wait_for_save):
    """Starts the game, waits for its load, quits with F4: after the save, or during it."""
    before = home.inodes()
    game.lines = []
    game.start_focused()
    game.wait_for("User ID '")
    if wait_for_save:
        home.wait_written(before)
    else:
        home.wait_saving()
    game.press("F4")
    code = game.wait_exit()
    check(code == 0, f"exit code {code}\n{game.stdout()}\n{game.stderr()}")
    home.wait_written(before, timeout=1)
    return game.stdout()


def test(exe):
    with Game(exe) as game:
        home = Home(game)
        out = one_run(game, home, wait_for_save=True)
        check("Reset User" in out, out)
        first_id = user_id(game)

        # Known settings and scores, written as the game would write them.
        settings = ints(home.read(SETTINGS))
        settings[0], settings[1] = 3, 9
        home.write(SETTINGS, pack(settings))
        identity = settings[24:27]
        later = ints(home.read(SAVE)[:400])
        later[0], later[1], later[50] = 17, 3, 77
        scores = [0] * 22000
        scores[20], scores[25], scores[40] = 1234, 567, 900
        for p in range(100, 22000, 101):
            scores[p] = p * 7
        written = save_bytes(identity, later, scores)
        home.write(SAVE, written)
        settings_bytes = home.read(SETTINGS)

        out = one_run(game, home, wait_for_save=False)
        check("Checksum Error" not in out and "Reset User" not in out, out)
        check(user_id(game) == first_id, f"identity changed:\n{out}")
        check(home.read(SAVE) == written, "the save file did not come back as written")
        check(home.read(SETTINGS) == settings_bytes, "the settings file did not come back as written")

        # A flipped score: reported, scores cleared, Settings.sav as it was.
        damaged = bytearray(written)
        damaged[416 + 4 * 18] ^= 1  # score 20
        home.write(SAVE, bytes(damaged))
        out = one_run(game, home, wait_for_save=True)
        check("Checksum Error" in out and "Clearing Scoreboard" in out, out)
        check(out.index("Checksum Error") < out.index("Clearing Scoreboard"), out)
        check(user_id(game) == first_id, f"identity changed:\n{out}")
        check(home.read(SETTINGS) == settings_bytes, "the settings file changed")
        cleared = ints(home.read(SAVE))
        check(cleared[1] == 1 and cleared[50] == 0, f"save settings not cleared: {cleared[:60]}")
        check(cleared[24:28] == identity + [cleared[27]], "identity copy missing")
        check(not any(cleared[101:]), "scores not cleared")


if __name__ == "__main__":
    run(test)
