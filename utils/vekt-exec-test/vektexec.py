"""Building and running C programs for the Vekt execution tests.

A program is compiled twice: for the host reference with clang-14 as a
static 32-bit x86 program run under qemu-i386, and for Vekt with kgen-cc,
kgenvekt and the simulator kgen-vektsim. Both must print the same output and
exit with the same status. The host reference uses SSE for float and double
so that its arithmetic is rounded like Vekt's, not with x87 excess
precision."""
import argparse
import fnmatch
import hashlib
import multiprocessing
import os
import shutil
import signal
import subprocess
import tempfile

CLANG = 'clang-14'
QEMU = 'qemu-i386'
HOST_FLAGS = ['-m32', '-static', '-O1', '-msse2', '-mfpmath=sse', '-w']
HOST_LIBS = ['-lm']
# Host flags that trap (SIGILL) on a float-to-integer conversion whose value
# does not fit: C leaves its result undefined, and clang -O1 folds it to
# other values than the instruction gives at -O0, so no output is the right
# one. Random programs may contain such conversions.
CAST_CHECK_FLAGS = ['-fsanitize=float-cast-overflow',
                    '-fsanitize-undefined-trap-on-error']
UNDEFINED = 'undefined float-to-integer conversion'

# Assembly text that must never reach the output: call-frame and lifetime
# pseudos, and a 64-bit FPU move combined with an integer operation.
FORBIDDEN_IN_ASSEMBLY = ['ADJCALLSTACK', 'LIFETIME', 'and, MVFDR']

CSMITH = 'csmith'
CSMITH_INCLUDE = '/usr/include/csmith'
# csmith's options for each kind of random program.
CSMITH_KINDS = {'int': ['--no-argc'], 'float': ['--no-argc', '--float']}

# The simulator's exit statuses for its own failures.
SIM_STATUS = {240: 'unsupported instruction or directive',
              241: 'run-time fault',
              242: 'step budget exhausted',
              243: 'usage or input error'}

CLANG_LEVELS = ['0', '1', '2']
# kgenvekt's options of each variant. The instruction set version 1 is the
# default one.
VARIANTS = {
    'default': [],
    'lo': ['-mcpu=vektlo'],
    'soft-float': ['-soft-float'],
    'isa2': ['-vekt-instruction-set-architecture-version=2'],
    'isa3': ['-vekt-instruction-set-architecture-version=3'],
    'fpu64': ['-vekt-use-64bit-fpu'],
    'nodiv': ['-vekt-nouse-div-inst'],
    'case-table': ['-case=table'],
    'pic': ['-relocation-model=pic', '-pid=16'],
    'base-regs': ['-vekt-base-rom=R11', '-vekt-base-ram=R10'],
    'base-addr': ['-vekt-base-addr-reg=R13', '-vekt-base-addr-value=1000'],
    'smap': ['-smap'],
    'smap-base-addr': ['-smap', '-vekt-base-addr-reg=R13',
                       '-vekt-base-addr-value=1000'],
    'schedule': ['-prera-instruction-scheduling',
                 '-preemit-instruction-scheduling'],
    'schedule-isa2': ['-prera-instruction-scheduling',
                      '-preemit-instruction-scheduling',
                      '-vekt-instruction-set-architecture-version=2'],
    'schedule-isa3': ['-prera-instruction-scheduling',
                      '-preemit-instruction-scheduling',
                      '-vekt-instruction-set-architecture-version=3'],
    'schedule-isa3-fpu64': ['-prera-instruction-scheduling',
                            '-preemit-instruction-scheduling',
                            '-vekt-instruction-set-architecture-version=3',
                            '-vekt-use-64bit-fpu'],
}
# The simulator's start-up loads the base registers kgenvekt was told about.
BASE_REGISTER_OPTIONS = {'-vekt-base-rom=': '-rom-register=',
                         '-vekt-base-ram=': '-ram-register=',
                         '-vekt-base-addr-reg=': '-base-address-register='}


