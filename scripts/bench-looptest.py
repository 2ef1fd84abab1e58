#!/usr/bin/env python3
"""Benchmark, not a test: the cost of the loop utilities and solvers.

  bench-looptest.py [CODEBASE] [-O0|-O2] [--sizes N,...]

Compiles a real code base (SQLite by default) for the host with clang-14
(-O0 -Xclang -disable-O0-optnone; with -O2 the module is also promoted and
its loops rotated, which gives the perfect-nest converter nests whose exit
test sits in the latch), then prints how many nests kgen-looptest made
perfect and how many loops it cloned, and the seconds of `kgen-looptest
-clone` next to `opt-14 -loop-simplify -lcssa -loop-versioning` on the same
module. Type promotion runs on the module promoted, combined, with its
invariants hoisted and its loops rotated (the combiner is what narrows the
arithmetic of a char or short counter): the seconds of `kgen-looptest
-ivtp` and the loops it promoted, with and without a copy. Base commoning
runs on the module built for i386 and promoted (it needs indices of the
pointer width): the seconds of `kgen-looptest -base-commoning`, the bases
it made and the addresses it replaced.

Then times both modes on generated functions of doubling size: -clone, with
the converter moving every instruction of the region above the inner loop
and closing each over the loops, on nests of SIZE values; -ivtp on a
function of SIZE/8 narrow loops, half of them promoted behind a copy,
reached through a balanced tree of branches; -base-commoning on a function
of SIZE/8 address pairs whose addresses all have keys of their own. The
walk of the key list, the only quadratic term of base commoning, is
measured on each address function with perf when perf is installed: the
share of the samples in the walk, times the seconds."""

import os
import re
import shutil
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
    print('%-10s %6s %6s %10s %9s %8s %6s %7s %7s %7s %9s' % (
        'file', 'nests', 'loops', 'looptest s', 'opt-14 s', 'promoted',
        'copied', 'ivtp s', 'bases', 'addrs', 'common s'))
    for source in base.sources:
        stem = os.path.splitext(source)[0]
        bc = os.path.join(out, stem + '.bc')
        run(['clang-14', '-O0', '-Xclang', '-disable-O0-optnone', '-w',
             '-emit-llvm', '-c', '-I', src] +
            ['-D' + d for d in base.defines] +
            [os.path.join(src, source), '-o', bc])
        narrow = os.path.join(out, stem + '.narrow.bc')
        run(['opt-14', '-mem2reg', '-instcombine', '-licm', '-loop-rotate',
             '-instcombine', bc, '-o', narrow])
        if args.opt == '2':
            run(['opt-14', '-mem2reg', '-loop-rotate', bc, '-o', bc])
        ours, report = seconds([looptest(args), '-clone', bc, '-o',
                                os.devnull])
        nests = count(report, 'nests converted')
        loops = count(report, 'loops cloned')
        theirs, _ = seconds(['opt-14', '-loop-simplify', '-lcssa',
                             '-loop-versioning', bc, '-o', os.devnull])
        ivtp, report = seconds([looptest(args), '-ivtp', narrow, '-o',
                                os.devnull])
        promoted = count(report, 'loops promoted')
        copied = count(report, 'loops promoted behind a copy')
        bc32 = os.path.join(out, stem + '.i386.bc')
        run(['clang-14', '-m32', '-O0', '-Xclang', '-disable-O0-optnone',
             '-w', '-emit-llvm', '-c', '-I', src] +
            ['-D' + d for d in base.defines] +
            [os.path.join(src, source), '-o', bc32])
        run(['opt-14', '-mem2reg', bc32, '-o', bc32])
        common, report = seconds([looptest(args), '-base-commoning', bc32,
                                  '-o', os.devnull])
        print('%-10s %6s %6s %10.3f %9.3f %8s %6s %7.3f %7s %7s %9.3f' % (
            stem, nests, loops, ours, theirs, promoted, copied, ivtp,
            count(report, 'bases made'), count(report, 'addresses replaced'),
            common))
    return 0


