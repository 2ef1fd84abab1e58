#!/usr/bin/env python3
"""Benchmark, not a test: the cost and the effect of the calling-convention
adjustment ("adjust-cc").

  bench-adjust-cc.py [CODEBASE] [--sizes N,...] [--no-lines]

On the Vekt input of a real code base (SQLite by default) it prints the
-time-passes processor time of adjust-cc next to that of LLVM 14's
`opt -argpromotion -deadargelim` on the same module, and the instruction
lines of the assembly at the levels nothing, size and speed, once with the
Vekt preset and once with -adjust-cc-march=none -disable-adjust-cc. Then it
times adjust-cc on generated modules of doubling size (each function takes
a 12-byte structure by value and passes it on), to show how its cost
grows."""

import argparse
import importlib.util
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
spec = importlib.util.spec_from_file_location(
    'real_code', os.path.join(ROOT, 'scripts', 'real-code', 'real-code.py'))
real_code = importlib.util.module_from_spec(spec)
spec.loader.exec_module(real_code)

ADJUST_CC = 'Transform caller/callee to adjust Calling Convention'
LLVM_PASSES = re.compile(r'ArgumentPromotion|DeadArgumentElimination|'
                         r'Promote .by reference. arguments|'
                         r'Dead Argument Elimination')
SETTINGS = [('vekt preset', []),
            ('none, disabled', ['-adjust-cc-march=none', '-disable-adjust-cc'])]


def pass_time(stderr, matches):
    """Sums the user+system time of the -time-passes rows whose pass name
    MATCHES accepts."""
    total = 0.0
    for line in stderr.splitlines():
        m = re.match(r'^\s*((?:[\d.]+ \(\s*[\d.]+%\)\s+)+)(.*?)(?: #\d+)?\s*$',
                     line)
        if not m or not matches(m.group(2)):
            continue
        columns = re.findall(r'([\d.]+) \(', m.group(1))
        total += float(columns[2] if len(columns) == 4 else columns[-1])
    return total


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, universal_newlines=True)
    if result.returncode != 0:
        sys.exit('bench-adjust-cc: failed: %s\n%s' %
                 (' '.join(command), result.stderr[-2000:]))
    return result


def kgenvekt(tools, bc, out, *options):
    return run([os.path.join(tools, 'kgenvekt'), '-march=vekt', '-o', out] +
               list(options) + [bc]).stderr


def instruction_lines(asm):
    """Lines of the assembly that hold an instruction, not a directive or
    label."""
    with open(asm) as f:
        return sum(1 for line in f
                   if re.match(r'^\s+[A-Z][A-Z0-9.]*\b', line) and
                   not line.lstrip().startswith('.'))


def bench_codebase(args, src):
    args.out = os.path.join(args.cache, 'bench-adjust-cc', args.codebase)
    os.makedirs(args.out, exist_ok=True)
    inputs = real_code.vekt_inputs(args, src)
    if inputs is None:
        return 1
    print()
    print('%-10s %-40s %10s' % ('', 'pass', 'cpu s'))
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        ours = pass_time(
            kgenvekt(args.tools, bc, asm, '-disable-all-velmor-passes',
                     '-adjust-cc', '-time-passes'),
            lambda name: name == ADJUST_CC)
        theirs = pass_time(
            run(['opt-14', '-argpromotion', '-deadargelim', '-time-passes',
                 '-disable-output', ll]).stderr,
            lambda name: LLVM_PASSES.search(name) is not None)
        print('%-10s %-40s %10.4f' % (stem, 'adjust-cc', ours))
        print('%-10s %-40s %10.4f' % (stem, 'opt-14 -argpromotion -deadargelim',
                                      theirs))
        if args.no_lines:
            continue
        print('%-10s %-16s %10s %10s %10s' % ('', 'instruction lines',
                                              'nothing', 'size', 'speed'))
        for name, options in SETTINGS:
            counts = []
            for level in ('nothing', 'size', 'speed'):
                kgenvekt(args.tools, bc, asm, '-optimize-level=' + level,
                         *options)
                counts.append(instruction_lines(asm))
            print('%-10s %-16s %10d %10d %10d' % ((stem, name) +
                                                  tuple(counts)))
    return 0


def passing_chain(functions):
    """FUNCTIONS functions, each taking a 12-byte structure by value and
    passing it to the one before it."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             '%s = type { i32, i32, i32 }',
             'define i32 @f0(%s* byval(%s) %p) {',
             '  %a = getelementptr %s, %s* %p, i32 0, i32 1',
             '  %v = load i32, i32* %a', '  ret i32 %v', '}']
    for i in range(1, functions):
        lines += ['define i32 @f%d(%%s* byval(%%s) %%p, i32 %%k) {' % i,
                  '  %%r = call i32 @f%d(%%s* byval(%%s) %%p%s)' %
                  (i - 1, '' if i == 1 else ', i32 %k'),
                  '  %t = add i32 %r, %k', '  ret i32 %t', '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    out = os.path.join(args.cache, 'bench-adjust-cc', 'generated')
    os.makedirs(out, exist_ok=True)
    print()
    print('%-10s %12s %14s' % ('functions', 'adjust-cc s', 'per function us'))
    for size in [int(s) for s in args.sizes.split(',')]:
        ll = os.path.join(out, 'chain%d.ll' % size)
        bc = os.path.join(out, 'chain%d.bc' % size)
        with open(ll, 'w') as f:
            f.write(passing_chain(size))
        run([os.path.join(args.tools, 'kgen-as'), ll, '-o', bc])
        seconds = pass_time(
            kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                     '-disable-all-velmor-passes', '-adjust-cc',
                     '-optimize-level=nothing', '-time-passes'),
            lambda name: name == ADJUST_CC)
        print('%-10d %12.4f %14.2f' % (size, seconds, seconds / size * 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('codebase', nargs='?', default='sqlite',
                        choices=sorted(real_code.CODE_BASES))
    parser.add_argument('-O', dest='opt', default='0', choices=['0', '2'])
    parser.add_argument('--sizes', default='1000,2000,4000,8000')
    parser.add_argument('--no-lines', action='store_true',
                        help='leave out the instruction lines')
    parser.add_argument('--cache', default=real_code.default_cache())
    parser.add_argument('--tools', default=os.path.join(ROOT, 'build', 'bin'))
    args = parser.parse_args()
    try:
        src = real_code.fetch(args.cache, args.codebase)
    except real_code.Unavailable as e:
        print('bench-adjust-cc: skipped %s: %s' % (args.codebase, e))
        src = None
    status = bench_codebase(args, src) if src else 0
    bench_growth(args)
    return status


if __name__ == '__main__':
    sys.exit(main())
