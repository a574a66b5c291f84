#!/usr/bin/env bash
# Redraws the program's two pictures with ImageMagick. The PNG files are committed; run
# this only to change them.
#   close.png    18 x 18, the close button's picture: an open door with a green arrow
#   rootscan.png 32 x 32, the program icon: a red curve crossing the axis at three roots
set -euo pipefail
cd "$(dirname "$0")"

convert -size 18x18 xc:none \
  -fill '#6b3a10' -stroke none -draw 'rectangle 2,1 10,16' \
  -fill '#f4e7c8' -draw 'rectangle 4,3 8,16' \
  -fill '#a0622a' -draw 'polygon 4,3 8,5 8,17 4,16' \
  -fill '#2a1505' -draw 'point 7,10' \
  -stroke '#008000' -strokewidth 2 -draw 'line 10,9 15,9' \
  -fill '#008000' -stroke none -draw 'polygon 13,5 17,9 13,13' \
  -strip PNG32:close.png

convert -size 32x32 xc:white \
  -fill none -stroke '#404040' -draw 'rectangle 0,0 31,31' \
  -stroke '#808080' -draw 'line 2,17 29,17' -draw 'line 4,3 4,29' \
  -stroke '#ff0000' -strokewidth 2 \
  -draw 'polyline 4,25 7,21 9,15 11,12 13,13 15,17 17,21 19,22 21,19 23,15 25,10 28,5' \
  -fill '#0000ff' -stroke none \
  -draw 'rectangle 9,16 10,18' -draw 'rectangle 15,16 16,18' -draw 'rectangle 22,16 23,18' \
  -strip PNG32:rootscan.png
