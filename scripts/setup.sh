#!/usr/bin/env bash
# Installs everything Kelvane needs to build, run and test on Debian 12.
# Idempotent: packages already present are left as they are.
# Runs as root, or through sudo when started by another user.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ clang libclang-rt-14-dev cmake ninja-build git pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the window
  qt6-base-dev libjpeg-dev fonts-liberation
  # end-to-end tests, screenshots
  xvfb xauth xdotool x11-utils imagemagick libx11-dev
  # start-up benchmark: the observer of first paint
  libxcb-damage0-dev
  # packaging and its checks (rsvg-convert draws the PNG icons)
  dpkg-dev desktop-file-utils appstream librsvg2-bin
)

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: run this as root, or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
