#!/usr/bin/env python3
"""Benchmark, not a test: the cost and the effect of the switch, edge,
condition, shift, intrinsic and PHI-to-select passes.

  bench-switch-edge.py [CODEBASE] [--sizes N,...] [--no-lines]

On the Vekt input of a real code base (SQLite by default) it prints the
-time-passes processor time of each of these passes in a speed-level run,
their sum next to that of LLVM 14's `opt -simplifycfg -jump-threading
-correlated-propagation` on the same module, and the share of edge
simplification, which rescans the function after every match. Then it
prints the instruction lines of the assembly at the levels nothing, size
and speed with the passes and with all of them disabled, and times them on
generated modules of doubling size (each function holds a compare chain
merged through booleans in front of a switch that picks constants)."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (pass_table_inputs, growth, kgenvekt, main,
                       no_lines_argument, pass_seconds,
                       print_instruction_lines, run)

OURS = ['Simplify Edge For Switch Simplification', 'TransSwitchToIf Pass',
        'Simplify the switch', 'TransShiftToSwitch Pass',
        'SimplifyCondition Function', 'TransOptIntrinsics',
        'Transform phi to select']
EDGE = OURS[0]
LLVM_PASSES = re.compile(r'^(Simplify the CFG|Jump Threading|'
                         r'Value Propagation|SimplifyCFGPass|'
                         r'JumpThreadingPass|CorrelatedValuePropagationPass)$')
DISABLED = ['-disable-simplify-edge', '-disable-trans-switch-to-if',
            '-disable-switch-simplification', '-disable-trans-shift-to-switch',
            '-disable-simplify-condition', '-disable-trans-opt-intrinsics']
SETTINGS = [('with', []), ('without', DISABLED)]


def our_seconds(report):
    return {name: pass_seconds(report, lambda n, name=name: n == name)
            for name in OURS}


def bench_codebase(args, src):
    inputs = pass_table_inputs(args, src, width=44)
    if inputs is None:
        return 1
    for stem, ll, bc, _, _ in inputs:
        asm = os.path.join(args.out, stem + '.s')
        times = our_seconds(kgenvekt(args.tools, bc, asm,
                                     '-optimize-level=speed',
                                     '-enable-trans-phi-to-select'))
        total = sum(times.values())
        for name in OURS:
            print('%-10s %-44s %10.4f' % (stem, name, times[name]))
        theirs = pass_seconds(
            run(['opt-14', '-simplifycfg', '-jump-threading',
                 '-correlated-propagation', '-time-passes', '-disable-output',
                 ll]).stderr,
            lambda name: LLVM_PASSES.search(name) is not None)
        print('%-10s %-44s %10.4f' % (stem, 'together', total))
        print('%-10s %-44s %10.4f' %
              (stem, 'opt-14 simplifycfg, jump-threading, cvp', theirs))
        print('%-10s %-44s %9.1f%%' % (stem, 'share of edge simplification',
                                       100.0 * times[EDGE] / total
                                       if total else 0.0))
        if not args.no_lines:
            print_instruction_lines(args, stem, bc, asm, SETTINGS)
    return 0


def chains(functions):
    """FUNCTIONS functions, each testing a != 3 && a != 4 through a boolean
    merge block and then switching over four constants."""
    lines = ['target datalayout = "e-p:32:32:32-i64:32:32-n32"']
    for i in range(functions):
        lines += [
            'define i32 @f%d(i32 %%a) {' % i,
            'entry:', '  %c3 = icmp ne i32 %a, 3',
            '  br i1 %c3, label %t4, label %merge',
            't4:', '  %c4 = icmp ne i32 %a, 4', '  br label %merge',
            'merge:', '  %ok = phi i1 [ false, %entry ], [ %c4, %t4 ]',
            '  br i1 %ok, label %sw, label %out',
            'sw:', '  switch i32 %a, label %join [',
            '    i32 0, label %c0', '    i32 1, label %c1',
            '    i32 2, label %c2', '    i32 5, label %c5', '  ]',
            'c0:', '  br label %join', 'c1:', '  br label %join',
            'c2:', '  br label %join', 'c5:', '  br label %join',
            'join:', '  %r = phi i32 [ 10, %c0 ], [ 20, %c1 ], [ 30, %c2 ], '
            '[ 50, %c5 ], [ 0, %sw ]', '  ret i32 %r',
            'out:', '  ret i32 -1', '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    growth(args, 'function', chains,
           lambda bc, out: sum(our_seconds(
               kgenvekt(args.tools, bc, os.path.join(out, 'chains.s'),
                        '-optimize-level=speed',
                        '-enable-trans-phi-to-select')).values()))


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, opt='0',
                  sizes='1000,2000,4000,8000', add_arguments=no_lines_argument))
