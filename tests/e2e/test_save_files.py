"""The settings file and the save file across restarts: a first run writes
both, a save file written here with known scores comes back byte for byte after
a run quit with F4 while saving, and a damaged one is reported and cleared
while Settings.sav stays as it was."""
import math
import os
import struct
import time

from harness import Failure, Game, check, run

SETTINGS = "Settings.sav"
SAVE = "Save_570_Brimble.sav"
GAME = 570
SETTINGS_BYTES, SAVE_BYTES = 4496, 90788


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def wrapped(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x >= 1 << 31 else x


def reduced(term, modulus):
    """The term as a 32-bit integer, rounded to a float, its float remainder truncated."""
    return int(math.fmod(f32(wrapped(term)), modulus))


def save_bytes(identity, settings, scores):
    """A save file for Setting[100..199] and the score table, keyed by the identity."""
    k1, k2, k3 = identity[0] % 5 + 3, identity[1] % 4 + 4, GAME % 6 + 2
    ints, s = [], 0
    for p, v in enumerate(settings, 100):
        ints.append(v)
        s = reduced((v + GAME) * k1 + (p + k2) * k3 + s, 37171652.0)
    ints.append(s)
    s = 0
    for p, v in enumerate(scores):
        ints.append(v)
        if v:
            s = reduced((v + GAME) * k1 + (p + k3) * k2 + s, 37961356.0)
        if p % 37 == 1:
            ints.append(s)
            s = 0
    ints.append(s)
    return struct.pack(f"<{len(ints)}i", *ints)


def ints(data):
    return list(struct.unpack(f"<{len(data) // 4}i", data))


def user_id(game):
    lines = [l for l in game.lines if "User ID '" in l]
    check(len(lines) == 1, f"one user ID line expected:\n{game.stdout()}")
    return lines[0].split("User ID ", 1)[1]


class Home:
    def __init__(self, game):
        self.game = game

    def path(self, name):
        return os.path.join(self.game.home, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def inodes(self):
        return {n: os.stat(self.path(n)).st_ino for n in (SETTINGS, SAVE) if os.path.exists(self.path(n))}

    def wait_written(self, before, timeout=15):
        """Waits until both files have been replaced whole since before and no save is open."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            now = self.inodes()
            if (len(now) == 2 and all(now[n] != before.get(n) for n in now)
                    and not any(n.endswith(".tmp") for n in os.listdir(self.game.home))):
                check(os.path.getsize(self.path(SETTINGS)) == SETTINGS_BYTES, "settings file size")
                check(os.path.getsize(self.path(SAVE)) == SAVE_BYTES, "save file size")
                return
            time.sleep(0.05)
        raise Failure(f"files not written: {os.listdir(self.game.home)}\n{self.game.stdout()}")


def wait_saving(game, timeout=10):
    """Waits until a file of the save in progress is being written."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if any(n.endswith(".tmp") for n in os.listdir(game.home)):
            return
        time.sleep(0.01)
    raise Failure(f"no save seen in progress: {os.listdir(game.home)}\n{game.stdout()}")


def one_run(game, home, wait_for_save):
    """Starts the game, waits for its load, quits with F4: after the save, or during it."""
    before = home.inodes()
    game.lines = []
    game.start_focused()
    game.wait_for("User ID '")
    if wait_for_save:
        home.wait_written(before)
    else:
        wait_saving(game)
    game.press("F4")
    code = game.wait_exit()
    check(code == 0, f"exit code {code}\n{game.stdout()}\n{game.stderr()}")
    home.wait_written(before, timeout=1)
    return game.stdout()


def test(exe):
    with Game(exe) as game:
        home = Home(game)
        out = one_run(game, home, wait_for_save=True)
        check("Reset User" in out, out)
        first_id = user_id(game)

        # Known settings and scores, written as the game would write them.
        settings = ints(home.read(SETTINGS))
        settings[0], settings[1] = 3, 9
        home.write(SETTINGS, struct.pack(f"<{len(settings)}i", *settings))
        identity = settings[24:27]
        later = ints(home.read(SAVE)[:400])
        later[0], later[1], later[50] = 17, 3, 77
        scores = [0] * 22000
        scores[20], scores[25], scores[40] = 1234, 567, 900
        for p in range(100, 22000, 101):
            scores[p] = p * 7
        written = save_bytes(identity, later, scores)
        home.write(SAVE, written)
        settings_bytes = home.read(SETTINGS)

        out = one_run(game, home, wait_for_save=False)
        check("Checksum Error" not in out and "Reset User" not in out, out)
        check(user_id(game) == first_id, f"identity changed:\n{out}")
        check(home.read(SAVE) == written, "the save file did not come back as written")
        check(home.read(SETTINGS) == settings_bytes, "the settings file did not come back as written")

        # A flipped score: reported, scores cleared, Settings.sav as it was.
        damaged = bytearray(written)
        damaged[416 + 4 * 18] ^= 1  # score 20
        home.write(SAVE, bytes(damaged))
        out = one_run(game, home, wait_for_save=True)
        check("Checksum Error" in out and "Clearing Scoreboard" in out, out)
        check(out.index("Checksum Error") < out.index("Clearing Scoreboard"), out)
        check(user_id(game) == first_id, f"identity changed:\n{out}")
        check(home.read(SETTINGS) == settings_bytes, "the settings file changed")
        cleared = ints(home.read(SAVE))
        check(cleared[1] == 1 and cleared[50] == 0, f"save settings not cleared: {cleared[:60]}")
        check(cleared[24:28] == identity + [cleared[27]], "identity copy missing")
        check(not any(cleared[101:]), "scores not cleared")


if __name__ == "__main__":
    run(test)
