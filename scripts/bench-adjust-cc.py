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

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (pass_table_inputs, growth, kgenvekt, main,
                       no_lines_argument, pass_seconds,
                       print_instruction_lines, run)

ADJUST_CC = 'Transform caller/callee to adjust Calling Convention'
LLVM_PASSES = re.compile(r'ArgumentPromotion|DeadArgumentElimination|'
                         r'Promote .by reference. arguments|'
                         r'Dead Argument Elimination')
SETTINGS = [('vekt preset', []),
            ('none, disabled', ['-adjust-cc-march=none', '-disable-adjust-cc'])]








def bench_codebase(args, src):
    inputs = pass_table_inputs(args, src, width=40)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        ours = pass_seconds(
            kgenvekt(args.tools, bc, asm, '-disable-all-velmor-passes',
                     '-adjust-cc'),
            lambda name: name == ADJUST_CC)
        theirs = pass_seconds(
            run(['opt-14', '-argpromotion', '-deadargelim', '-time-passes',
                 '-disable-output', ll]).stderr,
            lambda name: LLVM_PASSES.search(name) is not None)
        print('%-10s %-40s %10.4f' % (stem, 'adjust-cc', ours))
        print('%-10s %-40s %10.4f' % (stem, 'opt-14 -argpromotion -deadargelim',
                                      theirs))
        if not args.no_lines:
            print_instruction_lines(args, stem, bc, asm, SETTINGS)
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
    growth(args, 'function', passing_chain,
           lambda bc, out: pass_seconds(
               kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                        '-disable-all-velmor-passes', '-adjust-cc',
                        '-optimize-level=nothing'),
               lambda name: name == ADJUST_CC))



if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='1000,2000,4000,8000', add_arguments=no_lines_argument))
