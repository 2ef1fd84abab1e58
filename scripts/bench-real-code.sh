#!/usr/bin/env bash
# Benchmark, not a test: time and peak memory of kgenvekt at
# -optimize-level=nothing and speed against LLVM 14's riscv32 back end at -O0
# (llc) and -O2 (opt, then llc) on the same IR of a real code base (SQLite
# by default). Arguments go to `real-code.py bench`, e.g. `lz4 -O2`.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- sqlite
exec python3 scripts/real-code/real-code.py bench "$@"
