#!/usr/bin/env bash
# Installs what is missing, builds Kelvane (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release
cmake --build --preset release --target kelvane -j "$(nproc)"
exec build/release/Kelvane
