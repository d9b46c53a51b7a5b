#!/bin/sh
# Lays what the map tools make of the island again: the paved lane, by the RoadCreator, and the
# hedgerow's triggers, by the BushUnion, from the scene island_works. Give it a preset other than
# release to use that build. Then run tools/capture_map.sh.
set -eu
cd "$(dirname "$0")/.."

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"build/${1:-release}/holdout-playtest" --scene island_works --data-dir "$data" - <<SCRIPT
wait 0.1
call RoadCreator.Generate
call BushUnion.CombineWithOtherBushes
save PavedLane/Tiles $data/lane.json
save Hedgerow $data/hedge.json
SCRIPT

for part in lane hedge; do
  { echo "// Made by tools/make_island.sh from the scene island_works: do not edit."; cat "$data/$part.json"; } \
    >"content/templates/island/made/$part.json"
done
