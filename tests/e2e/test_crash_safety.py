"""Killing the game at random moments while it saves, 100 times: every restart
finds Settings.sav and the save file whole, passing their checks, each holding
either the state before the save or the one being saved.

The save at every start writes back what the game loaded; once it has loaded,
the test puts other whole files in place (another effects volume, another
score), so the two states differ in both files. Every fifth run instead leaves
the options screen with the effects volume changed and is killed during that
save. Several games, each on its own display, run side by side.
Set BRIMBLE_CRASH_SEED to repeat a run's kill moments."""
import os
import random
import threading
import time

from harness import Failure, Game, check, run
from savefiles import SAVE, SETTINGS, Home, ints, pack, save_bytes, save_values, user_id, verify

KILLS = 100
WORKERS = 4
SAVE_SECONDS = 1.1  # a save takes 60 updates of 16 ms; the last kills land just after it
KEY_GAP = 0.08


class Worker:
    def __init__(self, exe, runs, rng):
        self.exe, self.runs, self.rng = exe, runs, rng
        self.seen = {(name, state): 0 for name in (SETTINGS, SAVE) for state in ("old", "new")}

    def files(self):
        return self.home.read(SETTINGS), self.home.read(SAVE)

    def start(self):
        """Starts the game on the files in place and checks that it loaded them as they are."""
        for name in os.listdir(self.game.home):
            if name.endswith(".tmp"):  # left by the kill; the next save writes it afresh
                os.remove(self.home.path(name))
        self.game.lines = []
        self.game.start_focused()
        self.game.wait_for("User ID '")
        out = self.game.stdout()
        check("Checksum Error" not in out and "Reset User" not in out, f"the files failed a check:\n{out}")
        check(user_id(self.game) == self.identity, f"identity changed:\n{out}")

    def kill_while_saving(self):
        self.home.wait_saving()
        time.sleep(self.rng.uniform(0, SAVE_SECONDS))
        self.game.stop()

    def judge(self, run_number, old, new):
        """Each file is whole and either as it was before the save or as saved."""
        now = self.files()
        problem = verify(*now)
        check(problem is None, f"run {run_number}: {problem}")
        for name, was, wanted, found in zip((SETTINGS, SAVE), old, new, now):
            check(found in (was, wanted), f"run {run_number}: {name} is neither the old nor the new state")
            if was != wanted:
                self.seen[(name, "old" if found == was else "new")] += 1

    def launch_run(self, run_number):
        """Killed during the save at start, which writes back what was loaded."""
        loaded = self.files()
        self.start()
        settings = ints(loaded[0])
        settings[0] = (settings[0] + self.rng.randint(1, 10)) % 11
        identity = settings[24:27]
        high, scores = save_values(loaded[1])
        p = self.rng.randrange(len(scores))
        scores[p] += self.rng.randint(1, 1000)
        other = pack(settings), save_bytes(identity, high, scores)
        check(not self.home.saving(), "the save began before the other files were in place")
        for name, data in zip((SETTINGS, SAVE), other):
            self.home.write(name, data)
        self.kill_while_saving()
        self.judge(run_number, other, loaded)

    def options_run(self, run_number):
        """Killed during the save on leaving the options with the effects volume changed."""
        loaded = self.files()
        before = self.home.inodes()
        self.start()
        self.home.wait_written(before)
        volume = ints(loaded[0])[0]
        step, change = ("Right", 1) if volume < 10 else ("Left", -1)
        for key in ("Right", "Return", "Down", step, "Escape"):  # the gear, effects volume
            self.game.press(key, hold=0.12)
            time.sleep(KEY_GAP)
        settings = ints(loaded[0])
        settings[0] = volume + change
        self.kill_while_saving()
        self.judge(run_number, loaded, (pack(settings), loaded[1]))

    def __call__(self):
        with Game(self.exe) as game:
            self.game, self.home = game, Home(game)
            game.start_focused()
            game.wait_for("User ID '")
            self.identity = user_id(game)
            self.home.wait_written({})
            game.stop()
            for i in range(self.runs):
                if i % 5 == 4:
                    self.options_run(i)
                else:
                    self.launch_run(i)
            self.start()  # the last kill's files load too
            game.stop()


def test(exe):
    seed = int(os.environ.get("BRIMBLE_CRASH_SEED", time.time_ns() % 1000000))
    print(f"kill moments from seed {seed}")
    workers = [Worker(exe, KILLS // WORKERS, random.Random(seed + n)) for n in range(WORKERS)]
    errors = []

    def guarded(worker):
        try:
            worker()
        except Exception as error:  # a failure in any worker fails the test
            errors.append(error)

    threads = [threading.Thread(target=guarded, args=(w,)) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if errors:
        raise errors[0] if isinstance(errors[0], Failure) else Failure(repr(errors[0]))
    seen = {k: sum(w.seen[k] for w in workers) for k in workers[0].seen}
    print("files found after the kills:", seen)
    # Kills landed both before and after each file was replaced.
    check(all(seen.values()), f"the kills missed a stage of the save: {seen}")


if __name__ == "__main__":
    run(test)
