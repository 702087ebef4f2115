#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, builds the fuzzer with clang, and runs every
# test with ctest: unit, property, GUI (offscreen), end-to-end (Xvfb) and a
# bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

cmake --preset debug -DKELVANE_FUZZER="$PWD/build/fuzz/fuzz/fuzz_duty_rules"
cmake --build --preset debug -j "$jobs"

ctest --preset debug -j "$jobs"
