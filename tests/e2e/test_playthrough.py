"""A play-through with real key presses: the statistics line, a game in each of
the four difficulties with its level intro, a pause and resume, screenshot mode,
the wire frame, a screenshot and full screen in play, a quit through the pause
screen with its banner back to the title, then the window shapes, and F4."""
import glob
import os
import time

from harness import Game, check, run, keys, pixels, wait_until

PRESETS = [1.3333, 1.77777, 0.75, 1.775, 0.5633, 2.16, 0.4618]


def count(shot, box, test):
    return sum(1 for p in pixels(shot, *box) if test(*p))


class Player:
    def __init__(self, game, wid):
        self.game, self.wid = game, wid
        geo = game.geometry(wid)
        self.x, self.y = geo["X"], geo["Y"]

    def shot(self, name):
        return self.game.capture(name)

    def box(self, x, y, w, h):
        return (self.x + x, self.y + y, w, h)

    def logo_on_list(self, shot):
        return count(shot, self.box(250, 60, 300, 80), lambda r, g, b: r > b + 80 and g > b) > 500

    def wait(self, what, test, timeout=12):
        def seen():
            shot = self.shot("wait.png")
            return shot if test(shot) else None
        shot = wait_until(seen, timeout, 0.3)
        check(shot, f"never saw {what}")
        return shot

    def in_intro(self, shot):
        dark = count(shot, self.box(50, 100, 700, 100), lambda r, g, b: r + g + b < 30)
        text = count(shot, self.box(250, 250, 300, 100), lambda r, g, b: r + g + b > 600)
        return dark > 60000 and text > 50

    def hearts(self, shot):
        return count(shot, self.box(360, 38, 80, 20), lambda r, g, b: r > g + 80 and r > b + 40)


def play_one(p, name, moves, first):
    game = p.game
    keys(game, *moves, "Return")
    shot = p.wait(f"the {name} level's intro", p.in_intro, timeout=5)
    game.capture(f"intro_{name}.png")
    time.sleep(2.5)
    shot = p.shot(f"play_{name}.png")
    check(p.hearts(shot) > 40, f"no hearts in the {name} game")
    keys(game, "Escape")  # pause
    time.sleep(0.4)
    shot = p.shot(f"pause_{name}.png")
    check(p.hearts(shot) < 10, "the pause screen still shows the game")
    keys(game, "Return")  # resume, the selected button
    time.sleep(0.6)
    check(p.hearts(p.shot("resumed.png")) > 40, "resume did not bring the game back")
    if first:
        in_play_keys(p)
    keys(game, "Escape", "Left", "Return")  # pause, quit
    time.sleep(0.8)
    banner = p.shot(f"banner_{name}.png")
    check(count(banner, p.box(200, 150, 400, 300), lambda r, g, b: r > b + 20) > 20000,
          f"no quit banner over the {name} game")
    if first:  # the first game's end asks for a name once
        time.sleep(3.5)
        keys(game, "Escape")
    p.wait("the title back on the difficulty list", p.logo_on_list)
    time.sleep(1.5)  # the banner shrinks away over the title, holding every input meanwhile


def in_play_keys(p):
    game = p.game
    keys(game, "F2")  # screenshot mode hides the overlay
    time.sleep(0.3)
    check(p.hearts(p.shot("f2.png")) < 10, "F2 did not hide the hearts")
    keys(game, "F2")
    time.sleep(0.3)
    check(p.hearts(p.shot("f2back.png")) > 40, "F2 again did not bring the hearts back")
    game.xdotool("keydown", "F9")  # wire frame while held
    time.sleep(0.4)
    wire = p.shot("f9.png")
    game.xdotool("keyup", "F9")
    # Only outlines are drawn, so the clear colour shows where the sky's gradient was.
    clear = count(wire, p.box(0, 0, 800, 200), lambda r, g, b: r < 10 and abs(g - 120) < 12
                  and abs(b - 180) < 12)
    check(clear > 100000, f"F9 held did not show the wire frame ({clear} pixels of clear colour)")
    before = len(glob.glob(os.path.join(game.home, "Screenshot_570_*.png")))
    keys(game, "F10")
    game.wait_for("Saving Image", timeout=5)
    time.sleep(0.5)
    check(len(glob.glob(os.path.join(game.home, "Screenshot_570_*.png"))) > before, "F10 wrote no file")
    keys(game, "F11")
    p.wid, geo = game.full_screen_then_back()
    p.x, p.y = geo["X"], geo["Y"]


def test(exe):
    with Game(exe) as game:
        p = Player(game, game.start_focused())
        game.wait_for("Loading Done", timeout=15)
        time.sleep(0.3)
        bottom = p.box(8, 584, 392, 14)
        quiet = count(p.shot("title.png"), bottom, lambda r, g, b: r + g + b > 600)
        keys(game, "F1")
        time.sleep(0.3)
        lit = count(p.shot("f1.png"), bottom, lambda r, g, b: r + g + b > 600)
        check(lit > quiet + 100, f"F1 showed no statistics line ({quiet} -> {lit})")
        keys(game, "F1")

        keys(game, "Return")  # the difficulty list, Normal highlighted
        p.wait("the difficulty list", p.logo_on_list, timeout=3)
        play_one(p, "easy", ["Up"], first=True)
        play_one(p, "normal", ["Down"], first=False)
        play_one(p, "hard", ["Down"], first=False)
        play_one(p, "random", ["Down"], first=False)

        keys(game, "Escape")  # back to the item row
        for digit, shape in enumerate(PRESETS, 1):
            game.xdotool("keydown", "q")
            keys(game, str(digit))
            game.xdotool("keyup", "q")
            time.sleep(0.8)
            wid = game.window()
            geo = game.geometry(wid)
            game.xdotool("windowfocus", "--sync", wid)
            ratio = geo["WIDTH"] / geo["HEIGHT"]
            check(abs(ratio - shape) < 0.02, f"Q with {digit} gave {geo}, not {shape}")
        time.sleep(0.5)
        game.capture("tall.png")
        keys(game, "F4")
        check(game.wait_exit() == 0, "F4")
        out = game.stdout()
        for line in ("Loading Done", "Saving Image", "Farewell happy gamer"):
            check(line in out, f"{line!r} missing from standard output")
        for line in ("Checksum Error", "Bad Wave", "Error Opening", "ERRORRZ"):
            check(line not in out, f"{line!r} in standard output")


if __name__ == "__main__":
    run(test)
