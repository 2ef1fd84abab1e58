"""What the optimiser-pass benchmarks share: running kgenvekt with
-time-passes, reading pass times from its report, timing a pass over
generated modules of growing size, and the command line (a real code base,
clang's level, the sizes, the cache and the tools)."""
import argparse
import importlib.util
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
_spec = importlib.util.spec_from_file_location(
    'real_code', os.path.join(ROOT, 'scripts', 'real-code', 'real-code.py'))
real_code = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(real_code)

PROGRAM = os.path.splitext(os.path.basename(sys.argv[0]))[0]


def pass_seconds(stderr, matches):
    """Sums the user+system times of the -time-passes rows whose pass name
    MATCHES accepts (later instances of a pass carry "#2", ...). Wall time
    would measure the load of the machine as much as the pass."""
    total = 0.0
    for line in stderr.splitlines():
        m = re.match(r'^\s*((?:[\d.]+ \(\s*[\d.]+%\)\s+)+)(.*?)(?: #\d+)?\s*$',
                     line)
        if not m or not matches(m.group(2)):
            continue
        columns = re.findall(r'([\d.]+) \(', m.group(1))
        total += float(columns[2] if len(columns) == 4 else columns[-1])
    return total


def pass_times(stderr, names):
    """The seconds of each pass of NAMES."""
    return {name: pass_seconds(stderr, lambda n, name=name: n == name)
            for name in names}


def instruction_lines(asm):
    """Lines of the assembly that hold an instruction, not a directive or
    label."""
    with open(asm) as f:
        return sum(1 for line in f
                   if re.match(r'^\s+[A-Z][A-Z0-9.]*\b', line) and
                   not line.lstrip().startswith('.'))


def print_instruction_lines(args, stem, bc, asm, settings):
    """Prints the instruction lines of BC's assembly at the levels nothing,
    size and speed, one row for each (name, options) of SETTINGS."""
    print('%-10s %-16s %10s %10s %10s' % ('', 'instruction lines',
                                          'nothing', 'size', 'speed'))
    for name, options in settings:
        counts = []
        for level in ('nothing', 'size', 'speed'):
            kgenvekt(args.tools, bc, asm, '-optimize-level=' + level,
                     *options)
            counts.append(instruction_lines(asm))
        print('%-10s %-16s %10d %10d %10d' % ((stem, name) + tuple(counts)))


def no_lines_argument(parser):
    parser.add_argument('--no-lines', action='store_true',
                        help='leave out the instruction lines')


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, universal_newlines=True)
    if result.returncode != 0:
        sys.exit('%s: failed: %s\n%s' %
                 (PROGRAM, ' '.join(command), result.stderr[-2000:]))
    return result


def kgenvekt(tools, bc, out, *options):
    """Compiles BC for Vekt with -time-passes; returns the report."""
    return run([os.path.join(tools, 'kgenvekt'), '-march=vekt',
                '-time-passes', '-o', out] + list(options) + [bc]).stderr


def growth(args, unit, generate, seconds):
    """Times a pass on generated modules of each size of --sizes:
    GENERATE(size) gives the textual IR, SECONDS(bc, out_dir) the pass's
    time on its bitcode. Prints the time and the time per UNIT."""
    out = os.path.join(args.cache, PROGRAM, 'generated')
    os.makedirs(out, exist_ok=True)
    print()
    print('%-10s %12s %16s' % (unit + 's', 'seconds', 'per %s us' % unit))
    for size in [int(s) for s in args.sizes.split(',')]:
        ll = os.path.join(out, 'gen%d.ll' % size)
        bc = os.path.join(out, 'gen%d.bc' % size)
        with open(ll, 'w') as f:
            f.write(generate(size))
        run([os.path.join(args.tools, 'kgen-as'), ll, '-o', bc])
        time = seconds(bc, out)
        print('%-10d %12.4f %16.2f' % (size, time, time / size * 1e6))


def main(doc, bench_codebase, bench_growth, opt, sizes, add_arguments=None):
    """Parses the command line, measures the real code base with
    BENCH_CODEBASE(args, src) when it can be had, then the growth with
    BENCH_GROWTH(args). OPT and SIZES are the defaults of -O and --sizes."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument('codebase', nargs='?', default='sqlite',
                        choices=sorted(real_code.CODE_BASES))
    parser.add_argument('-O', dest='opt', default=opt, choices=['0', '2'])
    parser.add_argument('--sizes', default=sizes)
    parser.add_argument('--cache', default=real_code.default_cache())
    parser.add_argument('--tools', default=os.path.join(ROOT, 'build', 'bin'))
    if add_arguments:
        add_arguments(parser)
    args = parser.parse_args()
    try:
        src = real_code.fetch(args.cache, args.codebase)
    except real_code.Unavailable as e:
        print('%s: skipped %s: %s' % (PROGRAM, args.codebase, e))
        src = None
    status = bench_codebase(args, src) if src else 0
    bench_growth(args)
    return status


def codebase_inputs(args, src):
    """The Vekt inputs of the real code base (see real-code.py), with
    args.out set to this benchmark's folder for it; None when they could not
    be made."""
    args.out = os.path.join(args.cache, PROGRAM, args.codebase)
    os.makedirs(args.out, exist_ok=True)
    return real_code.vekt_inputs(args, src)


def pass_table_inputs(args, src, width=28):
    """The inputs of codebase_inputs, after the head of a table of pass times
    whose pass column is WIDTH wide; None when they could not be made."""
    inputs = codebase_inputs(args, src)
    if inputs is not None:
        print()
        print('%-10s %-*s %10s' % ('', width, 'pass', 'cpu s'))
    return inputs
