#!/usr/bin/env bash
# Builds the accuracy tool in build-tools/ and prints the table of chart errors against the
# Swiss Ephemeris library (installs libswe-dev when missing).
#   tools/accuracy/run.sh [--step DAYS]
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/setup.sh --deps-only

scripts/install-packages.sh libswe-dev

cmake -S . -B build-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DASTRO_BUILD_TOOLS=ON \
  -DASTRO_BUILD_TESTS=OFF -DASTRO_BUILD_BENCH=OFF >/dev/null
cmake --build build-tools --target compare_ephemeris -j2 >/dev/null
build-tools/tools/accuracy/compare_ephemeris "$@"
