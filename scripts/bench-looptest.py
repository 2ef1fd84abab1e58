#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the loop utilities.

  bench-looptest.py [CODEBASE] [-O0|-O2] [--sizes N,...]

Compiles a real code base (SQLite by default) for the host with clang-14
(-O0 -Xclang -disable-O0-optnone; with -O2 the module is also promoted and
its loops rotated, which gives the perfect-nest converter nests whose exit
test sits in the latch), then prints how many nests kgen-looptest made
perfect and how many loops it cloned, and the seconds of `kgen-looptest
-clone` next to `opt-14 -loop-simplify -lcssa -loop-versioning` on the same
module, and the seconds of `kgen-looptest -ivtp` (loops promoted) and of
`kgen-looptest -base-commoning` on the module built for i386 (base
commoning needs indices of the pointer width; addresses replaced). Then
times kgen-looptest -clone, with the converter moving every instruction of
the region above the inner loop and closing each over the loops, on
generated nests of doubling size, and -base-commoning on generated
functions of doubling size whose addresses all have keys of their own (the
walk of the key list is its only quadratic term), to show how the costs
grow."""

import os
import re
import subprocess
import time

from passbench import main, real_code, run


def seconds(command):
    start = time.perf_counter()
    result = subprocess.run(command, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, universal_newlines=True)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        raise SystemExit('%s failed:\n%s' % (command[0], result.stderr))
    return elapsed, result.stderr


def looptest(args):
    return os.path.join(args.tools, 'kgen-looptest')


def bench_codebase(args, src):
    out = os.path.join(args.cache, 'bench-looptest', args.codebase)
    os.makedirs(out, exist_ok=True)
    base = real_code.CODE_BASES[args.codebase]
    print('%-16s %8s %8s %12s %12s %8s %10s %8s %10s' % (
        'file', 'nests', 'loops', 'looptest s', 'opt-14 s', 'promoted',
        'ivtp s', 'replaced', 'common s'))
    for source in base.sources:
        stem = os.path.splitext(source)[0]
        bc = os.path.join(out, stem + '.bc')
        run(['clang-14', '-O0', '-Xclang', '-disable-O0-optnone', '-w',
             '-emit-llvm', '-c', '-I', src] +
            ['-D' + d for d in base.defines] +
            [os.path.join(src, source), '-o', bc])
        if args.opt == '2':
            run(['opt-14', '-mem2reg', '-loop-rotate', bc, '-o', bc])
        ours, report = seconds([looptest(args), '-clone', bc, '-o',
                                os.devnull])
        nests = re.search(r'nests converted: (\d+)', report).group(1)
        loops = re.search(r'loops cloned: (\d+)', report).group(1)
        theirs, _ = seconds(['opt-14', '-loop-simplify', '-lcssa',
                             '-loop-versioning', bc, '-o', os.devnull])
        ivtp, report = seconds([looptest(args), '-ivtp', bc, '-o',
                                os.devnull])
        promoted = re.search(r'loops promoted: (\d+)', report).group(1)
        bc32 = os.path.join(out, stem + '.i386.bc')
        run(['clang-14', '-m32', '-O0', '-Xclang', '-disable-O0-optnone',
             '-w', '-emit-llvm', '-c', '-I', src] +
            ['-D' + d for d in base.defines] +
            [os.path.join(src, source), '-o', bc32])
        run(['opt-14', '-mem2reg', bc32, '-o', bc32])
        common, report = seconds([looptest(args), '-base-commoning', bc32,
                                  '-o', os.devnull])
        replaced = re.search(r'addresses replaced: (\d+)', report).group(1)
        print('%-16s %8s %8s %12.3f %12.3f %8s %10.3f %8s %10.3f' % (
            stem, nests, loops, ours, theirs, promoted, ivtp, replaced,
            common))
    return 0


def generate(size):
    """A two-level nest whose outer header computes SIZE values that the
    inner loop and the outer latch both use."""
    upper = ''.join('  %%t%d = mul i32 %%i, %d\n' % (k, k + 1)
                    for k in range(size))
    inner = ''.join('  %%s%d = add i32 %%s%d, %%t%d\n' % (k + 1, k, k)
                    for k in range(size))
    latch = ''.join('  %%l%d = add i32 %%l%d, %%t%d\n' % (k + 1, k, k)
                    for k in range(size))
    return ('define i32 @nest(i32 %%n) {\n'
            'entry:\n  br label %%outer\n'
            'outer:\n  %%i = phi i32 [ 0, %%entry ], [ %%i.next, %%olatch ]\n'
            '  %%l0 = phi i32 [ 0, %%entry ], [ %%l%d, %%olatch ]\n%s'
            '  br label %%inner\n'
            'inner:\n  %%j = phi i32 [ 0, %%outer ], [ %%j.next, %%inner ]\n'
            '  %%s0 = add i32 %%j, %%i\n%s'
            '  %%j.next = add i32 %%j, 1\n'
            '  %%c = icmp slt i32 %%j.next, %%n\n'
            '  br i1 %%c, label %%inner, label %%olatch\n'
            'olatch:\n  %%sum = phi i32 [ %%s%d, %%inner ]\n%s'
            '  %%i.next = add i32 %%i, 1\n'
            '  %%oc = icmp slt i32 %%i.next, %%n\n'
            '  br i1 %%oc, label %%outer, label %%exit\n'
            'exit:\n  %%r = add i32 %%l%d, %%sum\n  ret i32 %%r\n}\n' %
            (size, upper, inner, size, latch, size))


def bench_growth(args):
    out = os.path.join(args.cache, 'bench-looptest', 'generated')
    os.makedirs(out, exist_ok=True)
    print()
    print('%-10s %12s %16s' % ('values', 'seconds', 'per value us'))
    for size in [int(s) for s in args.sizes.split(',')]:
        ll = os.path.join(out, 'gen%d.ll' % size)
        with open(ll, 'w') as f:
            f.write(generate(size))
        elapsed, report = seconds([looptest(args), '-clone', ll, '-o',
                                   os.devnull])
        if 'nests converted: 1' not in report:
            raise SystemExit('the generated nest of %d was not converted'
                             % size)
        print('%-10d %12.4f %16.2f' % (size, elapsed, elapsed / size * 1e6))

    print()
    print('%-10s %12s %16s' % ('addresses', 'seconds', 'per address us'))
    for size in [int(s) // 8 for s in args.sizes.split(',')]:
        ll = os.path.join(out, 'addresses%d.ll' % size)
        with open(ll, 'w') as f:
            f.write(generate_addresses(size))
        elapsed, _ = seconds([looptest(args), '-base-commoning', ll, '-o',
                              os.devnull])
        print('%-10d %12.4f %16.2f' % (size, elapsed, elapsed / size * 1e6))


def generate_addresses(size):
    """A function of 32-bit pointers loading a[x_k] and a[x_k + 1] for SIZE
    different indices x_k: SIZE keys, each with one record of two members."""
    body = ''.join('  %%x%d = mul i32 %%n, %d\n'
                   '  %%p%d = getelementptr i32, i32* %%a, i32 %%x%d\n'
                   '  %%y%d = add i32 %%x%d, 1\n'
                   '  %%q%d = getelementptr i32, i32* %%a, i32 %%y%d\n'
                   '  store i32 %%n, i32* %%p%d\n'
                   '  store i32 %%n, i32* %%q%d\n' % ((k, k + 2) + (k,) * 8)
                   for k in range(size))
    return ('target datalayout = "e-p:32:32-i64:64"\n'
            'define void @f(i32* %%a, i32 %%n) {\nentry:\n%s  ret void\n}\n'
            % body)


if __name__ == '__main__':
    raise SystemExit(main(__doc__, bench_codebase, bench_growth, '0',
                          '2000,4000,8000,16000,32000'))
