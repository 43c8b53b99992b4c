"""F10 saves the frame on screen as Screenshot_570_<date and time>.png in the
game's home directory: 8-bit RGBA at the framebuffer's size, every pixel opaque."""
import glob
import os
import re
import subprocess

from harness import Game, check, run, wait_until


def test(exe):
    with Game(exe) as game:
        game.start_focused()
        game.press("F10", hold=0.3)
        shots = wait_until(lambda: glob.glob(os.path.join(game.home, "Screenshot_570_*.png")))
        check(shots, f"no screenshot in {os.listdir(game.home)}\n{game.stdout()}")
        name = os.path.basename(shots[0])
        check(re.fullmatch(r"Screenshot_570_[0-9A-Za-z_\-]+\.png", name), name)
        with open(shots[0], "rb") as f:
            head = f.read(26)
        check(head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", "not a PNG")
        size = (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
        check(size == (800, 600), f"screenshot size {size}")
        check((head[24], head[25]) == (8, 6), f"not 8-bit RGBA: depth {head[24]}, type {head[25]}")
        alpha = subprocess.run(["convert", shots[0], "-alpha", "extract", "-format", "%[fx:minima]",
                                "info:"], capture_output=True, text=True, check=True).stdout
        check(float(alpha) == 1.0, f"some pixels are not opaque ({alpha})")
        game.press("F4")
        check(game.wait_exit() == 0, game.stdout())


if __name__ == "__main__":
    run(test)
