#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, if any are missing.
# As root it runs apt-get; as anyone else it prints the line to run and stops.
#   scripts/install-deps.sh          the desktop build and its tests
#   scripts/install-deps.sh --web    also the browser build and its test (emscripten, chromium,
#                                    node and npm, and the font tools that cut the fonts down)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libbullet-dev libglm-dev libstb-dev
  libfmt-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fontconfig
  libegl-dev libegl-mesa0 libgl1-mesa-dri libglx-mesa0 xvfb xauth
  time python3
  clang libclang-rt-14-dev clang-format
)
if [ "${1:-}" = "--web" ]; then
  # dpkg-dev unpacks the source packages the browser's libraries are built from.
  packages+=(emscripten chromium python3-fonttools ninja-build dpkg-dev)
  # A node from elsewhere (with its own npm) does as well as Debian's.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Kickabout needs these packages: ${missing[*]}" >&2
  echo "Run as root:  $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
