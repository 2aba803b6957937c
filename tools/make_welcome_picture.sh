#!/usr/bin/env bash
# Renders the welcome screen's Solitaire picture (resources/jpeg/screen1.jpg, 150 x 100) from a
# real deal of Traditional in the Ivory tileset over Seashore, as the game itself paints it.
# Usage: tools/make_welcome_picture.sh [BUILD_DIR]   (needs tavuri-tool built there)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
big="$(mktemp --suffix=.png)"
trap 'rm -f "$big"' EXIT
"$build/tavuri-tool" render data/Layouts/Traditional.lay --seed 7 --size 600x400 \
    --tileset data/Tilesets/Ivory.jpg --background data/Backgrounds/Seashore.jpg -o "$big"
/usr/bin/convert "$big" -filter Lanczos -resize '150x100!' -strip -quality 92 \
    resources/jpeg/screen1.jpg
