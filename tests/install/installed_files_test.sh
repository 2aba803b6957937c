#!/usr/bin/env bash
# The installed menu entry and software-centre description pass their validators, and every
# file the menu and the icon theme name is installed.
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
appstreamcli validate --no-net "$share/metainfo/org.tavuri.Tavuri.metainfo.xml" ||
    fail "appstreamcli validate"

exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$tmp/bin/${exec_line%% *}" ] || fail "Exec names no installed program: $exec_line"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 48 64 128 256 512; do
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
    [ -f "$share/man/man6/$page.6" ] || fail "no man page $page.6"
done
[ -d "$share/tavuri/Layouts" ] || fail "no shipped data"
echo PASS
