"""The bytes of Settings.sav and the save file as the game writes them, for
tests that prepare, read back or verify both files from Python."""
import math
import os
import struct

from harness import check, wait_until

SETTINGS = "Settings.sav"
SAVE = "Save_570_Brimble.sav"
GAME = 570
SETTINGS_BYTES, SAVE_BYTES = 4496, 90788
SETTINGS_INTS = SETTINGS_BYTES // 4
SCORES = 22000


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def wrapped(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x >= 1 << 31 else x


def reduced(term, modulus):
    """The term as a 32-bit integer, rounded to a float, its float remainder truncated."""
    return int(math.fmod(f32(wrapped(term)), modulus))


def identity_check(date, time_of_day, random):
    return date % 37171 + time_of_day % 17021 + random % 53496


def copy_check(date, time_of_day, random):
    return date % 53496 + time_of_day % 37171 + random % 17021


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


def pack(values):
    return struct.pack(f"<{len(values)}i", *values)


def save_values(data):
    """Setting[100..199] and the score table of a save file, its sums left out."""
    values = ints(data)
    settings = values[:100]
    # After the first two scores and their sum, 38-int blocks: 37 scores and a sum.
    scores = values[101:103]
    body = values[104:]
    for b in range(0, len(body), 38):
        scores.extend(body[b:b + 37])
    return settings, scores[:SCORES]


def verify(settings_data, save_data):
    """None when both files are whole and pass the game's checks, else what fails."""
    if len(settings_data) != SETTINGS_BYTES or len(save_data) != SAVE_BYTES:
        return f"sizes {len(settings_data)}, {len(save_data)}"
    identity = ints(settings_data)[24:28]
    if identity[3] != identity_check(*identity[:3]):
        return f"identity check fails: {identity}"
    settings, scores = save_values(save_data)
    if settings[24:27] != identity[:3] or settings[27] != copy_check(*identity[:3]):
        return f"identity copy {settings[24:28]} is not {identity}"
    if save_bytes(identity[:3], settings, scores) != save_data:
        return "a save file sum fails"
    return None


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
        """Replaces the file whole, as the game does."""
        with open(self.path(name) + ".py", "wb") as f:
            f.write(data)
        os.replace(self.path(name) + ".py", self.path(name))

    def saving(self):
        return any(n.endswith(".tmp") for n in os.listdir(self.game.home))

    def inodes(self):
        return {n: os.stat(self.path(n)).st_ino for n in (SETTINGS, SAVE) if os.path.exists(self.path(n))}

    def wait_written(self, before, timeout=15):
        """Waits until both files have been replaced whole since before and no save is open."""
        def replaced():
            now = self.inodes()
            return len(now) == 2 and all(now[n] != before.get(n) for n in now) and not self.saving()
        check(wait_until(replaced, timeout, 0.05),
              f"files not written: {os.listdir(self.game.home)}\n{self.game.stdout()}")
        check(os.path.getsize(self.path(SETTINGS)) == SETTINGS_BYTES, "settings file size")
        check(os.path.getsize(self.path(SAVE)) == SAVE_BYTES, "save file size")

    def wait_saving(self, timeout=10):
        """Waits until a file of the save in progress is being written."""
        check(wait_until(self.saving, timeout, 0.005),
              f"no save seen in progress: {os.listdir(self.game.home)}\n{self.game.stdout()}")
