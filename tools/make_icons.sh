#!/usr/bin/env bash
# Renders the hand-drawn icon packaging/icons/tavuri.svg into the PNG sizes of the hicolor
# theme (packaging/icons/<N>x<N>/tavuri.png). Needs ImageMagick and rsvg-convert.
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 24 32 48 64 128 256 512; do
    mkdir -p "packaging/icons/${size}x${size}"
    # Drawn at four times the size and scaled down, so the edges are smooth.
    convert -background none -density $((size * 4 * 72 / 128)) packaging/icons/tavuri.svg \
        -filter Lanczos -resize "${size}x${size}" -strip \
        "PNG32:packaging/icons/${size}x${size}/tavuri.png"
done
