#!/usr/bin/env python3
"""Benchmark, not a test: the cost and effect of select conversion, nested
clamps and block linearisation.

  bench-select-conversion.py [CODEBASE] [-O0|-O2] [--sizes N,...]

On the Vekt input of a real code base (SQLite by default) it prints the
-time-passes processor time of the three passes inside the speed pipeline
(with the prevention and nested-clamp options on) next to LLVM 14's
`opt -simplifycfg` on the same module, and the assembly instruction lines
at the levels nothing, size and speed, at size and speed also with each of
-disable-divbyconst-expansion, -disable-mulbyconst-expansion and
-selectconversion-disable. Then it times the three passes alone on generated
functions of doubling size, chains of clamps, to show how their cost
grows."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import codebase_inputs, growth, kgenvekt, main, pass_times, run

# The passes measured, by the names -time-passes gives them.
OUR_PASSES = ['Conversion to SelectInst.', 'Simplify nested triangular branches.',
              'Linearize Function has BasicBlocks']

# The options that switch the measured passes on where they are off.
ENABLE = ['-enable-select-conversion-with-prevention',
          '-enable-to-simplify-nested-triangular-branches']

# The expansions and conversions whose effect on the code is reported.
DISABLE = ['-disable-divbyconst-expansion', '-disable-mulbyconst-expansion',
           '-selectconversion-disable']


def instruction_lines(asm):
    """Lines of ASM that hold an instruction: indented, not a directive."""
    with open(asm) as f:
        return sum(1 for line in f if re.match(r'^\s+[A-Za-z]', line))


def bench_codebase(args, src):
    inputs = codebase_inputs(args, src)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        times = pass_times(kgenvekt(args.tools, bc, asm,
                                    '-optimize-level=speed', *ENABLE),
                           OUR_PASSES)
        simplify = pass_times(
            run(['opt-14', '-simplifycfg', '-time-passes', '-disable-output',
                 ll]).stderr, ['SimplifyCFGPass'])['SimplifyCFGPass']
        print()
        print('%-10s %-40s %10s' % ('', 'pass', 'cpu s'))
        for name in OUR_PASSES:
            print('%-10s %-40s %10.4f' % (stem, name, times[name]))
        print('%-10s %-40s %10.4f' % (stem, 'together', sum(times.values())))
        print('%-10s %-40s %10.4f' % (stem, 'opt-14 -simplifycfg', simplify))

        print()
        print('%-10s %-8s %-32s %12s %8s' % ('', 'level', 'option',
                                             'instructions', 'vs nothing'))
        kgenvekt(args.tools, bc, asm, '-optimize-level=nothing')
        nothing = instruction_lines(asm)
        print('%-10s %-8s %-32s %12d' % (stem, 'nothing', '', nothing))
        for level in ['size', 'speed']:
            for option in [''] + DISABLE:
                kgenvekt(args.tools, bc, asm, '-optimize-level=' + level,
                         *([option] if option else []))
                lines = instruction_lines(asm)
                print('%-10s %-8s %-32s %12d %8.3f' %
                      (stem, level, option, lines, lines / nothing))
    return 0


def clamp_chain(clamps):
    """A function of CLAMPS two-level clamps in a row, each written as nested
    branches over the previous result, with a triangle choosing a maximum
    between them."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"',
             'define i32 @chain(i32 %x0, i32 %y) {', 'entry:',
             '  br label %r0']
    for i in range(clamps):
        x, nxt = '%%x%d' % i, '%%x%d' % (i + 1)
        lines += ['r%d:' % i,
                  '  %%a%d = icmp sgt i32 %s, 1000' % (i, x),
                  '  br i1 %%a%d, label %%j%d, label %%i%d' % (i, i, i),
                  'i%d:' % i,
                  '  %%b%d = icmp slt i32 %s, -1000' % (i, x),
                  '  br i1 %%b%d, label %%j%d, label %%m%d' % (i, i, i),
                  'm%d:' % i, '  br label %%j%d' % i,
                  'j%d:' % i,
                  '  %%p%d = phi i32 [ 1000, %%r%d ], [ -1000, %%i%d ], '
                  '[ %s, %%m%d ]' % (i, i, i, x, i),
                  '  %%s%d = add i32 %%p%d, %%y' % (i, i),
                  '  %%c%d = icmp slt i32 %%s%d, %%y' % (i, i),
                  '  br i1 %%c%d, label %%t%d, label %%k%d' % (i, i, i),
                  't%d:' % i, '  br label %%k%d' % i,
                  'k%d:' % i,
                  '  %s = phi i32 [ %%y, %%t%d ], [ %%s%d, %%j%d ]' %
                  (nxt, i, i, i),
                  '  br label %%%s' % ('r%d' % (i + 1) if i + 1 < clamps
                                       else 'done')]
    lines += ['done:', '  ret i32 %%x%d' % clamps, '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'clamp', clamp_chain,
           lambda bc, out: sum(pass_times(
               kgenvekt(args.tools, bc, os.path.join(out, 'chain.s'),
                        '-disable-all-velmor-passes',
                        '-nested-triangular-branches-simplifier',
                        '-linearize-basic-block', '-selectconversion',
                        '-optimize-level=nothing', *ENABLE),
               OUR_PASSES).values()))


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='500,1000,2000,4000,8000'))
