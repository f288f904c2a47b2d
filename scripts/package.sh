#!/usr/bin/env bash
# Builds the Debian package of the game (build-package/tarlen_<version>_<arch>.deb)
# from a release build of its own, with the same install rules as
# `cmake --install`. Install it with `sudo apt install ./build-package/tarlen_*.deb`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"
"$root/scripts/build.sh" package
cd "$root/build-package"
rm -f ./*.deb
cpack --config CPackConfig.cmake > cpack.log 2>&1 || { cat cpack.log; exit 1; }
ls "$root"/build-package/*.deb
