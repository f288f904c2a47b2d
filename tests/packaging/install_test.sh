#!/usr/bin/env bash
# Checks the installed game, away from its build folder.
#   install_test.sh install <build> <bindir> <datadir> <solver 0|1> <version> <moduledir>
#     installs into a temporary prefix, checks every file is in its place and
#     valid, starts the installed game and sees it read its picture libraries
#     from the installed data folder, and runs the installed solver
#   install_test.sh package <build> <bindir> <datadir> <solver 0|1> <version> <moduledir>
#     builds the Debian package with CPack, checks what it holds and has
#     lintian check it
# <bindir> and <datadir> are the install folders relative to the prefix,
# <solver> says whether the build has tarlen-solve, <version> is the project's,
# <moduledir> where the SVG module for the desktop's decks goes, relative too.
set -euo pipefail
mode="$1" build="$2" bindir="$3" datadir="$4" solver="$5" version="$6" moduledir="$7"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every file the install must hold, relative to the prefix.
expected_files() {
    echo "$bindir/tarlen"
    [ "$solver" = 1 ] && echo "$bindir/tarlen-solve"
    echo "$moduledir/libtarlen_svgdeck.so"
    echo "$datadir/c52.dll"
    echo "$datadir/dtop.dll"
    echo "$datadir/tarlen.html"
    echo "$datadir/tarlen-help.css"
    for language in en uk de fr es it pl pt_BR zh_CN; do
        echo "$datadir/tarlen_$language.html"
    done
    echo "share/applications/org.example.tarlen.desktop"
    echo "share/metainfo/org.example.tarlen.metainfo.xml"
    for size in 16 22 24 32 48 64 128 256 512; do
        echo "share/icons/hicolor/${size}x${size}/apps/tarlen.png"
    done
    echo "share/man/man6/tarlen.6.gz"
    [ "$solver" = 1 ] && echo "share/man/man6/tarlen-solve.6.gz"
    echo "share/doc/tarlen/copyright"
    echo "share/doc/tarlen/changelog.gz"
    return 0
}

# A PNG's width and height from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }

check_installed_files() {
    local prefix="$1"
    while read -r file; do
        [ -f "$prefix/$file" ] || fail "$file is not installed"
    done < <(expected_files)
    for program in tarlen tarlen-solve; do
        [ -f "$prefix/$bindir/$program" ] && { [ -x "$prefix/$bindir/$program" ] || fail "$program is not executable"; }
    done
    for icon in "$prefix"/share/icons/hicolor/*/apps/tarlen.png; do
        local folder
        folder="$(basename "$(dirname "$(dirname "$icon")")")"
        [ "$(png_size "$icon")" = "$folder" ] || fail "$icon is $(png_size "$icon"), not $folder"
    done
    desktop-file-validate "$prefix/share/applications/org.example.tarlen.desktop" ||
        fail "the desktop entry does not validate"
    appstreamcli validate --no-net "$prefix/share/metainfo/org.example.tarlen.metainfo.xml" > "$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }
    # One version everywhere: the metadata's newest release, the changelog's
    # newest entry, the man pages and the solver's --version.
    local released
    released="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/org.example.tarlen.metainfo.xml" | head -1)"
    [ "$released" = "$version" ] || fail "the AppStream metadata's newest release is '$released', not $version"
    released="$(zcat "$prefix/share/doc/tarlen/changelog.gz" | sed -n '1s/^tarlen (\([^)]*\)).*/\1/p')"
    [ "$released" = "$version" ] || fail "the changelog's newest entry is '$released', not $version"
    if [ "$solver" = 1 ]; then
        released="$("$prefix/$bindir/tarlen-solve" --version)"
        [ "$released" = "tarlen-solve $version" ] || fail "tarlen-solve --version says '$released', not $version"
    fi
    for page in "$prefix"/share/man/man6/*.6.gz; do
        zcat "$page" | head -1 | grep -q "Tarlen $version" || fail "$(basename "$page") does not name version $version"
        local warnings
        warnings="$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)"
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
}

# Starts the installed game with its libraries' origin logged, waits until it
# has read both (or has quit), and checks they came from the install.
check_game_reads_installed_libraries() {
    local prefix="$1"
    mkdir -p "$work/home"
    (cd "$work" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
        XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="tarlen.libraries.info=true" \
        exec "$prefix/$bindir/tarlen" > "$work/game.log" 2>&1) &
    local game=$!
    # Checked every tenth of a second; the limit only stops a game that never
    # reads its libraries from hanging the test.
    for _ in $(seq 600); do
        grep -q 'c52.dll read from' "$work/game.log" && grep -q 'dtop.dll read from' "$work/game.log" && break
        kill -0 "$game" 2> /dev/null || break
        sleep 0.1
    done
    kill "$game" 2> /dev/null || true
    wait "$game" 2> /dev/null || true
    for library in c52.dll dtop.dll; do
        local from
        from="$(sed -n "s/.*$library read from //p" "$work/game.log" | head -1)"
        [ "$from" = "$prefix/$datadir/$library" ] ||
            { cat "$work/game.log"; fail "the game read $library from '${from:-nowhere}', not from the install"; }
    done
}

case "$mode" in
install)
    prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
    check_installed_files "$prefix"
    find "$prefix" -printf '%p %s %T@\n' | sort > "$work/before"
    check_game_reads_installed_libraries "$prefix"
    find "$prefix" -printf '%p %s %T@\n' | sort > "$work/after"
    diff "$work/before" "$work/after" || fail "the game changed its install folders"
    if [ "$solver" = 1 ]; then
        answer="$("$prefix/$bindir/tarlen-solve" --deal 1 --seconds 10)" || fail "tarlen-solve --deal 1 failed"
        [[ "$answer" =~ ^(winnable\ [0-9]+\ moves|unwinnable|unknown)$ ]] ||
            fail "tarlen-solve --deal 1 answered '$answer'"
    fi
    ;;
package)
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; exit 1; }
    deb="$(ls "$work"/package/*.deb)"
    [ "$(dpkg-deb -f "$deb" Package)" = tarlen ] || fail "the package is not named tarlen"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
    depends="$(dpkg-deb -f "$deb" Depends)"
    for library in libqt6widgets6 libqt6gui6 libqt6svg6 libzip4 libstdc++6; do
        [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
    done
    # The package holds exactly the installed files (and their folders).
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub("^\\./usr/", "", $6); print $6}' | sort > "$work/held"
    expected_files | sort > "$work/wanted"
    diff "$work/wanted" "$work/held" || fail "the package holds other files than the install rules name"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $2 != "root/root" {print}' | grep . &&
        fail "files in the package not owned by root"
    # Checked as Debian checks its packages: no error and no warning.
    lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log"; fail "lintian finds fault with the package"; }
    ;;
*)
    echo "usage: $0 install|package <build> <bindir> <datadir> <solver 0|1> <version> <moduledir>" >&2
    exit 2
    ;;
esac

[ $failures -eq 0 ] || exit 1
echo "All checks passed"
