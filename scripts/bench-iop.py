#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the debug-information file with its
"$iop" optimisation information, and of object-file output.

  bench-iop.py [CODEBASE] [-O0|-O2] [--sizes N,...]

On the Vekt input of a real code base (SQLite by default), compiled at the
level default, it prints the -time-passes processor time of the assembly
printer alone and with -ri2 -generate-module-optimize-info (the ELF and
"$iop" writers run inside the printer, so the difference is what they add),
and the wall time of whole runs with -filetype=asm and -filetype=obj side
by side (best of three). Then it times the printer on generated modules of
doubling numbers of functions and variables, with and without the file."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from passbench import (codebase_inputs, growth, kgenvekt, main, pass_times,
                       run)

PRINTER = ['Vekt Assembly Printer']
IOP = ['-generate-module-optimize-info']
SOURCE_PATH = '@.info_path_source = constant [6 x i8] c"gen.c\\00"\n'


def printer_seconds(tools, bc, out, *options):
    return pass_times(kgenvekt(tools, bc, out, *options), PRINTER)[PRINTER[0]]


def best_wall(command, runs=3):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        run(command)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def bench_codebase(args, src):
    inputs = codebase_inputs(args, src)
    if inputs is None:
        return 1
    print()
    print('%-10s %-34s %10s' % ('', 'measure', 'seconds'))
    for stem, ll, _, _, _ in inputs:
        # The debug-information file names the source file.
        named = os.path.join(args.out, stem + '.named.ll')
        with open(ll) as f, open(named, 'w') as g:
            g.write(f.read())
            g.write(SOURCE_PATH)
        bc = os.path.join(args.out, stem + '.named.bc')
        run([os.path.join(args.tools, 'kgen-as'), named, '-o', bc])
        asm = os.path.join(args.out, stem + '.s')
        ri2 = os.path.join(args.out, stem + '.ri2')
        alone = printer_seconds(args.tools, bc, asm)
        with_file = printer_seconds(args.tools, bc, asm, '-ri2=' + ri2, *IOP)
        print('%-10s %-34s %10.4f' % (stem, 'printer cpu', alone))
        print('%-10s %-34s %10.4f' % (stem, 'printer cpu with -ri2 and $iop',
                                      with_file))
        print('%-10s %-34s %10.4f' % (stem, 'added by -ri2 and $iop',
                                      with_file - alone))
        base = [os.path.join(args.tools, 'kgenvekt'), '-march=vekt', bc]
        asm_wall = best_wall(base + ['-filetype=asm', '-o', asm])
        obj_wall = best_wall(base + ['-filetype=obj', '-o',
                                     os.path.join(args.out, stem + '.o')])
        print('%-10s %-34s %10.4f' % (stem, 'wall -filetype=asm', asm_wall))
        print('%-10s %-34s %10.4f' % (stem, 'wall -filetype=obj', obj_wall))
    return 0


def module(functions):
    """FUNCTIONS functions, each reading and writing a variable of its own
    and calling the next one."""
    lines = ['target datalayout = "e-p:32:32-i64:32-f64:32-n32"',
             SOURCE_PATH.rstrip()]
    for i in range(functions):
        lines.append('@v%d = global [4 x i32] zeroinitializer, '
                     'section "B,L,B,1"' % i)
    for i in range(functions):
        call = ('  call void @f%d(i32 %%y)' % (i + 1)
                if i + 1 < functions else '')
        lines += ['define void @f%d(i32 %%x) {' % i,
                  '  %%p = getelementptr [4 x i32], [4 x i32]* @v%d, i32 0, '
                  'i32 1' % i,
                  '  %a = load i32, i32* %p',
                  '  %y = add i32 %a, %x',
                  '  store i32 %y, i32* %p',
                  call,
                  '  ret void',
                  '}']
    return '\n'.join(lines) + '\n'


def bench_growth(args):
    def seconds(bc, out):
        asm = os.path.join(out, 'gen.s')
        return (printer_seconds(args.tools, bc, asm, '-ri2=' +
                                os.path.join(out, 'gen.ri2'), *IOP) -
                printer_seconds(args.tools, bc, asm))
    growth(args, 'function', module, seconds)


if __name__ == '__main__':
    sys.exit(main(__doc__, bench_codebase, bench_growth, '2',
                  '500,1000,2000,4000'))
