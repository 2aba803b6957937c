#!/usr/bin/env bash
# The installed game on an X server: every window it makes carries the X11 class "tavuri" (the
# name the menu entry's StartupWMClass gives, without the version), and the main window its
# title with the version. The instance name comes from Qt's -name option, which shows that Qt's
# own options reach Qt.
# Usage: window_class_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_CONFIG_HOME/tavuri"
printf '[Tavuri]\r\nLanguage=English\r\nMaximize=0\r\n' >"$XDG_CONFIG_HOME/tavuri/Tavuri.ini"

# On its own server: the game in the background, the windows listed until the main one is up
# (or the game has ended), then the game is closed as a session's end would close it.
cat >"$tmp/look.sh" <<'LOOK'
set -u
"$1" -name tiles >/dev/null 2>&1 &
game=$!
for _ in $(seq 600); do
    xwininfo -root -tree >"$2" 2>/dev/null
    grep -q '"Tavuri 8.42": (' "$2" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -TERM "$game" 2>/dev/null
wait "$game"
LOOK
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$tmp/look.sh" \
    "$tmp/prefix/games/tavuri" "$tmp/windows" || true

grep -q '"Tavuri 8.42": (' "$tmp/windows" || fail "no main window: $(cat "$tmp/windows")"
classes="$(grep -o ': ("[^"]*" "[^"]*")' "$tmp/windows" | sort -u)"
echo "$classes"
[ "$classes" = ': ("tiles" "tavuri")' ] || fail "window classes other than tiles/tavuri"
echo PASS
