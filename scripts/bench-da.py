#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the dependence analysis "da".

  bench-da.py [CODEBASE] [-O0|-O2] [--sizes N,...]

Prints the -time-passes processor time of "da" with full analysis (every
loop of every function) on the Vekt input of a real code base (SQLite by
default), next to LLVM 14's legacy `opt -analyze -da` on the same module
(which answers every pair of accesses, and crashes on SQLite).
Then times "da" on generated functions of doubling size, one small loop nest
per step, to show how its cost grows with function size."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (pass_table_inputs, growth, kgenvekt, main, pass_times,
                       run)

DA = 'Dependence Analysis'


def da_time(tools, bc, out):
    return pass_times(
        kgenvekt(tools, bc, out, '-disable-all-velmor-passes', '-da',
                 '-enable-da-full-analyze'), [DA])[DA]


def bench_codebase(args, src):
    inputs = pass_table_inputs(args, src)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        ours = da_time(args.tools, bc, os.path.join(args.out, stem + '.s'))
        print('%-10s %-28s %10.4f' % (stem, 'kgenvekt -da (full)', ours))
        # LLVM 14's printer queries every pair of accesses; on some inputs
        # (SQLite) it crashes in its strong SIV test.
        result = subprocess.run(
            ['opt-14', '-enable-new-pm=0', '-analyze', '-da', '-time-passes',
             '-o', os.devnull, ll], stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, universal_newlines=True)
        if result.returncode == 0:
            llvm = '%10.4f' % pass_times(result.stderr, [DA])[DA]
        else:
            llvm = '%10s' % 'failed'
        print('%-10s %-28s %s' % (stem, 'opt-14 -analyze -da', llvm))
    return 0


def nests(count):
    """A function of COUNT loop nests, each copying a row of a matrix one
    element to the right."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             '@m = global [16 x [16 x i32]] zeroinitializer, '
             'section "B,L,B,4", align 4',
             'define void @nests() {', 'b0:', '  br label %o0']
    for k in range(count):
        nxt = 'o%d' % (k + 1) if k + 1 < count else 'done'
        pre = 'b0' if k == 0 else 'x%d' % (k - 1)
        lines += [
            'o%d:' % k,
            '  %%i%d = phi i32 [ 0, %%%s ], [ %%in%d, %%l%d ]' % (k, pre, k, k),
            '  br label %%n%d' % k,
            'n%d:' % k,
            '  %%j%d = phi i32 [ 0, %%o%d ], [ %%jn%d, %%n%d ]' % (k, k, k, k),
            '  %%jn%d = add i32 %%j%d, 1' % (k, k),
            '  %%p%d = getelementptr [16 x [16 x i32]], [16 x [16 x i32]]* @m, '
            'i32 0, i32 %%i%d, i32 %%j%d' % (k, k, k),
            '  %%v%d = load i32, i32* %%p%d' % (k, k),
            '  %%q%d = getelementptr [16 x [16 x i32]], [16 x [16 x i32]]* @m, '
            'i32 0, i32 %%i%d, i32 %%jn%d' % (k, k, k),
            '  store i32 %%v%d, i32* %%q%d' % (k, k),
            '  %%cj%d = icmp slt i32 %%jn%d, 15' % (k, k),
            '  br i1 %%cj%d, label %%n%d, label %%l%d' % (k, k, k),
            'l%d:' % k,
            '  %%in%d = add i32 %%i%d, 1' % (k, k),
            '  %%ci%d = icmp slt i32 %%in%d, 16' % (k, k),
            '  br i1 %%ci%d, label %%o%d, label %%x%d' % (k, k, k),
            'x%d:' % k,
            '  br label %%%s' % nxt]
    lines += ['done:', '  ret void', '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'nest', nests,
           lambda bc, out: da_time(args.tools, bc, os.path.join(out, 'nests.s')))



if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='2',
                  sizes='250,500,1000,2000,4000'))
