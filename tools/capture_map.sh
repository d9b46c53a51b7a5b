#!/bin/sh
# Makes the island's map picture again. Give it a preset other than release to use that build.
set -eu
cd "$(dirname "$0")/.."

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

printf 'wait 1\ncall MiniMapCapture.Capture\n' |
  "build/${1:-release}/holdout-playtest" --scene map_capture --data-dir "$data" -
cp "$data/TEMP/Textures/MiniMap/map.png" content/sprites/island/map.png
