"""A game as a player plays it with the keyboard: Right is first bound to H on
the key screen, then an Easy game starts with its level title, the character
bounces among enemies and hearts, and holding H and Z carries it either to the
next level or into a fall; on a loaded machine, where the game's clock runs
slow, it may still be on its way, and is then quit from the pause screen as at
the next level. Every way the banner ends the game, the name entry is offered
and the score is filed on the Easy board."""
import time

from harness import Game, check, run, colour_at, keys, pixels, wait_until
from savefiles import SAVE, Home, save_values


def easy_board(game):
    """Games started, and the best and latest score of the Easy board, from the save file."""
    settings, scores = save_values(Home(game).read(SAVE))
    return settings[0], scores[20], scores[25]


def bind_right_to_h(game):
    keys(game, "Right", "Return")  # options
    keys(game, "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return")  # key screen
    keys(game, "Down", "Down", "Down", "Right", "Return")  # Right on the pad picture
    time.sleep(0.3)
    keys(game, "h")
    game.wait_for("Button Caught 72", timeout=5)
    keys(game, "Up", "Up", "Up", "Up", "Return")  # Save
    keys(game, "Escape", "Left")  # back to the title, onto Start


def wait_for_level_view(game, x, y):
    """The veil lifts off the night sky with its blocks, enemies and pick-ups and
    the hearts. Each frame's step is capped, so on a loaded machine this takes longer."""
    deadline = time.time() + 15
    while True:
        shot = game.capture("level1.png")
        sky = colour_at(shot, x, y, 800, 200)
        _, dev = game.region_stats(shot, x, y + 350, 800, 250)
        hearts = colour_at(shot, x + 368, y + 40, 64, 16)
        if (sky[2] > sky[0] + 0.1 and dev > 0.1 and hearts[0] > hearts[1] + 0.1) \
                or time.time() > deadline:
            break
        time.sleep(0.5)
    check(sky[2] > sky[0] + 0.1, f"no night sky: {sky}")
    check(dev > 0.1, "no blocks, enemies or pick-ups")
    check(hearts[0] > hearts[1] + 0.1, f"no hearts: {hearts}")
    return shot


def steer_until_level_changes_or_falls(game, x, y):
    game.xdotool("keydown", "z")
    outcome, start, pulse = "still playing", time.time(), time.time()
    game.xdotool("keydown", "h")
    while time.time() - start < 60 and outcome == "still playing":
        if time.time() - pulse > 1.8:
            game.xdotool("keyup", "h")
            time.sleep(0.08)
            game.xdotool("keydown", "h")
            pulse = time.time()
        shot = game.capture("run.png")
        r, g, b = colour_at(shot, x, y, 800, 600)
        if r + g + b < 0.05:
            outcome = "next level"  # its veil
        elif r > b:
            outcome = "fell"  # the end banner's warm squares over the sky
    game.xdotool("keyup", "h")
    game.xdotool("keyup", "z")
    return outcome


def scrolled(before, after, x, y):
    """Whether the ground in view differs between two captures."""
    a = pixels(before, x, y + 350, 800, 250)
    b = pixels(after, x, y + 350, 800, 250)
    return sum(p != q for p, q in zip(a, b)) > len(a) // 4


def quit_from_pause(game, x, y):
    keys(game, "Escape", "Left", "Return")
    time.sleep(1.0)
    shot = game.capture("banner.png")
    r, g, b = colour_at(shot, x + 300, y + 200, 200, 200)
    check(r > b, f"no banner over the game: {(r, g, b)}")


def name_entry_showing(shot, x, y):
    """The row of twelve cells with the cursor's cell green."""
    for cell in range(12):
        r, g, b = colour_at(shot, x + 400 - 220 + 40 * cell - 6, y + 300 - 20, 12, 40)
        if g > r + 0.1 and g > b + 0.1:
            return True
    return False


def wait_for_name_entry(game, x, y):
    check(wait_until(lambda: name_entry_showing(game.capture("name.png"), x, y), 10, 0.3),
          "the first game's end does not offer the name entry")


def test(exe):
    with Game(exe) as game:
        wid = game.start_focused()
        geo = game.geometry(wid)
        x, y = geo["X"], geo["Y"]
        game.wait_for("Loading Done", timeout=15)
        time.sleep(0.3)
        bind_right_to_h(game)
        keys(game, "Return", "Up", "Return")  # the list, Easy, start

        time.sleep(0.4)
        shot = game.capture("intro.png")
        r, g, b = colour_at(shot, x + 50, y + 100, 700, 100)
        check(r + g + b < 0.1, f"no veil over the level's start: {(r, g, b)}")
        _, dev = game.region_stats(shot, x + 250, y + 250, 300, 100)
        check(dev > 0.1, "no level title under the veil")

        time.sleep(2.0)
        start_view = wait_for_level_view(game, x, y)

        # Steer right with H (let go briefly now and then) and hold Z for high bounces.
        # The bounce arcs follow the real clock, so a run either reaches the next level
        # or falls; both end in the banner (after a pause and quit) and the name entry.
        outcome = steer_until_level_changes_or_falls(game, x, y)
        print("the run", outcome)
        if outcome == "next level":
            time.sleep(3)
            shot = game.capture("level2.png")
            r, g, b = colour_at(shot, x, y, 800, 200)
            check(b > 0.4, f"level 2 has not its lighter sky: {(r, g, b)}")
            quit_from_pause(game, x, y)
        elif outcome == "still playing":
            check(scrolled(start_view, game.capture("run.png"), x, y),
                  "a minute of steering right did not move the view along the level")
            quit_from_pause(game, x, y)
        wait_for_name_entry(game, x, y)
        keys(game, "Escape")
        time.sleep(2.0)
        shot = game.capture("list.png")
        # With Easy highlighted the list settles with Normal's green label below it, under the logo.
        normal = pixels(shot, x + 100, y + 600 - 128 + 46 - 12, 120, 24)
        green = sum(g > r + 80 and g > b + 40 for r, g, b in normal)
        logo = pixels(shot, x + 250, y + 60, 300, 80)
        orange = sum(r > b + 80 and g > b for r, g, b in logo)
        check(green > 40 and orange > 500,
              f"the title did not come back on the difficulty list: {green} {orange}")
        games, best, latest = easy_board(game)
        check(games == 1, f"the save file counts {games} games")
        check(best == latest, f"the game's score was not filed on the Easy board: {best}, {latest}")
        if outcome == "next level":
            check(best > 1000, f"the level bonus is missing from the filed score {best}")
        keys(game, "F4")
        check(game.wait_exit() == 0, "F4")


if __name__ == "__main__":
    run(test)
