"""A player's build (scripts/play.sh) configures only the game and its data; the
test run (scripts/test.sh), in the same build folder afterwards, gets everything back."""
import os
import re
import shutil
import subprocess
import tempfile

from harness import check, run

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEST_TARGETS = {"unit_tests", "render_tests", "asset_conformance_test", "asset_game_load_test",
                "render_bench"}


def options_of(script):
    """The -D options a script gives its cmake configure step."""
    with open(os.path.join(SOURCE, "scripts", script)) as f:
        line = next(line for line in f if line.startswith("cmake -S"))
    return re.findall(r"-D\S+", line)


def targets(build, options):
    subprocess.run(["cmake", "-S", SOURCE, "-B", build, *options], check=True,
                   capture_output=True, timeout=120)
    listing = subprocess.run(["cmake", "--build", build, "--target", "help"], check=True,
                             capture_output=True, text=True, timeout=60).stdout
    return {line.split()[1].split(":")[0] for line in listing.splitlines() if line.startswith("...")}


def test(_exe):
    build = tempfile.mkdtemp(prefix="brimble-player-build-")
    try:
        player = targets(build, options_of("play.sh"))
        check({"brimble", "assets"} <= player, f"the game or its data is missing: {sorted(player)}")
        check(not TEST_TARGETS & player, f"a player's build has tests: {sorted(TEST_TARGETS & player)}")
        full = targets(build, options_of("test.sh"))
        check(TEST_TARGETS <= full, f"the test build lacks {sorted(TEST_TARGETS - full)}")
    finally:
        shutil.rmtree(build, ignore_errors=True)


if __name__ == "__main__":
    run(test)
