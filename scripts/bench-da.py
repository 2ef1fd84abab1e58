#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the dependence analysis "da".

  bench-da.py [CODEBASE] [-O0|-O2] [--sizes N,...]

Prints the -time-passes processor time of "da" with full analysis (every
loop of every function) on the Vekt input of a real code base (SQLite by
default), next to LLVM 14's legacy `opt -analyze -da` on the same module
(which answers every pair of accesses, and crashes on SQLite).
Then times "da" on generated functions of doubling size, one small loop nest
per step, to show how its cost grows with function size."""

import argparse
import importlib.util
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


real_code = load('real_code',
                 os.path.join(ROOT, 'scripts', 'real-code', 'real-code.py'))
bench = load('bench_opt_utils',
             os.path.join(ROOT, 'scripts', 'bench-opt-utils.py'))

DA = 'Dependence Analysis'


def da_time(tools, bc, out):
    return bench.pass_times(
        bench.kgenvekt(tools, bc, out, '-disable-all-velmor-passes', '-da',
                       '-enable-da-full-analyze'), [DA])[DA]


def bench_codebase(args, src):
    args.out = os.path.join(args.cache, 'bench-da', args.codebase)
    os.makedirs(args.out, exist_ok=True)
    inputs = real_code.vekt_inputs(args, src)
    if inputs is None:
        return 1
    print()
    print('%-10s %-28s %10s' % ('', 'pass', 'cpu s'))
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
            llvm = '%10.4f' % bench.pass_times(result.stderr, [DA])[DA]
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
    out = os.path.join(args.cache, 'bench-da', 'generated')
    os.makedirs(out, exist_ok=True)
    print()
    print('%-10s %12s %12s' % ('nests', 'da s', 'per nest us'))
    for size in [int(s) for s in args.sizes.split(',')]:
        ll = os.path.join(out, 'nests%d.ll' % size)
        bc = os.path.join(out, 'nests%d.bc' % size)
        with open(ll, 'w') as f:
            f.write(nests(size))
        bench.run([os.path.join(args.tools, 'kgen-as'), ll, '-o', bc])
        seconds = da_time(args.tools, bc, os.path.join(out, 'nests.s'))
        print('%-10d %12.4f %12.2f' % (size, seconds, seconds / size * 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('codebase', nargs='?', default='sqlite',
                        choices=sorted(real_code.CODE_BASES))
    parser.add_argument('-O', dest='opt', default='2', choices=['0', '2'])
    parser.add_argument('--sizes', default='250,500,1000,2000,4000')
    parser.add_argument('--cache', default=real_code.default_cache())
    parser.add_argument('--tools', default=os.path.join(ROOT, 'build', 'bin'))
    args = parser.parse_args()
    try:
        src = real_code.fetch(args.cache, args.codebase)
    except real_code.Unavailable as e:
        print('bench-da: skipped %s: %s' % (args.codebase, e))
        src = None
    status = bench_codebase(args, src) if src else 0
    bench_growth(args)
    return status


if __name__ == '__main__':
    sys.exit(main())
