#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the normal, the
# sanitizer and the fuzz builds, runs every test with ctest, then runs each
# fuzz target briefly.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install.sh"

status=0
"$root/scripts/format.sh" --check || status=1

"$root/scripts/build.sh" normal
"$root/scripts/build.sh" asan
"$root/scripts/build.sh" fuzz

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" || status=1
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" || status=1
"$root/scripts/fuzz.sh" 20 || status=1

if [ $status -eq 0 ]; then echo "All tests passed"; else echo "Some tests FAILED"; fi
exit $status
