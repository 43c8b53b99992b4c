"""F11 re-creates the window full screen at the monitor's mode, and again back
to a centred 800x600 window; the game goes on and quits cleanly."""
from harness import Game, check, run, wait_until, SCREEN_W, SCREEN_H


def wait_geometry(game, size, timeout=10):
    def sized():
        geo = game.geometry(game.window())
        return geo if (geo["WIDTH"], geo["HEIGHT"]) == size else None
    geo = wait_until(sized, timeout)
    check(geo, f"window never became {size}")
    return geo


def test(exe):
    with Game(exe) as game:
        game.start_focused()
        game.press("F11", hold=0.25)
        game.wait_for("Opened Fullscreen")
        geo = wait_geometry(game, (SCREEN_W, SCREEN_H))
        check((geo["X"], geo["Y"]) == (0, 0), f"full screen at {geo}")
        check(game.stdout().count("Opened Fullscreen") == 1, "one press switches once")
        game.xdotool("windowfocus", "--sync", game.window())
        game.press("F11", hold=0.25)
        game.wait_for("Opened Window", count=3)
        geo = wait_geometry(game, (800, 600))
        check((geo["X"], geo["Y"]) == (SCREEN_W // 2 - 400, SCREEN_H // 2 - 300), f"{geo}")
        game.xdotool("windowfocus", "--sync", game.window())
        game.press("F4")
        check(game.wait_exit() == 0, game.stdout())
        check("Farewell happy gamer" in game.lines, game.stdout())


if __name__ == "__main__":
    run(test)
