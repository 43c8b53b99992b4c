"""The loading screen builds the emblem, the title shows the logo over the stars
with its item row, Enter opens the difficulty list and starts a game, and
Escape on the row quits."""
import re
import time

from harness import Game, check, colour_at, run


def window_region(game, wid):
    geo = game.geometry(wid)
    return geo["X"], geo["Y"]


def test(exe):
    with Game(exe) as game:
        wid = game.start_focused()
        x, y = window_region(game, wid)
        game.wait_for("Load Image : VARNLogo", timeout=10)
        shot = game.capture("loading.png")
        r, g, b = colour_at(shot, x + 10, y + 10, 100, 100)
        check(r > g and b > g, f"loading backdrop is not purple: {(r, g, b)}")
        game.wait_for("Loading Done", timeout=15)
        done = [l for l in game.lines if "Loading Done" in l][-1]
        print("title interactive after", re.search(r"(\d+) ms", done).group(1), "ms")
        order = game.stdout()
        check(order.index("Load Font  : entplain") < order.index("Load SFX   : 95")
              < order.index("Load Image : icons") < order.index("Load Image : gfx"), "load order")

        time.sleep(0.5)
        shot = game.capture("title.png")
        r, g, b = colour_at(shot, x + 200, y + 150, 400, 100)
        check(r > 0.4 and r > b, f"no logo across the top of the title: {(r, g, b)}")
        _, dev = game.region_stats(shot, x, y + 20, 800, 330)
        check(dev > 0.05, "title is flat")
        r, g, b = colour_at(shot, x + 340, y + 440, 120, 120)
        check(g > r and g > b, f"no green Start button: {(r, g, b)}")

        game.press("Return")
        game.press("Down")
        time.sleep(0.5)
        shot = game.capture("list.png")
        rows = [colour_at(shot, x + 110, y + 600 - 128 - 46 * k + 46 * 2 - 10, 200, 20)
                for k in range(4)]
        check(all(sum(c) > 0.15 for c in rows), f"list rows missing: {rows}")
        r, g, b = colour_at(shot, x + 200, y + 40, 400, 100)
        check(r > 0.2, f"logo does not stay above the list: {(r, g, b)}")

        game.press("Return")
        time.sleep(0.5)
        shot = game.capture("game.png")
        r, g, b = colour_at(shot, x + 200, y + 150, 400, 100)
        check(r < 0.2, f"the title is still showing after starting a game: {(r, g, b)}")
        game.press("F4")
        check(game.wait_exit() == 0, "F4 in a game")

    with Game(exe) as game:
        game.start_focused()
        game.wait_for("Loading Done", timeout=15)
        game.press("Escape")
        code = game.wait_exit()
        check(code == 0, f"Escape on the title row exits {code}")
        check("Farewell happy gamer" in game.stdout(), "no farewell")


if __name__ == "__main__":
    run(test)