def sim_options(options):
    """The simulator options that match kgenvekt's OPTIONS."""
    result = []
    for option in options:
        for prefix, sim_prefix in BASE_REGISTER_OPTIONS.items():
            if option.startswith(prefix):
                result.append(sim_prefix + option[len(prefix) + 1:])
        if option.startswith('-vekt-base-addr-value='):
            result.append('-base-address-value=' +
                          option[len('-vekt-base-addr-value='):])
    return result

KGEN_LEVELS = ['nothing', 'default', 'size', 'speed']


class Tools:
    """The paths of the project's programs: by default the directory of
    this script (build/bin, where the build copies it). Without a simulator
    (compile only) SIM is None."""

    def __init__(self, directory, compile_only):
        directory = directory or os.path.dirname(os.path.abspath(__file__))
        self.kgen_cc = os.path.join(directory, 'kgen-cc')
        self.kgenvekt = os.path.join(directory, 'kgenvekt')
        self.sim = (None if compile_only else
                    os.path.join(directory, 'kgen-vektsim'))

    def missing(self):
        return [p for p in (self.kgen_cc, self.kgenvekt, self.sim)
                if p and not os.access(p, os.X_OK)]


class Outcome:
    """What a run printed and its exit status; ERROR is set when it could
    not be built or run at all."""

    def __init__(self, status=0, stdout=b'', error=None):
        self.status = status
        self.stdout = stdout
        self.error = error


def parse_seeds(text):
    """A seed list such as 1-500 or 3,17,20-25, for argparse."""
    seeds = []
    for part in text.split(','):
        first, _, last = part.partition('-')
        if not first.isdigit() or (last and not last.isdigit()):
            raise argparse.ArgumentTypeError('bad seed list: %r' % text)
        seeds += range(int(first), int(last or first) + 1)
    return seeds


def csmith_program(task):
    """Writes the csmith program of TASK, (seed, kind, directory), as
    seedN.c or seedN-<kind>.c; returns (path, None) or (None, error)."""
    seed, kind, directory = task
    # csmith runs in a scratch directory: the output path must not be
    # relative.
    directory = os.path.abspath(directory)
    name = 'seed%d%s.c' % (seed, '' if kind == 'int' else '-' + kind)
    path = os.path.join(directory, name)
    if not os.path.exists(path):
        # csmith writes platform.info into its working directory: each run
        # gets its own.
        scratch = tempfile.mkdtemp(dir=directory)
        result = subprocess.run([CSMITH] + CSMITH_KINDS[kind] +
                                ['--seed', str(seed), '-o', path + '.tmp'],
                                stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, cwd=scratch)
        shutil.rmtree(scratch, ignore_errors=True)
        if result.returncode != 0:
            return None, '%s: csmith failed: %s' % (
                name, first_line(result.stderr))
        os.replace(path + '.tmp', path)
    return path, None


def first_line(data):
    text = data.decode('utf-8', 'replace').strip()
    return text.splitlines()[0] if text else ''


def error_summary(data):
    """The line of a tool's error output that says what failed: the
    verifier's complaint with its function, or the first line."""
    lines = data.decode('utf-8', 'replace').splitlines()
    for number, line in enumerate(lines):
        if line.startswith('*** Bad machine code:'):
            function = next((l.split(':', 1)[1].strip() for l in
                             lines[number:number + 3]
                             if l.startswith('- function:')), '?')
            return 'verifier: %s in %s' % (line.strip('* '), function)
    for line in lines:
        if line.startswith('Internal error : '):
            return line.strip()
    for line in lines:
        if 'error' in line.lower():
            return line.strip()
    return first_line(data)


def run(command, timeout, stdin=None):
    """Runs COMMAND; returns (status, stdout, stderr), status None on
    time-out."""
    try:
        result = subprocess.run(command, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=timeout,
                                input=stdin)
    except subprocess.TimeoutExpired:
        return None, b'', b''
    return result.returncode, result.stdout, result.stderr


