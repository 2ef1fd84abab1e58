#!/usr/bin/env python3
"""Benchmark, not a test: the cost and the effect of instruction combining
("instcombine").

  bench-instcombine.py [CODEBASE] [--sizes N,...] [--no-lines]

On the Vekt input of a real code base (SQLite by default) it prints the
-time-passes processor time of all our combiner runs at the level speed next
to that of LLVM 14's `opt -passes=instcombine,...` run as many times on the
same module, and the instruction lines of the assembly at the levels
nothing, size and speed (run it with --tools of an older build to compare).
Then it times one combiner run on generated functions of doubling size
(chains of adds, masks, xors and shifts that the rules rewrite), to show how
its cost grows."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (codebase_inputs, growth, kgenvekt, main,
                       no_lines_argument, pass_seconds, pass_times,
                       print_instruction_lines, run)

OURS = 'Combine redundant instructions'
SETTINGS = [('instcombine', [])]


def bench_codebase(args, src):
    inputs = codebase_inputs(args, src)
    if inputs is None:
        return 1
    print()
    print('%-10s %-34s %6s %10s' % ('', 'pass', 'runs', 'cpu s'))
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        report = kgenvekt(args.tools, bc, asm, '-optimize-level=speed')
        runs = sum(1 for line in report.splitlines()
                   if line.rstrip().split(' #')[0].endswith(OURS))
        ours = pass_times(report, [OURS])[OURS]
        passes = ','.join(['instcombine'] * max(runs, 1))
        theirs = pass_seconds(
            run(['opt-14', '-passes=' + passes, '-time-passes',
                 '-disable-output', ll]).stderr,
            lambda name: name == 'InstCombinePass')
        print('%-10s %-34s %6d %10.4f' % (stem, 'instcombine at speed', runs,
                                          ours))
        print('%-10s %-34s %6d %10.4f' % (stem, 'opt-14 instcombine', runs,
                                          theirs))
        if not args.no_lines:
            print_instruction_lines(args, stem, bc, asm, SETTINGS)
    return 0


def rule_chain(links):
    """A function of LINKS links, each an add, a mask, an xor with a
    not-zero bit pattern and a shift pair that the combiner rewrites."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             'define i32 @chain(i32 %n, i32 %m) {']
    prev = '%n'
    for i in range(links):
        lines += ['  %%a%d = add i32 %s, %d' % (i, prev, i + 1),
                  '  %%b%d = add i32 %%a%d, -1' % (i, i),
                  '  %%c%d = and i32 %%b%d, 255' % (i, i),
                  '  %%d%d = xor i32 %%c%d, -1' % (i, i),
                  '  %%e%d = xor i32 %%d%d, -1' % (i, i),
                  '  %%f%d = shl i32 %%e%d, 2' % (i, i),
                  '  %%g%d = shl i32 %%m, 2' % i,
                  '  %%h%d = or i32 %%f%d, %%g%d' % (i, i, i)]
        prev = '%%h%d' % i
    lines += ['  ret i32 %s' % prev, '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'link', rule_chain,
           lambda bc, out: pass_times(
               kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                        '-disable-all-velmor-passes', '-instcombine',
                        '-optimize-level=nothing'), [OURS])[OURS])


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='500,1000,2000,4000', add_arguments=no_lines_argument))
