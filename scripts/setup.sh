#!/usr/bin/env bash
# Installs the Debian packages the suite needs (when missing), then configures and builds.
#   scripts/setup.sh [preset]     preset: release (default), asan or tsan
#   scripts/setup.sh --deps-only  only the packages
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ ninja-build pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev fonts-liberation libpng-dev
  libswe-dev swe-basic-data libhowardhinnant-date-dev tzdata libcairo2-dev rapidjson-dev
  librsvg2-bin poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils faketime desktop-file-utils
  dpkg-dev file lintian man-db appstream
)

scripts/install-packages.sh "${PACKAGES[@]}"

[ "${1:-}" = "--deps-only" ] && exit 0

preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
