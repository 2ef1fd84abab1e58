#!/usr/bin/env python3
"""kgen-opt-oracle: checks the optimiser's semantics by running its output.

  kgen-opt-oracle [--levels default,size,speed] [--seeds 1-200] [X.c ...]

Each C program (or csmith program of a seed) is compiled for the host by
clang-14 at -O0 with optnone switched off; a module of the host (X.ll) is
taken as it is. That module, run by lli-14, is the reference. The module
then goes through kgen-as and only the optimiser of kgenvekt at each level
(-opt-postdump; kgenvekt's code generation of a host module does not
count), back through kgen-dis, and is run by lli-14 again: output and exit
status must equal the reference's. lli-14 knows nothing of the family
intrinsics, so their calls are renamed to functions this script defines
with the same meaning. A C program whose run converts an out-of-range
floating-point value to an integer (undefined behaviour, which csmith does
not guard against) is skipped. Disagreements print as

  DIFF <program> <level>: <what differed>

and the files stay in --work-dir for reduction. With --aacheck the
reference module goes through kgen-aacheck instead (LLVM 14's memory passes
acting on the flow-sensitive alias analysis's answers), whose output must
print the same; its "levels" are then aacheck (the analysis's defaults) and
aacheck-notype (its type test off, -fsaa-use-type=0).
"""
import argparse
import itertools
import multiprocessing
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vektexec  # noqa: E402

CLANG = 'clang-14'
LLI = 'lli-14'
HOST_FLAGS = ['-O0', '-Xclang', '-disable-O0-optnone', '-S', '-emit-llvm',
              '-w']
# csmith guards the integer operations of its programs but not conversions
# of floating-point values to integers, whose out-of-range results are
# undefined and differ from one optimisation to the next. A program that
# performs one is skipped: a native build that traps on them tells.
UB_CHECK_FLAGS = ['-O0', '-w', '-fsanitize=float-cast-overflow',
                  '-fno-sanitize-recover=float-cast-overflow']
LEVELS = ['nothing', 'default', 'size', 'speed']
# With --aacheck the "levels" are kgen-aacheck's option sets: the alias
# analysis's defaults, and its type test off.
AACHECK_LEVELS = {'aacheck': [], 'aacheck-notype': ['-fsaa-use-type=0']}


def min_max(predicate):
    return ('  %c = icmp {p} {t} %a, %b\n'
            '  %r = select i1 %c, {t} %a, {t} %b\n'
            '  ret {t} %r').replace('{p}', predicate)


# The family intrinsics the optimiser creates, as LLVM IR bodies over the
# parameters %a (and %b) of type {t}.
INTRINSIC_BODIES = {
    'smax': (2, min_max('sgt')),
    'umax': (2, min_max('ugt')),
    'smin': (2, min_max('slt')),
    'umin': (2, min_max('ult')),
    'abs': (1, '  %n = sub {t} 0, %a\n'
               '  %c = icmp slt {t} %a, 0\n'
               '  %r = select i1 %c, {t} %n, {t} %a\n'
               '  ret {t} %r'),
    'combine_blocker': (1, '  ret {t} %a'),
}
# A variable-length array of the 64-bit host has an i64 element count, which
# the dialect cannot carry: the count is narrowed to i32 first (the sizes of
# test programs fit).
WIDE_ALLOCA = re.compile(r'^(\s*)(%[-\w.$]+) = alloca (.*), i64 (%[-\w.$]+)(.*)$',
                         re.M)
FAMILY_INTRINSIC = re.compile(r'@llvm\.velmor\.([a-z_]+)\.(i8|i16|i32)\b')
UNKNOWN_INTRINSIC = re.compile(
    r'@llvm\.(velmor|vekt|orbo|kesh|zindu|pilo|fenn)\.[\w.]+')


def narrow_alloca_counts(text):
    count = itertools.count()

    def narrow(match):
        indent, name, allocated, size, rest = match.groups()
        narrowed = '%%oracle.count.%d' % next(count)
        return '%s%s = trunc i64 %s to i32\n%s%s = alloca %s, i32 %s%s' % (
            indent, narrowed, size, indent, name, allocated, narrowed, rest)
    return WIDE_ALLOCA.sub(narrow, text)