def source_key(source, cflags, host_flags):
    """A digest of the preprocessed source and the flags: the cache key of
    the host reference."""
    status, text, err = run([CLANG, '-m32', '-E', '-P'] + cflags + [source],
                            60)
    if status != 0:
        return None
    digest = hashlib.sha256(text)
    digest.update(repr(host_flags + cflags).encode())
    return digest.hexdigest()


def host_compile_error(status, err):
    """What went wrong with a host compile that ended with STATUS (None on
    time-out) and printed ERR, or None when it succeeded."""
    if status is None:
        return 'host compile timed out'
    if status != 0:
        return 'host compile failed: ' + first_line(err)
    return None


def host_reference(source, cflags, work, cache, timeout, check_casts):
    """Builds and runs the host reference of SOURCE, through the cache
    directory CACHE when given. Returns an Outcome; a time-out gives the
    error 'timeout'. With CHECK_CASTS, a float-to-integer conversion out of
    range gives the error UNDEFINED."""
    host_flags = HOST_FLAGS + (CAST_CHECK_FLAGS if check_casts else [])
    key = source_key(source, cflags, host_flags)
    if key is None:
        return Outcome(error='host preprocessing failed')
    cached = cache and os.path.join(cache, key)
    if cached and os.path.exists(cached + '.status'):
        with open(cached + '.status') as f:
            status = f.read().strip()
        if status in ('timeout', UNDEFINED):
            return Outcome(error=status)
        with open(cached + '.out', 'rb') as f:
            return Outcome(int(status), f.read())

    exe = os.path.join(work, 'host')
    status, _, err = run([CLANG] + host_flags + cflags +
                         [source, '-o', exe] + HOST_LIBS, 120)
    error = host_compile_error(status, err)
    if error:
        return Outcome(error=error)
    status, out, err = run([QEMU, exe], timeout)
    if status is None:
        outcome = Outcome(error='timeout')
    elif check_casts and status == -signal.SIGILL:
        outcome = Outcome(error=UNDEFINED)
    elif status < 0:
        return Outcome(error='host run killed by signal %d' % -status)
    else:
        outcome = Outcome(status & 0xff, out)
    if cached:
        os.makedirs(cache, exist_ok=True)
        if outcome.error is None:
            with open(cached + '.out.tmp', 'wb') as f:
                f.write(outcome.stdout)
            os.replace(cached + '.out.tmp', cached + '.out')
        with open(cached + '.status.tmp', 'w') as f:
            f.write(outcome.error or str(outcome.status))
        os.replace(cached + '.status.tmp', cached + '.status')
    return outcome


def compile_bitcode(tools, source, clang_level, cflags, output):
    """kgen-cc at CLANG_LEVEL; returns None or an error message."""
    status, _, err = run([tools.kgen_cc, '-O' + clang_level, '-w'] + cflags +
                         [source, '-o', output], 300)
    if status != 0:
        return 'kgen-cc failed: ' + (error_summary(err) if status else
                                     'time-out')
    return None


def vekt_run(tools, bitcode, level, options, assembly, max_steps, timeout):
    """kgenvekt at LEVEL with OPTIONS, then the simulator. Returns an
    Outcome."""
    command = [tools.kgenvekt, '-march=vekt', '-optimize-level=' + level,
               '-verify-machineinstrs', '-printerrormessage'] + options + ['-o', assembly, bitcode]
    status, _, err = run(command, 300)
    if status != 0:
        return Outcome(error='kgenvekt failed: ' +
                       (error_summary(err) if status else 'time-out'))
    with open(assembly, errors='replace') as f:
        text = f.read()
    for pseudo in FORBIDDEN_IN_ASSEMBLY:
        if pseudo in text:
            return Outcome(error='assembly contains ' + pseudo)
    if tools.sim is None:
        return Outcome()
    status, out, err = run([tools.sim, '--max-steps=%d' % max_steps] +
                           sim_options(options) + [assembly], timeout)
    if status is None:
        return Outcome(error='simulator time-out')
    if status in SIM_STATUS:
        return Outcome(error='simulator %d (%s): %s' %
                       (status, SIM_STATUS[status], first_line(err)))
    if status < 0:
        return Outcome(error='simulator killed by signal %d' % -status)
    return Outcome(status, out)


