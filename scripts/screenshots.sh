#!/usr/bin/env bash
# Takes the README's screenshots of the real window in Xvfb: a computed duty
# in Czech and in English.
#   scripts/screenshots.sh [PROGRAM] [OUT-DIR] [SCALE]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/Kelvane}
out=${2:-docs}
scale=${3:-1}
suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
source scripts/lib/xserver.sh
start_xserver "$((1920 * scale))x$((1080 * scale))x24"
[ "$scale" = 1 ] || export QT_SCALE_FACTOR="$scale"

"$program" &
app_pid=$!
main=
for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --name '^Kelvane$' 2>/dev/null | head -1 || true)
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "no window" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
cx=$X cy=$((Y + HEIGHT - 492 * scale))

click() { xdotool mousemove --sync $((cx + $1 * scale)) $((cy + $2 * scale)) click 1; sleep 0.2; }
type_into() {
    click "$1" "$2"
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 40 "$3"
}
duty() { # end hour, end minute
    type_into 156 186 8; type_into 214 186 0      # departure 08:00
    type_into 156 218 "$1"; type_into 214 218 "$2"
    type_into 290 178 4                           # 4 legs
    click 809 412                                 # compute
    sleep 0.5
}
shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$1"; }

click 246 22     # planned extension
duty 20 0        # legal: exactly the limit
shot "$out/screenshot-cs$suffix.png"
click 836 20     # English
duty 21 30       # illegal: 30 minutes over
shot "$out/screenshot-en$suffix.png"
echo "wrote $out/screenshot-cs$suffix.png $out/screenshot-en$suffix.png"