def runnable_by_lli(text):
    """TEXT with every family intrinsic replaced by a defined function;
    returns (text, None) or (None, error) for an intrinsic without a
    definition here."""
    used = set()

    def rename(match):
        if match.group(1) not in INTRINSIC_BODIES:
            return match.group(0)
        used.add((match.group(1), match.group(2)))
        return '@__oracle.%s.%s' % (match.group(1), match.group(2))

    def replaced_declaration(line):
        match = FAMILY_INTRINSIC.search(line)
        return (line.startswith('declare ') and match is not None and
                match.group(1) in INTRINSIC_BODIES)

    lines = [line for line in text.splitlines()
             if not replaced_declaration(line)]
    text = FAMILY_INTRINSIC.sub(rename, '\n'.join(lines))
    unknown = UNKNOWN_INTRINSIC.search(text)
    if unknown:
        return None, 'no definition of %s in the oracle' % unknown.group(0)
    for name, width in sorted(used):
        arity, body = INTRINSIC_BODIES[name]
        params = ', '.join('%s %%%s' % (width, p) for p in 'ab'[:arity])
        text += '\n\ndefine internal %s @__oracle.%s.%s(%s) {\n%s\n}\n' % (
            width, name, width, params, body.replace('{t}', width))
    return text + '\n', None


def lli_run(module, timeout):
    status, out, err = vektexec.run([LLI, module], timeout)
    if status is None:
        return vektexec.Outcome(error='timeout')
    if status < 0:
        return vektexec.Outcome(error='lli killed by signal %d' % -status)
    if err.startswith(b'LLVM ERROR') or b'lli-14:' in err:
        return vektexec.Outcome(error='lli: ' + vektexec.first_line(err))
    return vektexec.Outcome(status & 0xff, out)


def prepare(task):
    """The reference run and the bitcode of one program: a C file, or a
    module of the host already (X.ll), which may call family intrinsics."""
    source, args = task
    work = os.path.join(args.work_dir, os.path.basename(source))
    os.makedirs(work, exist_ok=True)
    module = os.path.join(work, 'host.ll')
    if source.endswith('.ll'):
        shutil.copyfile(source, module)
    else:
        checked = os.path.join(work, 'ub-check')
        status, _, err = vektexec.run([CLANG] + UB_CHECK_FLAGS + args.cflags +
                                      [source, '-o', checked, '-lm'], 120)
        if status == 0:
            status, _, err = vektexec.run([checked], args.timeout)
            if status is None:
                return source, vektexec.Outcome(error='timeout')
            if b'runtime error:' in err:
                return source, vektexec.Outcome(error='undefined behaviour')
        status, _, err = vektexec.run([CLANG] + HOST_FLAGS + args.cflags +
                                      [source, '-o', module], 120)
        error = vektexec.host_compile_error(status, err)
        if error:
            return source, vektexec.Outcome(error=error)
    with open(module) as f:
        runnable, error = runnable_by_lli(f.read())
    if error:
        return source, vektexec.Outcome(error=error)
    with open(os.path.join(work, 'reference.ll'), 'w') as f:
        f.write(runnable)
    reference = lli_run(os.path.join(work, 'reference.ll'), args.timeout)
    if reference.error:
        return source, reference
    with open(module) as f:
        text = narrow_alloca_counts(f.read())
    with open(os.path.join(work, 'narrowed.ll'), 'w') as f:
        f.write(text)
    status, _, err = vektexec.run([args.tools_kgen_as,
                                   os.path.join(work, 'narrowed.ll'), '-o',
                                   os.path.join(work, 'host.bc')], 120)
    if status != 0:
        return source, vektexec.Outcome(
            error='kgen-as failed: ' + vektexec.error_summary(err))
    return source, reference


DECLARATION = re.compile(r'^declare (?:[a-z_]+ )*(.+?) @([\w.$]+)\((.*)\)')
PARAMETER_ATTRIBUTE = re.compile(
    r' (?:noundef|nocapture|readonly|writeonly|readnone|signext|zeroext|'
    r'nonnull|noalias|returned|inreg|immarg|align \d+|'
    r'dereferenceable(?:_or_null)?\(\d+\))')


def declarations(text):
    """{name: (return type, [parameter types])} of the declarations in
    TEXT, attributes left out."""
    found = {}
    for line in text.splitlines():
        match = DECLARATION.match(line)
        if match:
            params = [PARAMETER_ATTRIBUTE.sub('', p).strip()
                      for p in split_parameters(match.group(3))]
            found[match.group(2)] = (match.group(1), params)
    return found


def split_parameters(text):
    """The comma-separated parameters of TEXT, commas inside brackets
    kept."""
    params, depth, start = [], 0, 0
    for i, c in enumerate(text):
        depth += c in '({[<'
        depth -= c in ')}]>'
        if c == ',' and depth == 0:
            params.append(text[start:i])
            start = i + 1
    if text.strip():
        params.append(text[start:])
    return params


