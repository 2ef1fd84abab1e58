#!/usr/bin/env python3
"""vekt-exec-test: runs C programs compiled for Vekt in the simulator and
compares their output and exit status with the host reference.

  vekt-exec-test [options] X.c [Y.c ...]

Each program is compiled by kgen-cc at clang levels -O0, -O1 and -O2, then
by kgenvekt at every optimisation level and in subtarget variants, and run by
kgen-vektsim. The matrix 'ci' runs every level pair in the default variant
and each other variant at two level pairs, rotated from program to program
so that across the programs every variant meets every level; 'full' runs
every combination. Each disagreement is printed as one line:

  DIFF program -O<n> <kgenvekt level> <variant>: <what differed>

Known failures (KNOWN_FAILURES below) print as XFAIL; one that no longer
fails prints as XPASS and fails the run, so that the table is kept current.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vektexec  # noqa: E402

# (program, clang level, kgenvekt level, variant, reason); each field but
# the reason is a shell-style pattern.
KNOWN_FAILURES = [
]


def matrix(programs, kind, clang_levels, levels, variants):
    """The (program, clang level, kgenvekt level, variant) runs."""
    pairs = [(c, k) for c in clang_levels for k in levels]
    runs = []
    for index, program in enumerate(programs):
        for variant_index, variant in enumerate(variants):
            if kind == 'full' or variant == 'default':
                chosen = pairs
            else:
                first = (2 * variant_index + index) % len(pairs)
                second = (first + len(pairs) // 2 - 1) % len(pairs)
                chosen = [pairs[first]] + ([pairs[second]]
                                           if second != first else [])
            runs += [(program, c, k, variant) for c, k in chosen]
    return runs


def parse_args():
    parser = argparse.ArgumentParser(
        description='Compare C programs run in the Vekt simulator with the '
        'host reference.')
    parser.add_argument('sources', nargs='+', metavar='X.c')
    parser.add_argument('--matrix', choices=['ci', 'full'], default='ci')
    vektexec.add_common_options(parser, vektexec.CLANG_LEVELS,
                                list(vektexec.VARIANTS))
    args = parser.parse_args()
    for source in args.sources:
        if not os.path.isfile(source):
            parser.error('no such file: %s' % source)
    vektexec.check_common_options(parser, args)
    return args


def main():
    args = parse_args()
    sources = [os.path.abspath(s) for s in args.sources]
    runs = matrix(sources, args.matrix, args.clang_levels, args.levels,
                  args.variants)
    return vektexec.compare(sources, runs, KNOWN_FAILURES, args,
                            'vekt-exec-test')


if __name__ == '__main__':
    sys.exit(main())
