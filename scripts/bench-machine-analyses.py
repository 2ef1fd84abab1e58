#!/usr/bin/env python3
"""Benchmark, not a test: the def-use chains and a dependency-set sweep
(each instruction against the instructions before it in its block) against
LLVM 14's live intervals, on every function of a real code base (SQLite by
default) compiled for Vekt up to register coalescing.

kgen-analysis-bench times the three per function; each function's time is
the least of --repeat runs. The report gives the totals, the cost per
instruction by function size, and how each cost grows with function size
(the exponent of a least-squares fit of log time on log size; 1 is linear).

  bench-machine-analyses.py [CODEBASE] [-O 0|1|2|s] [--repeat N]
                            [--window N] [--keep FILE] [--reuse]"""
import argparse
import importlib.util
import math
import os
import subprocess
import sys
import types

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MEASURES = [('liveintervals_ns', 'LLVM 14 live intervals'),
            ('defuse_ns', 'def-use chains'),
            ('depsweep_ns', 'dependency-set sweep')]
BUCKETS = [0, 64, 256, 1024, 4096, 16384]


def load_real_code():
    path = os.path.join(ROOT, 'scripts', 'real-code', 'real-code.py')
    spec = importlib.util.spec_from_file_location('real_code', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def measure(tool, bitcode, window):
    """One run of the tool: {function: row}."""
    out = subprocess.run([tool, '-window', str(window), bitcode],
                         check=True, stdout=subprocess.PIPE,
                         universal_newlines=True).stdout.splitlines()
    header = out[0].split('\t')
    rows = {}
    for line in out[1:]:
        row = dict(zip(header, line.split('\t')))
        for key in header[1:]:
            row[key] = int(row[key])
        rows[row['function']] = row
    return rows


def slope(points):
    """Least-squares exponent of time over size."""
    xs = [math.log(s) for s, t in points]
    ys = [math.log(max(t, 1)) for s, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


def report(rows):
    total = {key: sum(r[key] for r in rows) for key, _ in MEASURES}
    print('%d functions, %d instructions, %d blocks' %
          (len(rows), sum(r['instructions'] for r in rows),
           sum(r['blocks'] for r in rows)))
    for key, name in MEASURES:
        print('  %-24s %10.1f ms' % (name, total[key] / 1e6))
    live = max(total['liveintervals_ns'], 1)
    print('  chains / live intervals: %.2f, sweep / live intervals: %.2f, '
          'both / live intervals: %.2f' %
          (total['defuse_ns'] / live, total['depsweep_ns'] / live,
           (total['defuse_ns'] + total['depsweep_ns']) / live))

    print('\nns per instruction by function size (instructions):')
    print('  %-14s %6s %14s %14s %14s' % ('size', 'funcs', 'live int.',
                                          'chains', 'sweep'))
    for low, high in zip(BUCKETS, BUCKETS[1:] + [None]):
        group = [r for r in rows if r['instructions'] >= low and
                 (high is None or r['instructions'] < high)]
        if not group:
            continue
        size = sum(r['instructions'] for r in group)
        label = '%d-%s' % (low, high - 1 if high else '')
        print('  %-14s %6d' % (label, len(group)) + ''.join(
            ' %14.1f' % (sum(r[key] for r in group) / size)
            for key, _ in MEASURES))

    big = [r for r in rows if r['instructions'] >= 32]
    if len(big) > 2:
        print('\ngrowth with function size (exponent, %d functions of 32 '
              'or more instructions):' % len(big))
        for key, name in MEASURES:
            print('  %-24s %.2f' % (name, slope(
                [(r['instructions'], r[key]) for r in big])))

    print('\nlargest functions:')
    for r in sorted(rows, key=lambda r: -r['instructions'])[:5]:
        print('  %-28s %6d instrs %5d blocks  live int. %8.2f ms  chains '
              '%8.2f ms  sweep %8.2f ms' %
              (r['function'][:28], r['instructions'], r['blocks'],
               r['liveintervals_ns'] / 1e6, r['defuse_ns'] / 1e6,
               r['depsweep_ns'] / 1e6))
    return [name for key, name in MEASURES[1:]
            if total[key] > total['liveintervals_ns']]


def main():
    real_code = load_real_code()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('codebase', nargs='?', default='sqlite',
                        choices=sorted(real_code.CODE_BASES))
    parser.add_argument('-O', dest='opt', default='2',
                        choices=['0', '1', '2', 's'],
                        help="clang's optimisation level")
    parser.add_argument('--repeat', type=int, default=3)
    parser.add_argument('--window', type=int, default=16)
    parser.add_argument('--cache', default=real_code.default_cache())
    parser.add_argument('--tools', default=os.path.join(ROOT, 'build', 'bin'))
    parser.add_argument('--keep', help='write the per-function rows here')
    parser.add_argument('--reuse', action='store_true',
                        help='take the Vekt inputs of an earlier run')
    args = parser.parse_args()

    try:
        src = real_code.fetch(os.path.abspath(args.cache), args.codebase)
    except real_code.Unavailable as e:
        print('bench-machine-analyses: skipped %s: %s' % (args.codebase, e))
        return 0
    out = os.path.join(os.path.abspath(args.cache), 'analyses',
                       args.codebase, 'O' + args.opt)
    os.makedirs(out, exist_ok=True)
    stems = [os.path.splitext(f)[0]
             for f in real_code.CODE_BASES[args.codebase].sources]
    bitcodes = [os.path.join(out, stem + '.bc') for stem in stems]
    if args.reuse and all(os.path.exists(bc) for bc in bitcodes):
        inputs = [(stem, None, bc, None, None)
                  for stem, bc in zip(stems, bitcodes)]
    else:
        inputs = real_code.vekt_inputs(types.SimpleNamespace(
            codebase=args.codebase, opt=args.opt, out=out, tools=args.tools,
            delete=None), src)
    if inputs is None:
        return 1

    tool = os.path.join(args.tools, 'kgen-analysis-bench')
    rows = {}
    for stem, _, bitcode, _, _ in inputs:
        for _ in range(args.repeat):
            for name, row in measure(tool, bitcode, args.window).items():
                key = stem + ':' + name
                if key not in rows:
                    rows[key] = row
                    continue
                for measure_key, _ in MEASURES:
                    rows[key][measure_key] = min(rows[key][measure_key],
                                                 row[measure_key])
    rows = list(rows.values())
    if args.keep:
        with open(args.keep, 'w') as f:
            keys = list(rows[0])
            f.write('\t'.join(keys) + '\n')
            for r in rows:
                f.write('\t'.join(str(r[k]) for k in keys) + '\n')
    over = report(rows)
    print('\n' + ('%s EXCEED live intervals' % ' and '.join(over) if over
                  else 'chains and sweep each within live intervals'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
