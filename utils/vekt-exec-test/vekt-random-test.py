#!/usr/bin/env python3
"""vekt-random-test: differential test of the Vekt back end on random
programs made by csmith.

  vekt-random-test --seeds 1-500 [options]

For each seed, csmith writes an integer program (csmith --no-argc) and a
program with floating point (--float as well), named seedN.c and
seedN-float.c. Each is compared with its host reference at the chosen clang
and kgenvekt levels, as vekt-exec-test does; a program whose host run takes
longer than --host-timeout seconds is skipped, and so is one whose host run
converts a float to an integer type that cannot hold its value (undefined in
C: no output is the right one). Such a program prints as

  SKIP seedN[-float].c: undefined float-to-integer conversion

and disagreements print as

  DIFF seedN[-float].c -O<n> <kgenvekt level> <variant>: <what differed>

and the programs stay in --work-dir for reduction.
"""
import argparse
import multiprocessing
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vektexec  # noqa: E402

# (program, clang level, kgenvekt level, variant, reason), as in
# vekt-exec-test; the program is seedN.c or seedN-float.c.
KNOWN_FAILURES = []


def main():
    parser = argparse.ArgumentParser(
        description='Compare csmith programs run in the Vekt simulator with '
        'the host reference.')
    parser.add_argument('--seeds', type=vektexec.parse_seeds, required=True,
                        help='seeds, e.g. 1-500 or 3,17,20-25')
    parser.add_argument('--kinds', default=','.join(vektexec.CSMITH_KINDS),
                        help='program kinds, from %s' %
                        ','.join(vektexec.CSMITH_KINDS))
    parser.add_argument('--host-timeout', type=int, default=10,
                        help='seconds of host run past which a program is '
                        'skipped')
    vektexec.add_common_options(parser, ['0', '2'], ['default'])
    args = parser.parse_args()
    args.kinds = args.kinds.split(',')
    if any(k not in vektexec.CSMITH_KINDS for k in args.kinds):
        parser.error('unknown kind in %r' % ','.join(args.kinds))
    vektexec.check_common_options(parser, args)
    args.includes.append(vektexec.CSMITH_INCLUDE)
    args.cflags.append('-I' + vektexec.CSMITH_INCLUDE)
    args.skip_host_timeouts = True
    args.skip_undefined = True

    # The programs live in the work directory (a temporary one unless
    # given), beside their bitcode and assembly.
    temporary = args.work_dir is None
    if temporary:
        args.work_dir = tempfile.mkdtemp(prefix='vekt-random-test.')
    os.makedirs(args.work_dir, exist_ok=True)
    directory = os.path.join(args.work_dir, 'programs')
    os.makedirs(directory, exist_ok=True)
    tasks = [(seed, kind, directory) for seed in args.seeds
             for kind in args.kinds]
    with multiprocessing.Pool(args.jobs) as pool:
        generated = pool.map(vektexec.csmith_program, tasks)
    for _, error in generated:
        if error:
            print('CSMITH ' + error)
    sources = [path for path, error in generated if path]
    runs = [(s, c, k, v) for s in sources for c in args.clang_levels
            for k in args.levels for v in args.variants]
    status = vektexec.compare(sources, runs, KNOWN_FAILURES, args,
                              'vekt-random-test')
    if temporary:
        shutil.rmtree(args.work_dir, ignore_errors=True)
    return 1 if status or any(error for _, error in generated) else 0


if __name__ == '__main__':
    sys.exit(main())
