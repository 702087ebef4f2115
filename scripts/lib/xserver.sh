# Sourced by the scripts that drive the real window: a private Xvfb on a
# free display, torn down with the program on exit.
#
#   source scripts/lib/xserver.sh
#   start_xserver 1920x1080x24       # sets DISPLAY; fails when Xvfb does not start
#   "$program" & app_pid=$!          # killed on exit if still running
#
# Uses $work (a scratch folder it creates) and removes it on exit.

work=$(mktemp -d)
xvfb_pid= app_pid=

stop_xserver() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop_xserver EXIT

start_xserver() { # WIDTHxHEIGHTxDEPTH
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
