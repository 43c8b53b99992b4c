"""With focus the loop runs flat out at its 16 ms schedule; without focus it
rests 150 ms at a time, and picks up again when focus returns."""
import time

from harness import Game, check, run


def test(exe):
    with Game(exe) as game:
        wid = game.start_focused()
        focused = game.cpu_share()
        check(focused > 0.4, f"focused loop should keep a core busy, used {focused:.2f}")
        game.unfocus()
        time.sleep(0.5)
        resting = game.cpu_share(2.0)
        check(resting < 0.25, f"unfocused game should rest, used {resting:.2f}")
        game.xdotool("windowfocus", "--sync", wid)
        again = game.cpu_share()
        check(again > 0.4, f"focus back should resume the loop, used {again:.2f}")
        game.press("F4")
        check(game.wait_exit() == 0, "F4 after refocus")


if __name__ == "__main__":
    run(test)