def count(report, what):
    return re.search(r'^%s: (\d+)$' % what, report, re.M).group(1)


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
        ll = written(out, 'gen', size, generate)
        elapsed, report = seconds([looptest(args), '-clone', ll, '-o',
                                   os.devnull])
        if 'nests converted: 1' not in report:
            raise SystemExit('the generated nest of %d was not converted'
                             % size)
        print('%-10d %12.4f %16.2f' % (size, elapsed, elapsed / size * 1e6))

    print()
    print('%-10s %12s %16s %9s' % ('loops', 'seconds', 'per loop us',
                                   'promoted'))
    for size in [int(s) // 8 for s in args.sizes.split(',')]:
        ll = written(out, 'loops', size, generate_loops)
        elapsed, report = seconds([looptest(args), '-ivtp', ll, '-o',
                                   os.devnull])
        promoted = count(report, 'loops promoted')
        if int(promoted) != size:
            raise SystemExit('%s of the %d generated loops were promoted' %
                             (promoted, size))
        print('%-10d %12.4f %16.2f %9s' % (size, elapsed,
                                           elapsed / size * 1e6, promoted))

    print()
    print('%-10s %12s %16s %12s' % ('keys', 'seconds', 'per key us',
                                    'key walk s'))
    for size in [int(s) // 8 for s in args.sizes.split(',')]:
        ll = written(out, 'addresses', size, generate_addresses)
        command = [looptest(args), '-base-commoning', ll, '-o', os.devnull]
        elapsed, _ = seconds(command)
        share = walk_share(command, out)
        walk = '%12.4f' % (share * elapsed) if share is not None else \
            '%12s' % '-'
        print('%-10d %12.4f %16.2f %s' % (size, elapsed, elapsed / size * 1e6,
                                          walk))


def written(out, stem, size, generate):
    """Writes GENERATE(SIZE) into OUT and returns the file's path."""
    ll = os.path.join(out, '%s%d.ll' % (stem, size))
    with open(ll, 'w') as f:
        f.write(generate(size))
    return ll


def walk_share(command, out):
    """The share of COMMAND's perf samples in the key-list walk of base
    commoning; None without perf."""
    if not shutil.which('perf'):
        return None
    data = os.path.join(out, 'perf.data')
    recorded = subprocess.run(['perf', 'record', '-q', '-o', data, '--'] +
                              command, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    if recorded.returncode != 0:
        return None
    report = subprocess.run(['perf', 'report', '-i', data, '--no-children',
                             '--stdio', '--sort', 'symbol'],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            universal_newlines=True).stdout
    share = 0.0
    for line in report.splitlines():
        m = re.match(r'\s*([\d.]+)%.*BaseCommoningSolver::'
                     r'(findRegisteredOffsetKey|keysEqual)', line)
        if m:
            share += float(m.group(1)) / 100
    return share


def generate_loops(size):
    """A function of SIZE narrow counting loops, each returning its sum and
    reached through a balanced tree of branches (a chain of loops or one
    switch would make every scalar-evolution guard query walk the whole
    function). The even loops count an unsigned i8 to the constant 200 and
    are promoted without a copy; the odd ones count a signed i8 to a
    run-time bound of their own and are promoted behind a copy (the
    expander looks through every earlier expansion of an expression, so one
    bound shared by all loops would cost time in proportion to the loops
    already promoted)."""
    parts = ['define i32 @f(i32 %n, i32 %w) {\nentry:\n'
             '  %nn = trunc i32 %n to i8\n  br label %d0.' + str(size) + '\n']

    def tree(lo, hi):
        if hi - lo == 1:
            return 'p%d' % lo
        mid = (lo + hi) // 2
        name = 'd%d.%d' % (lo, hi)
        parts.append('%s:\n  %%t%s = icmp slt i32 %%w, %d\n'
                     '  br i1 %%t%s, label %%%s, label %%%s\n' %
                     (name, name, mid, name, tree(lo, mid), tree(mid, hi)))
        return name

    tree(0, size)
    for k in range(size):
        if k % 2 == 0:
            value = '  %%v%d = zext i8 %%i%d to i32\n' % (k, k)
            test = 'icmp ult i8 %%i%d.n, 200' % k
        else:
            value = ('  %%j%d = add i8 %%i%d, 3\n'
                     '  %%v%d = sext i8 %%j%d to i32\n' % (k, k, k, k))
            test = 'icmp slt i8 %%i%d.n, %%b%d' % (k, k)
        parts.append(
            'p%(k)d:\n  %%b%(k)d = xor i8 %%nn, %(mask)d\n'
            '  br label %%h%(k)d\n'
            'h%(k)d:\n'
            '  %%i%(k)d = phi i8 [ 0, %%p%(k)d ], [ %%i%(k)d.n, %%h%(k)d ]\n'
            '  %%s%(k)d = phi i32 [ %%n, %%p%(k)d ], [ %%s%(k)d.n, %%h%(k)d ]\n'
            '%(value)s'
            '  %%s%(k)d.n = add i32 %%s%(k)d, %%v%(k)d\n'
            '  %%i%(k)d.n = add i8 %%i%(k)d, 1\n'
            '  %%c%(k)d = %(test)s\n'
            '  br i1 %%c%(k)d, label %%h%(k)d, label %%x%(k)d\n'
            'x%(k)d:\n'
            '  %%a%(k)d = phi i32 [ %%s%(k)d.n, %%h%(k)d ]\n'
            '  ret i32 %%a%(k)d\n' % dict(k=k, value=value, test=test,
                                          mask=k % 256))
    parts.append('}\n')
    return ''.join(parts)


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
