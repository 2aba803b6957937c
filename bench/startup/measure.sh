#!/usr/bin/env bash
# Start-up time (exec to the main window mapped) and resident memory 3 s after the start, with
# the window at 1920 x 1080, for
# the game and, interleaved in the same run, for Debian's KMahjongg as the yardstick. Runs on
# its own bare Xvfb (no window manager) with an existing Tavuri.ini.
# Usage: bench/startup/measure.sh [BUILD_DIR] [RUNS]   (defaults: build/release, 7)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "${1:-build/release}")"
runs="${2:-7}"
display=":${MEASURE_DISPLAY:-71}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    # A build tree keeps the player's preferences beside the executable: put them back.
    if [ -f "$work/Tavuri.ini.kept" ]; then mv -f "$work/Tavuri.ini.kept" "$build/Tavuri.ini"; else rm -f "$build/Tavuri.ini"; fi
    rm -rf "$work"
}
trap cleanup EXIT

gcc -O2 -o "$work/mapwait" bench/startup/mapwait.c -lX11
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
[ -f "$build/Tavuri.ini" ] && cp -p "$build/Tavuri.ini" "$work/Tavuri.ini.kept"
# The window as large as the screen (a window manager's maximise, on a bare server).
printf '[Tavuri]\r\nLanguage=English\r\nWPos=1920\r\nHPos=1080\r\nMaximize=0\r\n' >"$build/Tavuri.ini"

# Runs one start: prints "milliseconds rss-kB".
measure() { # name-part command... ; the process whose memory counts is named by $proc
    local out ms pid rss target
    out="$("$work/mapwait" "$@")"
    ms="${out% *}"
    pid="${out#* }"
    sleep "$(awk -v ms="$ms" 'BEGIN { s = 3 - ms / 1000; print (s > 0 ? s : 0) }')"
    target="$pid"
    if [ "$proc" != "self" ]; then target="$(pgrep -P "$pid" -x "$proc" | head -1)"; fi
    rss="$(awk '/^VmRSS/ { print $2 }' "/proc/$target/status")"
    # Ending the program lets a wrapper (dbus-run-session) end and take its bus with it.
    kill "$target" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    echo "$ms $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: >"$work/tavuri" >"$work/kmahjongg"
for i in $(seq "$runs"); do
    proc=self measure "Tavuri 8.42" "$build/tavuri" | tee -a "$work/tavuri" | sed 's/^/tavuri    /'
    proc=kmahjongg measure "— KMahjongg" dbus-run-session /usr/games/kmahjongg |
        tee -a "$work/kmahjongg" | sed 's/^/kmahjongg /'
done
for who in tavuri kmahjongg; do
    printf '%-10s median start %s ms, median resident %s kB\n' "$who" \
        "$(cut -d' ' -f1 "$work/$who" | median)" "$(cut -d' ' -f2 "$work/$who" | median)"
done
