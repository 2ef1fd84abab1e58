#!/usr/bin/env bash
# Builds the tree and runs kgenvekt on the example shipped in examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build/bin/kgenvekt -help
