"""Start-up opens an 800x600 window centred on the screen; F4 or the window's
close button end the game cleanly with the farewell."""
import time

from harness import Game, check, run, SCREEN_W, SCREEN_H


def start_and_check_window(game):
    game.start()
    game.wait_for("Opened Window", count=2)
    wid = game.window()
    geo = game.geometry(wid)
    check((geo["WIDTH"], geo["HEIGHT"]) == (800, 600), f"window is {geo}")
    check((geo["X"], geo["Y"]) == (SCREEN_W // 2 - 400, SCREEN_H // 2 - 300), f"not centred: {geo}")
    return wid, geo


def check_farewell(game, code):
    out = game.stdout()
    check(code == 0, f"exit code {code}\n{out}\n{game.stderr()}")
    lines = out.splitlines()
    check(any(l.startswith("Runtime : 0:0") for l in lines), out)
    check("Farewell happy gamer" in lines, out)
    check(lines.index("Farewell happy gamer") > lines.index("       5> Closing OpenGL Window")
          if "       5> Closing OpenGL Window" in lines else True, out)


def test(exe):
    with Game(exe) as game:
        wid, geo = start_and_check_window(game)
        out = game.stdout().splitlines()
        check("VARNFrame - v0.95 - " in game.stdout(), "banner missing")
        check(out[out.index("-=-=-=-=-=-=-=-=-") + 1].startswith("VARNFrame - v0.95 - "), "banner order")
        logs = [l for l in out if l[:8].strip().isdigit() and l[8:10] == "> "]
        check([l[10:] for l in logs[:3]] == ["Opened Window", "OpenAL Audio Engaged!", "Opened Window"],
              f"start-up log: {logs}")
        check(logs[0].startswith("       1> "), logs[0])
        # On a white root the window shows the dark loading screen inside, white around.
        game.wait_for("Load Image : VARNLogo")
        time.sleep(0.2)
        shot = game.capture("window.png")
        mean, _ = game.region_stats(shot, geo["X"] + 10, geo["Y"] + 10, 780, 580)
        check(mean < 0.3, f"window area does not show the loading screen ({mean})")
        outside, _ = game.region_stats(shot, 0, 0, SCREEN_W, geo["Y"] - 2)
        check(outside > 0.95, f"screen around the window is not the white root ({outside})")
        game.press("F4")
        check_farewell(game, game.wait_exit())

    with Game(exe) as game:
        wid, _ = start_and_check_window(game)
        game.request_close(wid)
        check_farewell(game, game.wait_exit())


if __name__ == "__main__":
    run(test)
