#!/bin/bash
# Installs what is missing, builds Brimble and runs the whole test suite:
# unit, asset and end-to-end tests, then the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# (built with clang) for 30 s each, side by side. It starts by checking that
# every C++ file of the repository keeps to .clang-format.
set -e
cd "$(dirname "$0")/.."
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; then
  echo "Formatting differs from .clang-format: run clang-format -i on the files above" >&2
  exit 1
fi
bash scripts/deps.sh --tests
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMBLE_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
status=0
(cd build && ctest -j"$jobs" --output-on-failure) || status=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIMBLE_SANITIZE=ON -DBRIMBLE_UNIT_ONLY=ON >/dev/null
cmake --build build-asan -j"$jobs" --target unit_tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j"$jobs" -L unit --output-on-failure) || status=1
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMBLE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
bash tests/fuzz/run.sh build-fuzz build/Data/570 30 || status=1
exit $status
