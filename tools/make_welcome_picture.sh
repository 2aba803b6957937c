#!/usr/bin/env bash
# Renders the welcome screen's Solitaire picture (resources/jpeg/screen1.jpg, 150 x 100) from a
# real deal of Traditional, painted by the game's own renderer and scaled down.
# Run from the repository root after a dev build:  tools/make_welcome_picture.sh
# Needs ImageMagick (/usr/bin/convert) for the final scaling and JPEG writing.
set -euo pipefail
tool=build/dev/tavuri-tool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$tool" render data/Layouts/Traditional.lay --seed 2024 \
    --size 600x400 --background data/Backgrounds/Seashore.jpg -o "$work/board.png"
/usr/bin/convert "$work/board.png" -filter Triangle -resize 150x100! -quality 92 \
    -strip resources/jpeg/screen1.jpg
