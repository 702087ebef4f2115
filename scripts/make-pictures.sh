#!/usr/bin/env bash
# Draws the five pictures of the main window with ImageMagick and writes them
# as baseline JPEGs into resources/. The build embeds those files, so rerun
# this script and commit the JPEGs whenever a picture changes.
#
# The small pictures are drawn ten (or twenty) times larger and averaged down
# with a box filter, which gives clean anti-aliased edges at their real size.
#
# Each picture comes twice: NAME.jpg at its size in the window and
# NAME@2x.jpg at twice that, for screens scaled to 200 %.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/resources"
command -v convert >/dev/null || { echo "make-pictures: ImageMagick 'convert' is needed" >&2; exit 1; }

# Baseline JPEG, no chroma subsampling (4:4:4) so thin coloured lines stay
# sharp, no metadata so that reruns give the same bytes.
jpeg=(-strip -colorspace sRGB -type TrueColor -interlace none -sampling-factor 1x1 -quality 95)
shrink() { echo -filter Box -resize "$1!"; }

red='#c8102e'
blue='#1d4f9c'
green='#2e8b4f'

# --- logo.jpg, 897 x 500: the window's background ---------------------------
# Each corner carries a flat band cut at 45 degrees: a solid triangle and,
# after a white gap, a narrower stripe. The window places this picture at
# -8, -8, so a window point (x, y) lies at (x + 8, y + 8) here. The bands are
# sized to keep every text on white: red ends before the verdict tick at the
# lower left; blue runs under the compute button but ends before the split
# duty note; green runs under the flags and the corner of the results frame
# but ends before its labels.
W=897 H=500
corner() { # corner name, solid width, stripe start, stripe end (along the edges)
  local c=$1 a=$2 b=$3 e=$4
  case $c in
    ll) echo "polygon 0,$((H - a)) $a,$H 0,$H
              polygon 0,$((H - b)) $b,$H $e,$H 0,$((H - e))" ;;
    lr) echo "polygon $((W - a)),$H $W,$((H - a)) $W,$H
              polygon $((W - b)),$H $W,$((H - b)) $W,$((H - e)) $((W - e)),$H" ;;
    ur) echo "polygon $((W - a)),0 $W,$a $W,0
              polygon $((W - b)),0 $W,$b $W,$e $((W - e)),0" ;;
  esac
}
logo() { # scale, file
  convert -size $((W * $1))x$((H * $1)) xc:white \
    -fill "$red"   -draw "scale $1,$1 $(corner ll 44 50 58)" \
    -fill "$blue"  -draw "scale $1,$1 $(corner lr 100 110 130)" \
    -fill "$green" -draw "scale $1,$1 $(corner ur 64 72 88)" \
    "${jpeg[@]}" "$2"
}
logo 1 "$out/logo.jpg"
logo 2 "$out/logo@2x.jpg"

# --- fajfka.jpg and krizek.jpg, 24 x 24: the verdict -------------------------
# Drawn at 240 x 240. White around the circle: the pictures sit on the white
# part of the logo.
sign() { # colour, stroke drawing, size, file
  convert -size 240x240 xc:white \
    -fill "$1" -stroke none -draw "circle 120,120 120,10" \
    -fill none -stroke white -strokewidth 27 \
    -draw "stroke-linecap round stroke-linejoin round $2" \
    $(shrink "$3") "${jpeg[@]}" "$4"
}
for scale in 1 2; do
  at=$([ $scale = 1 ] && echo "" || echo "@${scale}x")
  sign '#22963c' "polyline 64,124 104,164 176,84" $((24 * scale))x$((24 * scale)) "$out/fajfka$at.jpg"
  sign "$red" "line 80,80 160,160 line 160,80 80,160" $((24 * scale))x$((24 * scale)) "$out/krizek$at.jpg"
done

# --- flag_cz.jpg, 41 x 27 ---------------------------------------------------
# White over red, a blue triangle from the hoist to the middle of the flag.
# The 27 rows do not halve: the white takes 13 rows and the red 14, so that
# the line between them falls on a pixel edge instead of a pink row.
for scale in 1 2; do
  at=$([ $scale = 1 ] && echo "" || echo "@${scale}x")
  convert -size 410x270 xc:white \
    -fill '#d7141a' -draw "rectangle 0,130 410,270" \
    -fill '#11457e' -draw "polygon 0,0 205,135 0,270" \
    $(shrink $((41 * scale))x$((27 * scale))) "${jpeg[@]}" "$out/flag_cz$at.jpg"
done

# --- flag_uk.jpg, 40 x 27 ---------------------------------------------------
# The Union Flag built on its 60 x 30 grid (drawn 20 times larger) and
# stretched to the 3:2 picture: blue field, white saltire 6 wide, the red
# saltire 2 wide and counterchanged (on the clockwise side of each diagonal
# arm), the white cross 10 wide and the red cross 6 wide.
u=20
saltire_red=$(awk -v u=$u 'BEGIN {
  s = 2 / sqrt(5)                     # a 2-unit offset across a diagonal
  # arm start, arm end (the centre), offset direction (normal) per quadrant
  arm(0, 0,  -1,  2)                  # upper hoist: red below the diagonal
  arm(60, 0, -1, -2)                  # upper fly: red above
  arm(60, 30, 1, -2)                  # lower fly: red above
  arm(0, 30,  1,  2)                  # lower hoist: red below
}
function arm(x0, y0, nx, ny,   x1, y1, dx, dy) {
  x1 = 30; y1 = 15
  dx = (x0 - x1) / 10; dy = (y0 - y1) / 10   # run a little past the corner
  x0 += dx; y0 += dy
  printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f\n",
    x0*u, y0*u, x1*u, y1*u, (x1 + nx*s)*u, (y1 + ny*s)*u, (x0 + nx*s)*u, (y0 + ny*s)*u
}')
for scale in 1 2; do
  at=$([ $scale = 1 ] && echo "" || echo "@${scale}x")
  convert -size $((60 * u))x$((30 * u)) xc:'#012169' \
    -stroke white -strokewidth $((6 * u)) \
    -draw "line -60,-30 1260,630 line 1260,-30 -60,630" \
    -stroke none -fill '#c8102e' -draw "$saltire_red" \
    -fill white -draw "rectangle 0,$((10 * u)) $((60 * u)),$((20 * u)) rectangle $((25 * u)),0 $((35 * u)),$((30 * u))" \
    -fill '#c8102e' -draw "rectangle 0,$((12 * u)) $((60 * u)),$((18 * u)) rectangle $((27 * u)),0 $((33 * u)),$((30 * u))" \
    $(shrink $((40 * scale))x$((27 * scale))) "${jpeg[@]}" "$out/flag_uk$at.jpg"
done

for f in logo fajfka krizek flag_cz flag_uk; do
  for at in "" "@2x"; do
    identify -format "make-pictures: %f %wx%h %[jpeg:sampling-factor] q%Q\n" "$out/$f$at.jpg"
  done
done
