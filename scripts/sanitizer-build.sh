#!/usr/bin/env bash
# Builds TARGETs (default: everything) with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, next to the ordinary build/.
# Any report stops the program with a failure. For example, the loop solvers:
#
#   scripts/sanitizer-build.sh TransformUtilsTests kgen-looptest
#   build-asan/unittests/TransformUtilsTests
#   python3 /usr/lib/llvm-14/build/utils/lit/lit.py -sv \
#     --filter='looptest|loop-structure' build-asan/test/Optimizer/Utils
#
# JOBS sets ninja's parallelism (2 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-asan/build.ninja ]; then
  # -O1 keeps the instrumented programs quick enough for the test suite; the
  # line tables name the source lines of a report.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVELMOR_SANITIZE=ON
fi
ninja -C build-asan -j"${JOBS:-2}" "$@"
