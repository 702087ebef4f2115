#!/usr/bin/env bash
# Start-up time and memory of Kelvane side by side with the toolkit's floor.
#
#   scripts/bench-startup.sh [-n PAIRS] [-w WARMUP] [-b BUILD_DIR] [--no-build]
#                            [--settle-ms MS] [--raw FILE] [--check]
#
# Builds Kelvane and a minimal Qt Widgets window (bench/startup/minimal.cpp:
# one label, the main window's size) in one Release build directory, so both
# have the same compiler, flags and Qt. Then, in an Xvfb of its own
# (1920x1080x24, no window manager), starts the two in turn, PAIRS times each
# after WARMUP discarded pairs, the order alternating from pair to pair. Each
# start goes through startup_first_paint (bench/startup/first_paint.cpp),
# which times from exec to the window's MapNotify and to its first DAMAGE
# (first paint) as the X server reports them, reads the peak resident set
# (VmHWM) SETTLE ms after that paint, and kills the program. Neither program
# is changed for the measurement.
#
# Prints the medians and the ratios Kelvane / minimal: the median of the
# per-pair ratios and the ratio of the medians. Besides the two measures
# with targets it shows the time to MapNotify, the CPU time the program had
# used by its first paint (all its threads; steadier than the wall time on a
# busy machine) and the resident set after the settle time. With --check the exit status
# is 1 when either ratio of first paint is over 1.4 or of peak memory over
# 1.3.
#
# Defaults: 30 pairs, 3 warm-up pairs, build/bench-startup, 200 ms settle.
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=30 warmup=3 build=build/bench-startup settle=200 raw= check=0 do_build=1
while [ $# -gt 0 ]; do
    case $1 in
        -n) pairs=$2; shift 2 ;;
        -w) warmup=$2; shift 2 ;;
        -b) build=$2; shift 2 ;;
        --settle-ms) settle=$2; shift 2 ;;
        --raw) raw=$2; shift 2 ;;
        --no-build) do_build=0; shift ;;
        --check) check=1; shift ;;
        -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "bench-startup: unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done
for v in "$pairs" "$warmup" "$settle"; do
    [[ $v =~ ^[0-9]+$ ]] || { echo "bench-startup: not a whole number: $v" >&2; exit 2; }
done
[ "$pairs" -ge 1 ] || { echo "bench-startup: at least one pair" >&2; exit 2; }

if [ "$do_build" -eq 1 ]; then
    if ! pkg-config --exists xcb-damage; then
        echo "bench-startup: xcb-damage is missing; scripts/setup.sh installs it" >&2
        exit 1
    fi
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BENCH=ON -DKELVANE_TESTS=OFF >/dev/null
    cmake --build "$build" --target kelvane startup_minimal startup_first_paint -j "$(nproc)" >&2
fi
kelvane=$build/Kelvane
minimal=$build/bench/startup/startup_minimal
observer=$build/bench/startup/startup_first_paint
for f in "$kelvane" "$minimal" "$observer"; do
    [ -x "$f" ] || { echo "bench-startup: $f is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: otherwise the server resets each time its last client leaves,
# between every two runs, and a run may find it in the middle of that.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "bench-startup: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
mkdir -m 700 "$work/runtime"

# Both programs get the same small environment: no session bus, no desktop,
# no variables of the shell that ran this that might steer Qt.
run() { # NAME PROGRAM
    local line
    if ! line=$(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 DISPLAY=":$(cat "$work/display")" \
                    XDG_RUNTIME_DIR="$work/runtime" \
                    "$observer" --settle-ms "$settle" --timeout-ms 30000 "$2"); then
        echo "bench-startup: $1 did not paint" >&2
        exit 1
    fi
    printf '%s %s\n' "$1" "$line"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
total=$((warmup + pairs))
printf 'pair\tprogram\tmap_us\tpaint_us\tcpu_us\thwm_kb\trss_kb\tmaxrss_kb\n' >"$work/raw.tsv"
for i in $(seq "$total"); do
    if [ $((i % 2)) -eq 1 ]; then order="kelvane minimal"; else order="minimal kelvane"; fi
    for name in $order; do
        if [ "$name" = kelvane ]; then program=$kelvane; else program=$minimal; fi
        result=$(run "$name" "$program")
        if [ "$i" -gt "$warmup" ]; then
            # "name map_us=.. paint_us=.. cpu_us=.. hwm_kb=.. rss_kb=.. maxrss_kb=.." to a row
            echo "$((i - warmup)) $result" | sed 's/[a-z_]*=//g' | tr ' ' '\t' >>"$work/raw.tsv"
        fi
    done
    if [ -t 2 ]; then printf '\r%d/%d pairs (%d warm-up)' "$i" "$total" "$warmup" >&2; fi
done
if [ -t 2 ]; then echo >&2; fi
[ -n "$raw" ] && cp "$work/raw.tsv" "$raw"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { # PROGRAM COLUMN
    awk -F'\t' -v p="$1" -v c="$2" 'NR > 1 && $2 == p { print $1 "\t" $c }' "$work/raw.tsv" | sort -n | cut -f2
}
pair_ratios() { # COLUMN
    paste <(column_of kelvane "$1") <(column_of minimal "$1") | awk '{ printf "%.6f\n", $1 / $2 }'
}

echo "Start-up, $pairs pairs after $warmup warm-up pairs, Xvfb 1920x1080x24, settle ${settle} ms"
echo "Kelvane at $(git describe --always --dirty 2>/dev/null || echo '(no git)'), load average before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %12s %12s %14s %16s\n' "" "Kelvane" "minimal" "ratio of" "median of"
printf '%-22s %12s %12s %14s %16s\n' "" "median" "median" "medians" "pair ratios"
verdict=0
report() { # LABEL COLUMN SCALE UNIT TARGET
    local k m r p
    k=$(column_of kelvane "$2" | median)
    m=$(column_of minimal "$2" | median)
    r=$(awk -v k="$k" -v m="$m" 'BEGIN { printf "%.3f", k / m }')
    p=$(pair_ratios "$2" | median)
    printf '%-22s %9.1f %-2s %9.1f %-2s %14s %16.3f' "$1" "$(awk -v v="$k" -v s="$3" 'BEGIN { print v / s }')" "$4" \
        "$(awk -v v="$m" -v s="$3" 'BEGIN { print v / s }')" "$4" "$r" "$p"
    if [ -n "$5" ]; then
        if awk -v r="$r" -v p="$p" -v t="$5" 'BEGIN { exit !(r <= t && p <= t) }'; then
            printf '   <= %s: met\n' "$5"
        else
            printf '   <= %s: NOT met\n' "$5"
            verdict=1
        fi
    else
        printf '\n'
    fi
}
report "exec to map" 3 1000 ms ""
report "exec to first paint" 4 1000 ms 1.4
report "CPU to first paint" 5 1000 ms ""
report "peak RSS (VmHWM)" 6 1024 MiB 1.3
report "RSS after settle" 7 1024 MiB ""

if [ "$check" -eq 1 ]; then exit "$verdict"; fi
