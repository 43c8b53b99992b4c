"""Without a display the game says so clearly and leaves through its normal
shutdown with a failure code, never a crash."""
from harness import Game, check, run


def test(exe):
    with Game(exe, display=False) as game:
        game.start()
        code = game.wait_exit()
        check(code == 1, f"exit code {code} (a negative code is a crash)")
        check("xvfb-run -a" in game.stderr(), game.stderr())
        check(game.stderr().count("needs a display") == 1, game.stderr())
        check("Farewell happy gamer" in game.stdout(), game.stdout())


if __name__ == "__main__":
    run(test)
