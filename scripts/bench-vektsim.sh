#!/bin/sh
# Measures the speed of kgen-vektsim: compiles the benchmark program at the
# given optimisation level (default: speed), runs it with -stats and prints
# the instruction count and the rate. Run from the top of a built tree.
set -e
level=${1:-speed}
bin=${BIN:-build/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/kgen-as" utils/kgen-vektsim/bench/sieve.ll -o "$work/sieve.bc"
"$bin/kgenvekt" -march=vekt -optimize-level="$level" -o "$work/sieve.s" \
  "$work/sieve.bc"
status=0
"$bin/kgen-vektsim" -stats "$work/sieve.s" || status=$?
echo "exit status $status (expected 49)"
