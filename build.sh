#!/usr/bin/env bash
# Builds Talvendo, installing the Debian packages it needs first, then
#   bash build.sh run    starts the program
#   bash build.sh test   runs the whole test suite (no display needed)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
  libpugixml-dev libgtest-dev libgmock-dev libjpeg62-turbo-dev
  fonts-wine fonts-liberation fonts-dejavu-core fonts-wqy-microhei python3 python3-fonttools python3-numpy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# The test run leaves the benchmarks out: they are built for looking, not
# for passing.
bench=ON
[ "${1:-run}" = "test" ] && bench=OFF
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVENDO_BUILD_BENCH=$bench
cmake --build build --parallel

case "${1:-run}" in
  run)  exec ./build/talvendo ;;
  test) ctest --test-dir build --output-on-failure --parallel "$(nproc)" ;;
  *)    echo "usage: bash build.sh [run|test]" >&2; exit 2 ;;
esac
