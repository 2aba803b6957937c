#!/usr/bin/env bash
# The game's command line: Qt's own options (with their values) are left to Qt, anything else
# that looks like an option is refused with status 2. No display is reachable here, so a case
# that got as far as starting Qt would fail instead of exiting with the expected status.
# Usage: command_line_test.sh TAVURI
set -uo pipefail
tavuri="$1"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0

# status | what stdout or stderr must hold | arguments
cases=(
    "0|Tavuri 8.42|-style Fusion --version"
    "0|Tavuri 8.42|--platform offscreen --version"
    "0|Tavuri 8.42|-style=Fusion -reverse --version"
    "0|Tavuri 8.42|-qwindowtitle --bogus --version"
    "0|Tavuri 8.42|-platformtheme gtk3 -qwindowgeometry 800x600+0+0 -name tavuri --version"
    "0|Usage: tavuri|-stylesheet game.qss --help"
    "2|unknown option '--bogus'|--bogus"
    "2|unknown option '-x'|-style Fusion -x --version"
    "2|unknown option '-style'|-style"
    "2|unknown option '-platform=xcb'|-platform=xcb --version"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r want text args <<<"$entry"
    read -ra argv <<<"$args"
    output="$(timeout 20 "$tavuri" "${argv[@]}" 2>&1)"
    status=$?
    if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL: tavuri $args: status $status (want $want), output: $output" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo PASS