def restore_library_returns(text, host_text):
    """The calling-convention adjustment gives a declared host-library
    function whose 8-byte result the family returns through memory (Orbo) a
    hidden result pointer, but the host library is not built that way. Each
    such declaration becomes a definition NAME.adjusted that calls the host
    function and stores its result; the uses are renamed to it."""
    host = declarations(host_text)
    for name, (ret, params) in declarations(text).items():
        if (ret != 'void' or not params or 'sret(' not in params[0] or
                name not in host):
            continue
        host_ret, host_params = host[name]
        args = [p.split(' sret(')[0] for p in params[:1]] + params[1:]
        if host_ret == 'void' or args[1:] != host_params:
            continue
        pattern = re.compile(r'^declare .*@%s\(.*$' % re.escape(name),
                             re.M)
        text = pattern.sub('', text, count=1)
        text = re.sub(r'@%s(?![\w.$])' % re.escape(name),
                      '@%s.adjusted' % name, text)
        formals = ', '.join('%s %%a%d' % (t, i) for i, t in enumerate(args))
        actuals = ', '.join('%s %%a%d' % (t, i)
                            for i, t in enumerate(args) if i)
        text += ('\ndefine internal void @%s.adjusted(%s) {\n'
                 '  %%r = call %s @%s(%s)\n'
                 '  store %s %%r, %s %%a0\n'
                 '  ret void\n}\n\ndeclare %s @%s(%s)\n' %
                 (name, formals, host_ret, name, actuals, host_ret, args[0],
                  host_ret, name, ', '.join(host_params)))
    return text


def alias_check_and_run(task):
    """Runs kgen-aacheck (LLVM 14's memory passes behind the flow-sensitive
    alias analysis) on the reference module and its output by lli-14."""
    source, level, args = task
    work = os.path.join(args.work_dir, os.path.basename(source))
    checked = os.path.join(work, level + '.ll')
    status, _, err = vektexec.run(
        [args.tools_kgen_aacheck] + AACHECK_LEVELS[level] +
        args.kgenvekt_flags +
        [os.path.join(work, 'reference.ll'), '-o', checked],
        args.opt_timeout)
    if status != 0:
        what = ('time-out' if status is None else
                vektexec.error_summary(err) or 'status %d' % status)
        return task[:2], vektexec.Outcome(error='kgen-aacheck failed: ' +
                                          what)
    return task[:2], lli_run(checked, args.timeout)


def optimise_and_run(task):
    source, level, args = task
    if args.aacheck:
        return alias_check_and_run(task)
    work = os.path.join(args.work_dir, os.path.basename(source))
    bitcode = os.path.join(work, level + '.bc')
    optimised = bitcode + '.opt'
    shutil.copyfile(os.path.join(work, 'host.bc'), bitcode)
    if os.path.exists(optimised):
        os.remove(optimised)
    status, _, err = vektexec.run(
        [args.tools_kgenvekt, '-march=vekt', '-optimize-level=' + level,
         '-adjust-cc-march=' + args.adjust_cc_march, '-printerrormessage',
         '-f', '-opt-postdump'] + args.kgenvekt_flags +
        ['-o', os.path.join(work, level + '.s'), bitcode], args.opt_timeout)
    if not os.path.exists(optimised):
        what = ('time-out' if status is None else
                vektexec.error_summary(err) or 'status %d' % status)
        return task[:2], vektexec.Outcome(error='optimiser failed: ' + what)
    text_file = os.path.join(work, level + '.opt.ll')
    status, text, err = vektexec.run([args.tools_kgen_dis, optimised, '-o',
                                      '-'], 120)
    if status != 0:
        return task[:2], vektexec.Outcome(
            error='kgen-dis failed: ' + vektexec.first_line(err))
    text, error = runnable_by_lli(text.decode('utf-8', 'replace'))
    if not error:
        with open(os.path.join(work, 'narrowed.ll')) as f:
            text = restore_library_returns(text, f.read())
    if error:
        return task[:2], vektexec.Outcome(error=error)
    with open(text_file, 'w') as f:
        f.write(text)
    return task[:2], lli_run(text_file, args.timeout)


