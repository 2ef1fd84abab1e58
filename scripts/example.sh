#!/usr/bin/env bash
# Builds the tree, turns the shipped example into dialect bitcode and
# compiles it for Vekt, writing the assembly source to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build/bin/kgen-as examples/add.ll -o build/add.bc
build/bin/kgenvekt -march=vekt -o - build/add.bc
