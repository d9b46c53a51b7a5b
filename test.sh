#!/usr/bin/env bash
# Builds the tests and runs them; no display is needed. Options go to ctest: ./test.sh -L physics
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"

install_packages
run_tests release "$@"