def main():
    parser = argparse.ArgumentParser(
        description='Compare programs optimised by kgenvekt with the '
        'unoptimised programs, both run by lli-14 on the host.')
    parser.add_argument('sources', nargs='*', metavar='X.c|X.ll')
    parser.add_argument('--seeds', type=vektexec.parse_seeds, default=[],
                        help='csmith seeds, e.g. 1-200 or 3,17,20-25')
    parser.add_argument('--kinds', default=','.join(vektexec.CSMITH_KINDS),
                        help='csmith program kinds, from %s' %
                        ','.join(vektexec.CSMITH_KINDS))
    parser.add_argument('--levels', default='default,size,speed',
                        help='kgenvekt levels, from %s' % ','.join(LEVELS))
    parser.add_argument('-j', dest='jobs', type=int,
                        default=os.cpu_count() or 1)
    parser.add_argument('--tools', help='directory of kgen-as, kgenvekt and '
                        'kgen-dis (default: this script\'s directory)')
    parser.add_argument('--work-dir', help='keep the modules here (default: '
                        'a temporary directory)')
    parser.add_argument('--timeout', type=int, default=10,
                        help='seconds for each lli run; a program whose '
                        'reference run takes longer is skipped')
    parser.add_argument('--opt-timeout', type=int, default=300,
                        help='seconds for each kgenvekt run')
    parser.add_argument('--adjust-cc-march', default='vekt',
                        choices=['none', 'vekt', 'kesh', 'orbo'],
                        help='calling convention the optimiser adjusts the '
                        'host module to (default: vekt)')
    parser.add_argument('--kgenvekt-flag', dest='kgenvekt_flags',
                        action='append', default=[], metavar='FLAG',
                        help='one more option for kgenvekt, given as '
                        '--kgenvekt-flag=-process-denormal-as-nonzero; '
                        'repeatable')
    parser.add_argument('--aacheck', action='store_true',
                        help='run kgen-aacheck (LLVM 14\'s GVN, LICM, DSE '
                        'and MemCpyOpt behind the flow-sensitive alias '
                        'analysis) instead of kgenvekt\'s optimiser; '
                        '--kgenvekt-flag options go to kgen-aacheck and '
                        '--levels chooses from %s (default: both)' %
                        ','.join(AACHECK_LEVELS))
    parser.add_argument('-I', dest='includes', action='append', default=[])
    parser.add_argument('-D', dest='defines', action='append', default=[])
    args = parser.parse_args()
    if args.aacheck and args.levels == parser.get_default('levels'):
        args.levels = ','.join(AACHECK_LEVELS)
    args.levels = args.levels.split(',')
    args.kinds = args.kinds.split(',')
    for value, allowed in ((args.levels, list(AACHECK_LEVELS)
                            if args.aacheck else LEVELS),
                           (args.kinds, list(vektexec.CSMITH_KINDS))):
        for v in value:
            if v not in allowed:
                parser.error('unknown value %r (one of %s)' %
                             (v, ', '.join(allowed)))
    if not args.sources and not args.seeds:
        parser.error('no programs: give C files or --seeds')
    tools = args.tools or os.path.dirname(os.path.abspath(__file__))
    args.tools_kgen_as = os.path.join(tools, 'kgen-as')
    args.tools_kgenvekt = os.path.join(tools, 'kgenvekt')
    args.tools_kgen_dis = os.path.join(tools, 'kgen-dis')
    args.tools_kgen_aacheck = os.path.join(tools, 'kgen-aacheck')
    needed = [args.tools_kgen_as] + (
        [args.tools_kgen_aacheck] if args.aacheck else
        [args.tools_kgenvekt, args.tools_kgen_dis])
    missing = [p for p in needed if not os.access(p, os.X_OK)]
    if missing:
        parser.error('missing programs: %s' % ', '.join(missing))
    args.cflags = (['-I' + i for i in args.includes] +
                   ['-D' + d for d in args.defines])

    temporary = args.work_dir is None
    if temporary:
        args.work_dir = tempfile.mkdtemp(prefix='kgen-opt-oracle.')
    os.makedirs(args.work_dir, exist_ok=True)
    failed = False
    try:
        sources = [os.path.abspath(s) for s in args.sources]
        if args.seeds:
            directory = os.path.join(args.work_dir, 'programs')
            os.makedirs(directory, exist_ok=True)
            args.cflags.append('-I' + vektexec.CSMITH_INCLUDE)
            with multiprocessing.Pool(args.jobs) as pool:
                for path, error in pool.map(
                        vektexec.csmith_program,
                        [(seed, kind, directory) for seed in args.seeds
                         for kind in args.kinds]):
                    if error:
                        print('CSMITH ' + error)
                        failed = True
                    else:
                        sources.append(path)
        with multiprocessing.Pool(args.jobs) as pool:
            references = dict(pool.map(prepare, [(s, args) for s in sources]))
            skipped = undefined = 0
            for source in sources:
                error = references[source].error
                if error == 'timeout':
                    skipped += 1
                elif error == 'undefined behaviour':
                    undefined += 1
                elif error:
                    print('HOST %s: %s' % (os.path.basename(source), error))
                    failed = True
            runs = [(s, level, args) for s in sources
                    if not references[s].error for level in args.levels]
            results = dict(pool.map(optimise_and_run, runs))
        disagreements = 0
        for source, level, _ in runs:
            what = vektexec.difference(references[source],
                                       results[source, level])
            if what:
                disagreements += 1
                print('DIFF %s %s: %s' % (os.path.basename(source), level,
                                          what))
        print('kgen-opt-oracle: %d programs (%d skipped, %d with undefined '
              'behaviour), %d runs, %d disagreements' % (
                  len(sources), skipped, undefined, len(runs), disagreements))
        failed = failed or disagreements > 0
    finally:
        if temporary:
            shutil.rmtree(args.work_dir, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
