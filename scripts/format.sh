#!/usr/bin/env bash
# Formats every C++ source of the repository with .clang-format.
#   format.sh          rewrites the files in place
#   format.sh --check  changes nothing; lists the files that differ and fails
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  bad=()
  for file in "${sources[@]}"; do
    clang-format --dry-run -Werror "$file" > /dev/null 2>&1 || bad+=("$file")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'Not formatted with .clang-format (run scripts/format.sh):\n'
    printf '  %s\n' "${bad[@]}"
    exit 1
  fi
  echo "Every source follows .clang-format"
else
  clang-format -i "${sources[@]}"
fi
