#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages), then
# configures and builds the tree in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build ccache python3 llvm-14-dev llvm-14-tools clang-14
          libclang-rt-14-dev googletest libgtest-dev libgmock-dev zlib1g-dev
          gcc-multilib libc6-dev-i386 qemu-user csmith libcsmith-dev)
missing=()
# The real-code tests and benchmark fetch their sources with npm, which some
# Node.js installations bring along.
command -v npm >/dev/null 2>&1 || missing+=(npm)
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
ninja -C build
