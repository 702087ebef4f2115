#!/usr/bin/env bash
# End to end: the real program in a real X server, driven with xdotool.
#   window.sh PROGRAM XCLOSE
# A fresh Compute raises a message box titled "Kelvane"; a legal duty typed
# in and computed shows the green tick; closing the window ends the program.
set -euo pipefail
program=$1
xclose=$2
source "$(dirname "$0")/../../scripts/lib/xserver.sh"

fail() { echo "FAIL: $*" >&2; [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/kelvane-e2e-failure.png"; exit 1; }

start_xserver 1920x1080x24 || fail "Xvfb did not start"

"$program" 2>"$work/app.log" &
app_pid=$!

# Windows named exactly "Kelvane" that are mapped.
kelvane_windows() { xdotool search --onlyvisible --name '^Kelvane$' 2>/dev/null || true; }
wait_for_count() { # N seconds
    for _ in $(seq $(($2 * 10))); do
        [ "$(kelvane_windows | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_for_count 1 60 || fail "main window did not appear"
main=$(kelvane_windows)
eval "$(xdotool getwindowgeometry --shell "$main")"
# The client area is 889 x 492 below the menu bar.
menubar=$((HEIGHT - 492))
[ "$WIDTH" -eq 889 ] || fail "window width $WIDTH, expected 889"
cx=$X cy=$((Y + menubar))
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

click() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; sleep 0.2; }
compute() { click $((768 + 41)) $((400 + 12)); }

# 1. A fresh Compute: one message box titled "Kelvane", closed with Enter.
compute
wait_for_count 2 20 || fail "no message box after a fresh Compute"
box=$(kelvane_windows | grep -v "^$main\$")
eval "$(xdotool getwindowgeometry --shell "$box")"
box_mid_x=$((X + WIDTH / 2)) box_mid_y=$((Y + HEIGHT / 2))
{ [ $((box_mid_x - 960)) -le 3 ] && [ $((960 - box_mid_x)) -le 3 ] &&
  [ $((box_mid_y - 540)) -le 3 ] && [ $((540 - box_mid_y)) -le 3 ]; } ||
    fail "message box centred at $box_mid_x,$box_mid_y, expected 960,540"
xdotool mousemove --sync "$box_mid_x" "$box_mid_y" key Return
wait_for_count 1 20 || fail "Enter did not close the message box"

# 2. A legal duty: departure 07:00, end 15:00 at home base.
type_into() { # x y text
    click "$1" "$2"
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 60 "$3"
    sleep 0.2
}
type_into $((136 + 20)) $((176 + 10)) 7
type_into $((194 + 20)) $((176 + 10)) 0
type_into $((136 + 20)) $((208 + 10)) 15
type_into $((194 + 20)) $((208 + 10)) 0
compute
sleep 1
[ "$(kelvane_windows | wc -l)" -eq 1 ] || fail "a legal duty raised a message box"
import -window root "$work/shot.png"
# The tick at 32, 448 (24 x 24): its middle band is green.
green=0
for dx in 4 6 18 20; do
    pixel=$(convert "$work/shot.png" -crop "1x1+$((cx + 32 + dx))+$((cy + 448 + 12))" -depth 8 txt:- |
            grep -o '#[0-9A-F]\{6\}' | head -1)
    r=$((16#${pixel:1:2})) g=$((16#${pixel:3:2})) b=$((16#${pixel:5:2}))
    [ "$g" -gt 120 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 40)) ] && green=$((green + 1))
done
[ "$green" -ge 3 ] || fail "no green tick at its place"

# 3. Closing the window ends the program.
"$xclose" "$main"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "program still running after its window closed"; fi
wait "$app_pid" || fail "program exited with status $?"
app_pid=
echo "e2e window: all checks passed"
