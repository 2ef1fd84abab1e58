#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the optimiser's small IR passes.

  bench-opt-utils.py [CODEBASE] [-O0|-O2] [--sizes N,...]

Prints the -time-passes processor time of block fusion, freeze elimination and
the function-information holder and setter on the Vekt input of a real code
base (SQLite by default), next to LLVM 14's `opt -simplifycfg` on the same
module, and the number of freeze instructions the default level removes.
Then times block fusion on generated functions of doubling size, whose
forwarding blocks all go, to show how its cost grows."""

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

# The passes measured, by the names -time-passes gives them.
OUR_PASSES = ['Fuse unconditional block', 'FreezeInst Elimination Pass',
              'Function Info Holder for Inliner', 'Function Info Setter']


def pass_times(stderr, names):
    """Sums, per pass name, the user+system times of the -time-passes report
    (later instances of a pass carry "#2", ...). Wall time would measure the
    load of the machine as much as the pass."""
    times = dict.fromkeys(names, 0.0)
    for line in stderr.splitlines():
        m = re.match(r'^\s*((?:[\d.]+ \(\s*[\d.]+%\)\s+)+)(.*?)(?: #\d+)?\s*$',
                     line)
        if not m or m.group(2) not in times:
            continue
        columns = re.findall(r'([\d.]+) \(', m.group(1))
        times[m.group(2)] += float(columns[2] if len(columns) == 4
                                   else columns[-1])
    return times


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, universal_newlines=True)
    if result.returncode != 0:
        sys.exit('bench-opt-utils: failed: %s\n%s' %
                 (' '.join(command), result.stderr[-2000:]))
    return result


def kgenvekt(tools, bc, out, *options):
    return run([os.path.join(tools, 'kgenvekt'), '-march=vekt',
                '-time-passes', '-o', out] + list(options) + [bc]).stderr


def count_freezes(textual_ir):
    return len(re.findall(r'= freeze ', textual_ir))


def bench_codebase(args, src):
    args.out = os.path.join(args.cache, 'bench-opt-utils', args.codebase)
    os.makedirs(args.out, exist_ok=True)
    inputs = real_code.vekt_inputs(args, src)
    if inputs is None:
        return 1
    print()
    print('%-10s %-34s %10s' % ('', 'pass', 'cpu s'))
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        times = pass_times(
            kgenvekt(args.tools, bc, asm, '-disable-all-velmor-passes',
                     '-fuse-unconditional-block', '-funcinfo-holder',
                     '-function-info-setter'), OUR_PASSES)
        # Freeze elimination runs only inside the pipelines.
        opt_bc = bc + '.opt'
        stderr = kgenvekt(args.tools, bc, asm, '-optimize-level=default',
                          '-opt-postdump', '-f')
        times['FreezeInst Elimination Pass'] = pass_times(
            stderr, ['FreezeInst Elimination Pass'])[
                'FreezeInst Elimination Pass']
        simplify = pass_times(
            run(['opt-14', '-simplifycfg', '-time-passes', '-disable-output',
                 ll]).stderr, ['SimplifyCFGPass'])
        for name in OUR_PASSES:
            print('%-10s %-34s %10.4f' % (stem, name, times[name]))
        print('%-10s %-34s %10.4f' % (stem, 'opt-14 -simplifycfg',
                                      simplify['SimplifyCFGPass']))
        with open(ll) as f:
            before = count_freezes(f.read())
        after = count_freezes(run([os.path.join(args.tools, 'kgen-dis'),
                                   opt_bc, '-o', '-']).stdout)
        print('%-10s %d freeze instructions before, %d after the default '
              'level: %d removed' % (stem, before, after, before - after))
    return 0


def forwarding_chain(blocks):
    """A function of BLOCKS diamonds whose arms forward to a merge block of
    PHI nodes, each through a block of nothing but a branch."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             'define i32 @chain(i32 %n) {', 'b0:', '  br label %m0']
    for i in range(blocks):
        lines += ['m%d:' % i,
                  '  %%v%d = phi i32 [ %d, %%%s ]' %
                  (i, i, 'b0' if i == 0 else 'j%d' % (i - 1)),
                  '  %%c%d = icmp eq i32 %%n, %d' % (i, i),
                  '  br i1 %%c%d, label %%t%d, label %%e%d' % (i, i, i),
                  't%d:' % i, '  br label %%f%d' % i,
                  'f%d:' % i, '  br label %%j%d' % i,
                  'e%d:' % i, '  br label %%j%d' % i,
                  'j%d:' % i,
                  '  %%w%d = phi i32 [ %%v%d, %%f%d ], [ %d, %%e%d ]' %
                  (i, i, i, i + 1, i),
                  '  br label %%%s' % ('m%d' % (i + 1) if i + 1 < blocks
                                       else 'done')]
    lines += ['done:', '  ret i32 %%w%d' % (blocks - 1), '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    out = os.path.join(args.cache, 'bench-opt-utils', 'generated')
    os.makedirs(out, exist_ok=True)
    print()
    print('%-10s %12s %12s' % ('diamonds', 'fusion s', 'per diamond us'))
    for size in [int(s) for s in args.sizes.split(',')]:
        ll = os.path.join(out, 'chain%d.ll' % size)
        bc = os.path.join(out, 'chain%d.bc' % size)
        with open(ll, 'w') as f:
            f.write(forwarding_chain(size))
        run([os.path.join(args.tools, 'kgen-as'), ll, '-o', bc])
        seconds = pass_times(
            kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                     '-disable-all-velmor-passes',
                     '-fuse-unconditional-block', '-optimize-level=nothing'),
            ['Fuse unconditional block'])['Fuse unconditional block']
        print('%-10d %12.4f %12.2f' % (size, seconds, seconds / size * 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('codebase', nargs='?', default='sqlite',
                        choices=sorted(real_code.CODE_BASES))
    parser.add_argument('-O', dest='opt', default='0', choices=['0', '2'])
    parser.add_argument('--sizes', default='1000,2000,4000,8000,16000')
    parser.add_argument('--cache', default=real_code.default_cache())
    parser.add_argument('--tools', default=os.path.join(ROOT, 'build', 'bin'))
    args = parser.parse_args()
    try:
        src = real_code.fetch(args.cache, args.codebase)
    except real_code.Unavailable as e:
        print('bench-opt-utils: skipped %s: %s' % (args.codebase, e))
        src = None
    status = bench_codebase(args, src) if src else 0
    bench_growth(args)
    return status


if __name__ == '__main__':
    sys.exit(main())
