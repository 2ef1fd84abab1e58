#!/usr/bin/env python3
"""Benchmark, not a test: the cost and effect of the flow-sensitive alias
analysis "fsaa".

  bench-fsaa.py [CODEBASE] [-O0|-O2] [--sizes N,...] [--no-lines]
                [--no-aa-eval] [--limit-gb N] [--limit-seconds N]

On the Vekt input of a real code base (SQLite by default) prints the
-time-passes processor time of "fsaa" (model set-up and solve of every
function), next to what LLVM 14's legacy `opt -cfl-anders-aa` adds to `-gvn`
on the same module (its analysis runs inside GVN's queries), and the share
of NoAlias answers of LLVM's alias evaluator with fsaa and with
-fsaa-disabled (on SQLite some twenty million queries each, which take a
long time: --no-aa-eval leaves them out). opt-14 runs under a limit of address space and time (that
analysis can need tens of gigabytes on a large module); when it does not
finish within them the row says so. Then the instruction lines of the
assembly at the levels nothing, size and speed with the analysis, with
-fsaa-disabled, and with the type test off as well. Last, times "fsaa" on
generated functions of doubling size to show how its cost grows with
function size."""

import os
import re
import resource
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (codebase_inputs, growth, kgenvekt, main,
                       no_lines_argument, pass_times, print_instruction_lines)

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


def gvn_time(args, ll, *options):
    """GVN's seconds in opt-14 with OPTIONS in front of it, or None when
    opt-14 does not finish within the limits of ARGS."""
    limit = args.limit_gb << 30

    def limit_address_space():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    try:
        result = subprocess.run(
            ['opt-14', '-enable-new-pm=0', '-time-passes'] + list(options) +
            ['-gvn', '-o', os.devnull, ll], stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, universal_newlines=True,
            timeout=args.limit_seconds, preexec_fn=limit_address_space)
    except subprocess.TimeoutExpired:
        return None
    if result.returncode != 0:
        return None
    return pass_times(result.stderr, [GVN])[GVN]


def cfl_row(args, ll):
    """The seconds -cfl-anders-aa adds to -gvn, or the limit it broke."""
    cfl = gvn_time(args, ll, '-cfl-anders-aa')
    if cfl is None:
        return 'did not finish within %d GB, %d s' % (args.limit_gb,
                                                      args.limit_seconds)
    plain = gvn_time(args, ll)
    if plain is None:
        return '-gvn alone did not finish'
    return '%10.4f' % (cfl - plain)


SETTINGS = [('fsaa', []),
            ('-fsaa-disabled', ['-fsaa-disabled']),
            ('no fsaa, no type', ['-fsaa-disabled', '-fsaa-use-type=0'])]


def bench_codebase(args, src):
    inputs = codebase_inputs(args, src)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        out = os.path.join(args.out, stem + '.s')
        print()
        print('%-10s %-36s %10s' % ('', 'measure', 'value'))
        rows = [
            ('kgenvekt -fsaa cpu s',
             lambda: '%10.4f' % fsaa_time(args.tools, bc, out)),
            ('opt-14 -cfl-anders-aa in -gvn cpu s',
             lambda: cfl_row(args, ll)),
        ]
        if not args.no_aa_eval:
            rows += [
                ('aa-eval NoAlias % with fsaa',
                 lambda: '%10.4f' % noalias_share(args.tools, bc, out)),
                ('aa-eval NoAlias % -fsaa-disabled',
                 lambda: '%10.4f' % noalias_share(
                     args.tools, bc, out, '-fsaa-disabled',
                     '-fsaa-use-type=0')),
            ]
        for name, measure in rows:
            print('%-10s %-36s %s' % (stem, name, measure()), flush=True)
        if not args.no_lines:
            print()
            print_instruction_lines(args, stem, bc, out, SETTINGS)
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


def add_arguments(parser):
    no_lines_argument(parser)
    parser.add_argument('--no-aa-eval', action='store_true',
                        help='leave out the shares of NoAlias answers')
    parser.add_argument('--limit-gb', type=int, default=8,
                        help='address space of opt-14, in GiB (default 8)')
    parser.add_argument('--limit-seconds', type=int, default=600,
                        help='time of each opt-14 run (default 600)')


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='2',
                  sizes='250,500,1000,2000,4000',
                  add_arguments=add_arguments))
