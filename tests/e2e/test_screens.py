"""The screens behind the title as a player reaches them with the keyboard:
options (a volume and full screen), the name entry, the credits and the key
redefinition, each captured, with the changes kept in Settings.sav and
loaded back by a restart."""
import os
import struct
import time

from harness import Game, check, run, colour_at, keys, wait_until
from savefiles import SETTINGS, SETTINGS_INTS


def settings(game):
    with open(os.path.join(game.home, SETTINGS), "rb") as f:
        return struct.unpack(f"<{SETTINGS_INTS}i", f.read())


def wait_settings(game, test, what):
    def shows():
        try:
            return test(settings(game))
        except (OSError, struct.error):
            return False
    check(wait_until(shows, 10, 0.2), f"Settings.sav never showed {what}")


def test(exe):
    with Game(exe) as game:
        wid = game.start_focused()
        game.wait_for("Loading Done", timeout=15)
        time.sleep(0.3)
        geo = game.geometry(wid)
        x, y = geo["X"], geo["Y"]

        keys(game, "Right", "Return")  # the gear opens the options
        time.sleep(0.4)
        shot = game.capture("options.png")
        r, g, b = colour_at(shot, x + 100, y + 60, 200, 30)
        check(r > 0.3 and g > 0.3 and b < r, f"no Back row bar on the options screen: {(r, g, b)}")
        keys(game, "Down", "Left", "Left", "Left")  # effects volume 7 -> 4
        keys(game, "Escape")
        wait_settings(game, lambda s: s[0] == 4, "the effects volume at 4")

        keys(game, "Return")  # the options again, from the gear still selected
        keys(game, "Down", "Down", "Down", "Down", "Return")  # full screen
        wid, geo = game.full_screen_then_back()
        x, y = geo["X"], geo["Y"]

        keys(game, "Up", "Return")  # the name entry, from the options
        time.sleep(0.4)
        shot = game.capture("name.png")
        r, g, b = colour_at(shot, x + 400 - 226, y + 300 - 30, 12, 60)
        check(g > r and g > b, f"the first name cell is not highlighted: {(r, g, b)}")
        keys(game, "Up", "Right", "Up", "Up", "Escape")  # "zy"
        wait_settings(game, lambda s: s[50] == 62 * 256 + 63, "the name zy")

        keys(game, "Right", "Return")  # from the gear round the ring to the credits
        time.sleep(2.0)
        shot = game.capture("credits.png")
        _, dev = game.region_stats(shot, x + 200, y + 100, 400, 400)
        check(dev > 0.05, "the credits screen is flat")
        keys(game, "Escape")
        time.sleep(0.3)

        keys(game, "Right", "Right", "Right", "Return")  # the options once more
        keys(game, "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return")
        time.sleep(0.4)
        shot = game.capture("redefine.png")
        _, dev = game.region_stats(shot, x + 100, y + 150, 600, 300)
        check(dev > 0.05, "the key redefinition screen is flat")
        keys(game, "Down", "Down", "Down", "Right", "Return")  # Right on the pad picture
        time.sleep(0.3)
        keys(game, "h")
        game.wait_for("Button Caught 72", timeout=5)
        keys(game, "Up", "Up", "Up", "Up", "Return")  # the Save row
        keys(game, "Escape")
        wait_settings(game, lambda s: 72 in s[100 + 64 * 1:100 + 64 * 2], "H bound to Right")

        keys(game, "F4")
        check(game.wait_exit() == 0, "F4")
        saved = settings(game)

        # A restart loads them back, and its own first save writes the same values again.
        game.lines.clear()
        game.start_focused()
        game.wait_for("Loading Done", timeout=15)
        time.sleep(2.5)
        again = settings(game)
        check(again[0] == 4 and again[50] == 62 * 256 + 63 and 72 in again[100 + 64:100 + 128],
              "the volume, the name or the binding did not survive a restart")
        check(again == saved, "Settings.sav changed across the restart")
        keys(game, "F4")
        check(game.wait_exit() == 0, "F4 after the restart")


if __name__ == "__main__":
    run(test)
