#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz/ for the given number of seconds each,
# starting from the seed files in fuzz/corpus/<target>/ when there are any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
status=0
for target in "$root"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  work="$(mktemp -d)"
  seeds="$root/fuzz/corpus/$name"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "== $name for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -rss_limit_mb=4096 \
        -artifact_prefix="$work/" "$work" > "$work/log" 2>&1; then
    tail -40 "$work/log"
    echo "$name found a fault; the input is in $work"
    status=1
  else
    tail -1 "$work/log"
    rm -rf "$work"
  fi
done
exit $status
