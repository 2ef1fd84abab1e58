#!/usr/bin/env bash
# Builds the tree and runs every program test (lit + FileCheck) and unit test
# (GoogleTest, run through lit).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ninja -C build check