def difference(expected, actual):
    """None when ACTUAL agrees with EXPECTED, else what differs."""
    if actual.error:
        return actual.error
    if actual.stdout != expected.stdout:
        want = expected.stdout.split(b'\n')
        got = actual.stdout.split(b'\n')
        for number, (w, g) in enumerate(zip(want, got), 1):
            if w != g:
                return 'output line %d: expected %r, got %r' % (
                    number, w.decode('utf-8', 'replace'),
                    g.decode('utf-8', 'replace'))
        shorter = 'ends early' if len(got) < len(want) else 'goes on'
        return 'output %s at line %d' % (shorter, min(len(want), len(got)))
    if actual.status != expected.status:
        return 'exit status %d, expected %d' % (actual.status,
                                                 expected.status)
    return None


def add_common_options(parser, clang_levels, variants):
    parser.add_argument('--clang-levels', default=','.join(clang_levels),
                        help='clang levels, from %s' % ','.join(CLANG_LEVELS))
    parser.add_argument('--levels', default=','.join(KGEN_LEVELS),
                        help='kgenvekt levels, from %s' %
                        ','.join(KGEN_LEVELS))
    parser.add_argument('--variants', default=','.join(variants),
                        help='variants, from %s' % ','.join(VARIANTS))
    parser.add_argument('-j', dest='jobs', type=int,
                        default=os.cpu_count() or 1)
    parser.add_argument('--tools', help='directory of kgen-cc, kgenvekt and '
                        'kgen-vektsim (default: this script\'s directory)')
    parser.add_argument('--cache', help='directory that keeps the host '
                        'reference outputs between runs')
    parser.add_argument('--work-dir', help='keep the bitcode and assembly '
                        'here (default: a temporary directory)')
    parser.add_argument('--max-steps', type=int, default=2000000000,
                        help='step budget of each simulation')
    parser.add_argument('--timeout', type=int, default=120,
                        help='seconds for each program run')
    parser.add_argument('--compile-only', action='store_true',
                        help='only compile each program, with no host '
                        'reference and no simulation')
    parser.add_argument('-I', dest='includes', action='append', default=[])
    parser.add_argument('-D', dest='defines', action='append', default=[])


def check_common_options(parser, args):
    args.cflags = (['-I' + i for i in args.includes] +
                   ['-D' + d for d in args.defines])
    args.clang_levels = args.clang_levels.split(',')
    args.levels = args.levels.split(',')
    args.variants = args.variants.split(',')
    for value, allowed in ((args.clang_levels, CLANG_LEVELS),
                           (args.levels, KGEN_LEVELS),
                           (args.variants, list(VARIANTS))):
        for v in value:
            if v not in allowed:
                parser.error('unknown value %r (one of %s)' %
                             (v, ', '.join(allowed)))
    args.tools = Tools(args.tools, args.compile_only)
    missing = args.tools.missing()
    if missing:
        parser.error('missing programs: %s' % ', '.join(missing))


def name_of(source):
    return os.path.basename(source)


def known_failure(known_failures, program, clang_level, level, variant):
    for entry in known_failures:
        if all(fnmatch.fnmatchcase(value, pattern) for value, pattern in
               zip((program, clang_level, level, variant), entry[:4])):
            return entry
    return None


