#!/usr/bin/env python3
"""Benchmark, not a test: the cost and effect of the flow-sensitive alias
analysis "fsaa".

  bench-fsaa.py [CODEBASE] [-O0|-O2] [--sizes N,...]

On the Vekt input of a real code base (SQLite by default) prints the
-time-passes processor time of "fsaa" (model set-up and solve of every
function), next to what LLVM 14's legacy `opt -cfl-anders-aa` adds to `-gvn`
on the same module (its analysis runs inside GVN's queries), and the share
of NoAlias answers of LLVM's alias evaluator with fsaa and with
-fsaa-disabled. Then times "fsaa" on generated functions of doubling size to
show how its cost grows with function size."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import codebase_inputs, growth, kgenvekt, main, pass_times, run

FSAA = 'Flow-Sensitive Alias Analysis'
GVN = 'Global Value Numbering'


def fsaa_time(tools, bc, out):
    return pass_times(kgenvekt(tools, bc, out, '-disable-all-velmor-passes',
                               '-fsaa'), [FSAA])[FSAA]


def noalias_share(tools, bc, out, *options):
    report = kgenvekt(tools, bc, out, '-disable-all-velmor-passes', '-fsaa',
                      *options, '-aa-eval')
    m = re.search(r'no alias responses \(([\d.]+)%\)', report)
    return float(m.group(1)) if m else float('nan')


def gvn_time(ll, *options):
    report = run(['opt-14', '-enable-new-pm=0', '-time-passes'] +
                 list(options) + ['-gvn', '-o', os.devnull, ll]).stderr
    return pass_times(report, [GVN])[GVN]


def bench_codebase(args, src):
    inputs = codebase_inputs(args, src)
    if inputs is None:
        return 1
    print()
    print('%-10s %-36s %10s' % ('', 'measure', 'value'))
    for stem, ll, bc, _, _ in inputs:
        out = os.path.join(args.out, stem + '.s')
        rows = [
            ('kgenvekt -fsaa cpu s', fsaa_time(args.tools, bc, out)),
            ('opt-14 -cfl-anders-aa in -gvn cpu s',
             gvn_time(ll, '-cfl-anders-aa') - gvn_time(ll)),
            ('aa-eval NoAlias % with fsaa',
             noalias_share(args.tools, bc, out)),
            ('aa-eval NoAlias % -fsaa-disabled',
             noalias_share(args.tools, bc, out, '-fsaa-disabled',
                           '-fsaa-use-type=0')),
        ]
        for name, value in rows:
            print('%-10s %-36s %10.4f' % (stem, name, value))
    return 0


def blocks(count):
    """A function of COUNT blocks, each with a stack object whose address is
    stored, reloaded, offset and passed to a call every few blocks."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             'declare void @use(i32*)',
             'define void @blocks(i32** %slot, i32 %n) {', 'b0:',
             '  br label %k0']
    for k in range(count):
        nxt = 'k%d' % (k + 1) if k + 1 < count else 'done'
        lines += [
            'k%d:' % k,
            '  %%a%d = alloca i32' % k,
            '  store i32* %%a%d, i32** %%slot' % k,
            '  %%l%d = load i32*, i32** %%slot' % k,
            '  %%g%d = getelementptr i32, i32* %%l%d, i32 %%n' % (k, k),
            '  store i32 %d, i32* %%g%d' % (k, k)]
        if k % 8 == 0:
            lines.append('  call void @use(i32* %%a%d)' % k)
        lines.append('  br label %%%s' % nxt)
    lines += ['done:', '  ret void', '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'block', blocks,
           lambda bc, out: fsaa_time(args.tools, bc,
                                     os.path.join(out, 'blocks.s')))


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='2',
                  sizes='250,500,1000,2000,4000'))
