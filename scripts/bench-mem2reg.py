#!/usr/bin/env python3
"""Benchmark, not a test: the cost of memory-to-register promotion
("mem2reg").

  bench-mem2reg.py [CODEBASE] [--sizes N,...]

On the Vekt input of a real code base (SQLite by default, compiled by clang
at -O0, so that every local variable lives in a stack slot) it prints the
-time-passes processor time of our mem2reg next to that of LLVM 14's
`opt -mem2reg` on the same module. Then it times mem2reg on generated
functions of doubling size (chains of diamonds that update one variable in
both arms and read it at the join, so that every join needs a PHI node), to
show how its cost grows."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (pass_table_inputs, growth, kgenvekt, main, pass_times,
                       run)

OURS = 'Promote Memory to Register'


def promote(args, bc, asm):
    """Our mem2reg alone, at the default level: at level 0 it promotes only
    naked functions."""
    return pass_times(
        kgenvekt(args.tools, bc, asm, '-disable-all-velmor-passes',
                 '-mem2reg', '-optimize-level=default'), [OURS])[OURS]


def bench_codebase(args, src):
    inputs = pass_table_inputs(args, src)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        ours = promote(args, bc, os.path.join(args.out, stem + '.s'))
        theirs = pass_times(
            run(['opt-14', '-mem2reg', '-time-passes', '-disable-output',
                 ll]).stderr, ['PromotePass'])['PromotePass']
        print('%-10s %-28s %10.4f' % (stem, 'mem2reg', ours))
        print('%-10s %-28s %10.4f' % (stem, 'opt-14 -mem2reg', theirs))
    return 0


def variable_chain(diamonds):
    """A function of DIAMONDS diamonds over one stack variable: each arm
    stores a new value and each join reads it back."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             'define i32 @chain(i32 %n) {', 'b0:',
             '  %v = alloca i32', '  store i32 %n, i32* %v', '  br label %h0']
    for i in range(diamonds):
        lines += ['h%d:' % i,
                  '  %%c%d = icmp sgt i32 %%n, %d' % (i, i),
                  '  br i1 %%c%d, label %%t%d, label %%e%d' % (i, i, i),
                  't%d:' % i, '  store i32 %d, i32* %%v' % i,
                  '  br label %%j%d' % i,
                  'e%d:' % i, '  %%r%d = load i32, i32* %%v' % i,
                  '  %%s%d = add i32 %%r%d, 1' % (i, i),
                  '  store i32 %%s%d, i32* %%v' % i,
                  '  br label %%j%d' % i,
                  'j%d:' % i, '  %%l%d = load i32, i32* %%v' % i,
                  '  br label %%%s' % ('h%d' % (i + 1) if i + 1 < diamonds
                                       else 'done')]
    lines += ['done:', '  %ret = load i32, i32* %v', '  ret i32 %ret', '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'diamond', variable_chain,
           lambda bc, out: promote(args, bc, os.path.join(out, 'chain.s')))


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='1000,2000,4000,8000,16000'))
