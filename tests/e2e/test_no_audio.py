"""Without an audio device the game says so, runs silent and still shuts down cleanly."""
from harness import Game, check, run


def test(exe):
    with Game(exe, audio_conf="[general]\ndrivers=nosuchdriver\n") as game:
        game.start()
        game.wait_for("Opened Window", count=2)
        game.window()
        logs = [l[10:] for l in game.lines if l[8:10] == "> "]
        check(logs[:3] == ["Opened Window", "Audio Device Error", "Opened Window"], logs)
        game.press("F4")
        code = game.wait_exit()
        check(code == 0, f"exit code {code}")
        logs = [l[10:] for l in game.lines if l[8:10] == "> "]
        check(logs[-2:] == ["Closing OpenAL Audio", "Closing OpenGL Window"], logs)
        check("Farewell happy gamer" in game.lines, game.stdout())


if __name__ == "__main__":
    run(test)
