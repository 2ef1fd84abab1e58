#!/usr/bin/env python3
"""Benchmark, not a test: the cost and the effect of control-flow
simplification ("simplifycfg").

  bench-simplifycfg.py [CODEBASE] [--sizes N,...] [--no-lines]

On the Vekt input of a real code base (SQLite by default) it prints the
-time-passes processor time of our simplifycfg next to that of LLVM 14's
`opt -simplifycfg` on the same module, and the instruction lines of the
assembly at the levels nothing, size and speed, with the pass and with
-disable-simplifycfg. Then it times simplifycfg on generated functions of
doubling size (chains of diamonds that choose a maximum), to show how its
cost grows."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (pass_table_inputs, growth, kgenvekt, main,
                       no_lines_argument, pass_times,
                       print_instruction_lines, run)

OURS = 'Simplify the CFG'
SETTINGS = [('simplifycfg', []), ('disabled', ['-disable-simplifycfg'])]


def bench_codebase(args, src):
    inputs = pass_table_inputs(args, src)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        ours = pass_times(
            kgenvekt(args.tools, bc, asm, '-disable-all-velmor-passes',
                     '-simplifycfg'), [OURS])[OURS]
        theirs = pass_times(
            run(['opt-14', '-simplifycfg', '-time-passes', '-disable-output',
                 ll]).stderr, ['SimplifyCFGPass'])['SimplifyCFGPass']
        print('%-10s %-28s %10.4f' % (stem, 'simplifycfg', ours))
        print('%-10s %-28s %10.4f' % (stem, 'opt-14 -simplifycfg', theirs))
        if not args.no_lines:
            print_instruction_lines(args, stem, bc, asm, SETTINGS)
    return 0


def diamond_chain(diamonds):
    """A function of DIAMONDS diamonds, each choosing the maximum of the
    running value and the argument through a PHI node."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             'define i32 @chain(i32 %n) {', 'b0:', '  br label %h0']
    for i in range(diamonds):
        prev = '%n' if i == 0 else '%%v%d' % (i - 1)
        lines += ['h%d:' % i,
                  '  %%k%d = add i32 %%n, %d' % (i, i),
                  '  %%c%d = icmp sgt i32 %s, %%k%d' % (i, prev, i),
                  '  br i1 %%c%d, label %%t%d, label %%e%d' % (i, i, i),
                  't%d:' % i, '  br label %%j%d' % i,
                  'e%d:' % i, '  br label %%j%d' % i,
                  'j%d:' % i,
                  '  %%v%d = phi i32 [ %s, %%t%d ], [ %%k%d, %%e%d ]' %
                  (i, prev, i, i, i),
                  '  br label %%%s' % ('h%d' % (i + 1) if i + 1 < diamonds
                                       else 'done')]
    lines += ['done:', '  ret i32 %%v%d' % (diamonds - 1), '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'diamond', diamond_chain,
           lambda bc, out: pass_times(
               kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                        '-disable-all-velmor-passes', '-simplifycfg',
                        '-simplifycfg-inst-max-num=0',
                        '-optimize-level=nothing'), [OURS])[OURS])


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='1000,2000,4000,8000', add_arguments=no_lines_argument))
