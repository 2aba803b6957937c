#!/usr/bin/env bash
# The installed game: installs the build into a temporary prefix, makes the prefix read-only and
# lets the installed tavuri win a one-pair layout under a temporary HOME. The preferences and the
# hall of fame must land in the XDG directories, nothing may change in the prefix, and a second
# start must read both back.
# Usage: installed_game_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/games/tavuri" ] || fail "no installed tavuri"
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before="$(snapshot)"

# Two places side by side on the first level: one pair, free from the start.
cells="$(printf '0%.0s' $(seq 3400))"
for k in 286 288; do cells="${cells:0:k}1${cells:k+1}"; done
printf 'Tavuri 6.0\r\nPair\r\n%s\r\n' "$cells" > "$tmp/Pair.lay"

export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TAVURI_AUTOPLAY=1
mkdir -p "$HOME"
cd "$tmp"

first="$(timeout 60 "$prefix/games/tavuri" "$tmp/Pair.lay")" || fail "first start: status $?"
echo "$first"
grep -qx 'records 0' <<<"$first" || fail "the new layout should start with an empty hall"
grep -qx 'dialog GameOverForm' <<<"$first" || fail "the game was not won"
grep -qx 'over' <<<"$first" || fail "no game was played"

ini="$XDG_CONFIG_HOME/tavuri/Tavuri.ini"
hall="$XDG_DATA_HOME/tavuri/Hallfame.ini"
[ -f "$ini" ] || fail "no preferences in $ini"
[ -f "$hall" ] || fail "no hall of fame in $hall"
grep -q '^Launches=1' "$ini" || fail "the first start was not counted"
grep -q '^\[Pair\]' "$hall" || fail "no hall-of-fame table for Pair"
grep -q '^Rank1=Player1' "$hall" || fail "no entry in rank 1"
[ -f "$XDG_DATA_HOME/tavuri/Layouts/Pair.lay" ] || fail "the layout was not copied to the player"
[ "$(snapshot)" = "$before" ] || fail "the prefix changed"
[ -z "$(ls -A "$HOME")" ] || fail "something was written into HOME itself: $(ls -A "$HOME")"

second="$(timeout 60 "$prefix/games/tavuri")" || fail "second start: status $?"
echo "$second"
grep -qx 'records 1' <<<"$second" || fail "the second start did not read the hall of fame back"
grep -q '^dialog LangForm' <<<"$second" && fail "the second start asked for the language again"
grep -q '^Launches=2' "$ini" || fail "the second start did not read the preferences back"
[ "$(snapshot)" = "$before" ] || fail "the prefix changed"
echo PASS
