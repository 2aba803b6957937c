#!/usr/bin/env bash
# Measures a program's start-up on a private Xvfb display: milliseconds from exec until its
# main window (the first visible window whose title matches TITLE, a regular expression; a
# splash screen does not count) is mapped, and resident memory (MB) 3 seconds after the start.
# Runs several programs interleaved, so a busy machine slows them alike.
#   tools/measure_startup.sh ROUNDS "NAME=TITLE=COMMAND" ["NAME=TITLE=COMMAND" ...]
# e.g. tools/measure_startup.sh 5 "tavuri=^Tavuri 8=build/release/tavuri" \
#          "kmahjongg=KMahjongg=/usr/games/kmahjongg"
# Needs xvfb, xdotool and dbus (dbus-run-session) from Debian.
set -euo pipefail
rounds=$1
shift
display=:93
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display

measure() { # command title -> "ms rssMB"
    local start end pid wid rss
    start=$(date +%s%N)
    dbus-run-session -- bash -c "exec $1" >/dev/null 2>&1 &
    pid=$!
    wid=""
    for _ in $(seq 1 2000); do
        wid=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && break
        sleep 0.002
    done
    end=$(date +%s%N)
    sleep $(awk "BEGIN{print 3 - ($end - $start) / 1e9}" | sed 's/^-.*/0/')
    local target
    target=$(pgrep -n -P "$pid" || echo "$pid")
    for child in $(pgrep -P "$target" 2>/dev/null); do target=$child; done
    rss=$(ps -o rss= -p "$target" 2>/dev/null | awk '{print int($1/1024)}')
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sleep 0.5
    echo "$(( (end - start) / 1000000 )) ${rss:-?}"
}

for ((round = 1; round <= rounds; ++round)); do
    for spec in "$@"; do
        name=${spec%%=*}
        rest=${spec#*=}
        echo "$name $(measure "${rest#*=}" "${rest%%=*}")"
    done
done | awk '{ print; t[$1] = t[$1] " " $2; m[$1] = m[$1] " " $3 }
    END { for (n in t) print "median", n, "start_ms", median(t[n]), "rss_mb", median(m[n]) }
    function median(s,   a, k, i, j, x) { k = split(s, a, " ");
        for (i = 2; i <= k; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
        return a[int((k + 1) / 2)] }'