def prepare_task(task):
    """The host reference or the bitcode of one program."""
    what, source, clang_level, args = task
    work = os.path.join(args.work_dir, name_of(source))
    os.makedirs(work, exist_ok=True)
    if what == 'host':
        if args.compile_only:
            return task[:3], Outcome()
        return task[:3], host_reference(
            source, args.cflags, work, args.cache,
            getattr(args, 'host_timeout', args.timeout),
            getattr(args, 'skip_undefined', False))
    bitcode = os.path.join(work, 'O%s.bc' % clang_level)
    return task[:3], compile_bitcode(args.tools, source, clang_level,
                                     args.cflags, bitcode)


def run_task(task):
    source, clang_level, level, variant, args = task
    work = os.path.join(args.work_dir, name_of(source))
    assembly = os.path.join(work, 'O%s-%s-%s.s' % (clang_level, level,
                                                   variant))
    outcome = vekt_run(args.tools, os.path.join(work, 'O%s.bc' % clang_level),
                       level, VARIANTS[variant], assembly, args.max_steps,
                       args.timeout)
    return task[:4], outcome


def compare(sources, runs, known_failures, args, tool):
    """Builds the host references of SOURCES and performs RUNS, tuples of
    (source, clang level, kgenvekt level, variant), in a process pool.
    Prints each disagreement as one line and a summary; a program whose
    host run times out is skipped when args.skip_host_timeouts is set, and
    one with an undefined float-to-integer conversion when
    args.skip_undefined is set.
    Returns the exit status: 1 on any unexpected result."""
    temporary = args.work_dir is None
    if temporary:
        args.work_dir = tempfile.mkdtemp(prefix=tool + '.')
    failed = False
    try:
        with multiprocessing.Pool(args.jobs) as pool:
            prepared = [('host', s, None, args) for s in sources]
            prepared += [('bitcode', s, c, args) for s in sources
                         for c in sorted({r[1] for r in runs if r[0] == s})]
            references, bitcode_errors = {}, {}
            for key, result in pool.imap_unordered(prepare_task, prepared):
                what, source, clang_level = key
                if what == 'host':
                    references[source] = result
                elif result:
                    bitcode_errors[source, clang_level] = result
            skipped = 0
            for source in sources:
                error = references[source].error
                if error == 'timeout' and getattr(args, 'skip_host_timeouts',
                                                  False):
                    skipped += 1
                elif error == UNDEFINED:
                    print('SKIP %s: %s' % (name_of(source), error))
                    skipped += 1
                elif error:
                    print('HOST %s: %s' % (name_of(source), error))
                    failed = True
            runs = [r for r in runs if not references[r[0]].error]
            results = {}
            for run in runs:
                error = bitcode_errors.get(run[:2])
                if error:
                    results[run] = Outcome(error=error)
            pending = [r + (args,) for r in runs if r not in results]
            for key, outcome in pool.imap_unordered(run_task, pending):
                results[key] = outcome

        matched = set()
        counts = {'DIFF': 0, 'XFAIL': 0}
        for run in runs:
            source, clang_level, level, variant = run
            program = name_of(source)
            what = difference(references[source], results[run])
            if what is None:
                continue
            entry = known_failure(known_failures, program, clang_level, level,
                                  variant)
            if entry is not None:
                matched.add(entry)
            kind = 'XFAIL' if entry else 'DIFF'
            counts[kind] += 1
            print('%s %s -O%s %s %s: %s' % (kind, program, clang_level, level,
                                           variant, what))
        fixed = 0
        for entry in known_failures:
            covered = any(known_failure(known_failures, name_of(r[0]),
                                        *r[1:]) == entry for r in runs)
            if covered and entry not in matched:
                print('XPASS %s -O%s %s %s: no longer fails (%s)' % entry)
                fixed += 1
        print('%s: %d programs (%d skipped), %d runs, %d disagreements, '
              '%d known failures, %d known failures fixed' %
              (tool, len(sources), skipped, len(runs), counts['DIFF'],
               counts['XFAIL'], fixed))
        failed = failed or counts['DIFF'] > 0 or fixed > 0
    finally:
        if temporary:
            shutil.rmtree(args.work_dir, ignore_errors=True)
    return 1 if failed else 0
