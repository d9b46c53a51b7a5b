#!/usr/bin/env bash
# Builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"

install_packages
build release holdout holdout-playtest
exec "$root/build/release/holdout" "$@"
