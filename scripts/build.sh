#!/usr/bin/env bash
# Builds one flavour of the game into its own folder; a second run only
# rebuilds what changed.
#   build.sh normal   the game, its tests and benchmarks   -> build/
#   build.sh asan     engine tests with ASan and UBSan     -> build-asan/
#   build.sh fuzz     the libFuzzer targets, with clang    -> build-fuzz/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-normal}"
jobs="$(nproc)"

case "$flavour" in
  normal) dir="$root/build"; args=() ;;
  asan)   dir="$root/build-asan"; args=(-DTARLEN_ENGINE_ONLY=ON -DTARLEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug) ;;
  fuzz)   dir="$root/build-fuzz"; args=(-DTARLEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  *) echo "usage: $0 normal|asan|fuzz" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$dir" "${args[@]}" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j "$jobs"
