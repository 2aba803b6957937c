#!/usr/bin/env bash
# The installed menu entry and software-centre description pass their validators, every file the
# menu and the icon theme name is installed, and the files a distribution asks for are there: the
# programs in games/, compressed man pages and changelog, the licence in Debian's format.
# Usage: installed_files_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp" >/dev/null
share="$tmp/share"
desktop="$share/applications/org.tavuri.Tavuri.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
metainfo="$share/metainfo/org.tavuri.Tavuri.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the AppStream file names no project licence"
grep -q 'example\.' "$metainfo" && fail "placeholder address in the AppStream file"

exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$tmp/games/${exec_line%% *}" ] || fail "Exec names no installed program: $exec_line"
[ -x "$tmp/games/tavuri-tool" ] || fail "no installed tavuri-tool"
[ ! -e "$tmp/bin" ] || fail "programs in bin/ instead of games/: $(ls "$tmp/bin")"
# The window class Qt gives the windows is the program's name.
grep -qx 'StartupWMClass=tavuri' "$desktop" || fail "no StartupWMClass=tavuri"
grep -qx 'StartupNotify=true' "$desktop" || fail "no StartupNotify=true"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 16 22 24 32 48 64 128 256 512; do
    png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no $png"
    [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')" = "$size $size" ] ||
        fail "$png is not $size x $size"
done
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
for lang in de fr ru; do
    grep -q "^Name\[$lang\]=" "$desktop" && grep -q "^Comment\[$lang\]=" "$desktop" ||
        fail "no $lang name and comment"
done
for page in tavuri tavuri-tool; do
    gzip -t "$share/man/man6/$page.6.gz" 2>/dev/null || fail "no compressed man page $page.6.gz"
done
[ -z "$(find "$share/man" -type f ! -name '*.gz')" ] || fail "uncompressed man pages"
doc="$share/doc/tavuri"
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "no compressed changelog"
# Machine-readable copyright: the format line, and every file under the GPL 3 or later.
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -A2 -x 'Files: \*' "$doc/copyright" | grep -qx 'License: GPL-3.0-or-later' ||
    fail "the copyright file does not put every file under GPL-3.0-or-later"
[ -d "$share/tavuri/Layouts" ] || fail "no shipped data"
echo PASS
