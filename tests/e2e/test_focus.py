"""With focus the loop sleeps whenever neither its update nor its render is due:
its thread uses a small share of a core (the drawing itself happens in Mesa's
software renderer threads, which are left out) and still answers every key
within a frame or two. Without focus it rests 150 ms at a time, and picks up again when focus returns."""
import time

from harness import Game, check, run


def shots_logged(game):
    return sum("Saving Image" in line for line in game.lines)


def answers_keys(game, taps=5):
    """Taps F10 again and again; each tap must be answered by a screenshot quickly (every
    render that sees the key down takes one, so a tap may take more than one)."""
    for tap in range(taps):
        before = shots_logged(game)
        game.xdotool("keydown", "F10")
        start = time.time()
        while shots_logged(game) == before and time.time() - start < 3:
            time.sleep(0.01)
        took = time.time() - start
        game.xdotool("keyup", "F10")
        check(shots_logged(game) > before, f"tap {tap} of F10 was not answered:\n{game.stdout()}")
        check(took < 0.5, f"tap {tap} of F10 took {took:.2f}s to answer")
        time.sleep(0.1)


def test(exe):
    with Game(exe) as game:
        wid = game.start_focused()
        game.wait_for("Loading Done", timeout=20)  # loading works hard; the title should not
        focused = game.cpu_share(2.0, main_thread=True)
        check(focused < 0.5, f"focused loop should sleep between its steps, used {focused:.2f}")
        answers_keys(game)
        game.unfocus()
        time.sleep(0.5)
        resting = game.cpu_share(2.0)
        check(resting < 0.25, f"unfocused game should rest, used {resting:.2f}")
        game.xdotool("windowfocus", "--sync", wid)
        again = game.cpu_share(2.0, main_thread=True)
        check(again < 0.5, f"focus back should pace the loop again, used {again:.2f}")
        answers_keys(game)
        game.press("F4")
        check(game.wait_exit() == 0, "F4 after refocus")


if __name__ == "__main__":
    run(test)
