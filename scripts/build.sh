#!/usr/bin/env bash
# Builds one flavour of the game into its own folder from the presets in
# CMakePresets.json; a second run only rebuilds what changed.
#   build.sh game     the game alone                       -> build/
#   build.sh normal   the game, its tests and benchmarks   -> build/
#   build.sh package  the game for the Debian package      -> build-package/
#   build.sh asan     engine tests with ASan and UBSan     -> build-asan/
#   build.sh fuzz     the libFuzzer targets, with clang    -> build-fuzz/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-normal}"
case "$flavour" in
  game|normal) dir="$root/build" ;;
  package) dir="$root/build-package" ;;
  asan) dir="$root/build-asan" ;;
  fuzz) dir="$root/build-fuzz" ;;
  *) echo "usage: $0 game|normal|package|asan|fuzz" >&2; exit 2 ;;
esac
args=()
# A compiler cache, where the machine has one, makes rebuilds after a switch
# of branch cheap; the build does not need it.
command -v ccache > /dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cd "$root"
mkdir -p "$dir"
cmake --preset "$flavour" "${args[@]}" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j "$(nproc)"
