#!/bin/sh
# Usage: round-trip.sh WORKDIR INPUT.ll
# Writes INPUT.ll as dialect bitcode, reads it back into textual IR, writes
# that again, and fails unless both bitcode files are byte-identical.
set -e
name=$(basename "$2" .ll)
kgen-as "$2" -o "$1/$name.1.bc"
kgen-dis "$1/$name.1.bc" -o "$1/$name.ll"
kgen-as "$1/$name.ll" -o "$1/$name.2.bc"
cmp "$1/$name.1.bc" "$1/$name.2.bc"
