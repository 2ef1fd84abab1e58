#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the optimiser's small IR passes.

  bench-opt-utils.py [CODEBASE] [-O0|-O2] [--sizes N,...]

Prints the -time-passes processor time of block fusion, freeze elimination and
the function-information holder and setter on the Vekt input of a real code
base (SQLite by default), next to LLVM 14's `opt -simplifycfg` on the same
module, and the number of freeze instructions the default level removes.
Then times block fusion on generated functions of doubling size, whose
forwarding blocks all go, to show how its cost grows."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (pass_table_inputs, growth, kgenvekt, main, pass_times,
                       run)

# The passes measured, by the names -time-passes gives them.
OUR_PASSES = ['Fuse unconditional block', 'FreezeInst Elimination Pass',
              'Function Info Holder for Inliner', 'Function Info Setter']








def count_freezes(textual_ir):
    return len(re.findall(r'= freeze ', textual_ir))


def bench_codebase(args, src):
    inputs = pass_table_inputs(args, src, width=34)
    if inputs is None:
        return 1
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
    growth(args, 'diamond', forwarding_chain,
           lambda bc, out: pass_times(
               kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                        '-disable-all-velmor-passes',
                        '-fuse-unconditional-block',
                        '-optimize-level=nothing'),
               ['Fuse unconditional block'])['Fuse unconditional block'])



if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='1000,2000,4000,8000,16000'))
