#!/usr/bin/env bash
# Sets up, builds and runs every test: optimised, under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the graphics window's threads under ThreadSanitizer; then
# builds the Debian package from the release build, installs it, runs it and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --deps-only
for preset in release asan tsan; do
  echo "== $preset"
  scripts/setup.sh "$preset"
  # The tests labelled "display" run apart: the window driver's test uses the display that
  # xvfb-run gives, the suite of the programs in real windows starts X servers of its own.
  # The two runs together cover every test, and either may find none (a preset builds a
  # subset).
  ctest --preset "$preset" -LE display --no-tests=ignore -j2
  xvfb-run -a ctest --preset "$preset" -L display --no-tests=ignore -j2
done

echo "== package"
scripts/package-test.sh
