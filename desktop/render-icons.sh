#!/usr/bin/env bash
# Renders the PNG icons from nox.svg with ImageMagick. 16 px is drawn pixel by
# pixel instead: scaled down, the master's ticks and marker blur into a smear.
# The PNGs are committed; run this again after changing the icon.
set -euo pipefail
cd "$(dirname "$0")"

# Rendered at 4 x 256 px and box-filtered down, so every size gets even edges.
master=$(mktemp --suffix=.png)
trap 'rm -f "$master"' EXIT
convert -background none -density 288 nox.svg -resize 1024x1024 PNG32:"$master"
for size in 32 48 64 128 256; do
  convert "$master" -filter Box -resize ${size}x${size} -strip PNG32:icons/nox-$size.png
done

# Rectangles in inclusive pixel corners: x0,y0 x1,y1.
convert -size 16x16 xc:none +antialias \
  -fill '#6b4a12' -draw 'rectangle 0,5 15,11' \
  -fill '#f5d98f' -draw 'rectangle 1,6 14,10' \
  -fill '#3e2a08' -draw 'rectangle 2,6 2,7' -draw 'rectangle 4,6 4,6' \
                  -draw 'rectangle 11,6 11,6' -draw 'rectangle 13,6 13,7' \
  -fill '#c62828' -draw 'rectangle 1,9 3,10' -draw 'rectangle 12,9 14,10' \
  -fill '#212121' -draw 'rectangle 4,9 11,10' \
  -fill '#e53935' -draw 'rectangle 7,3 8,14' -draw 'rectangle 5,1 10,1' -draw 'rectangle 6,2 9,2' \
  -strip PNG32:icons/nox-16.png
