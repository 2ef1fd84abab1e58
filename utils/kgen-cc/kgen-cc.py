#!/usr/bin/env python3
"""kgen-cc: compiles C source to dialect bitcode for the Vekt back end.

A test tool. clang-14 compiles the C source for 32-bit x86 Linux (the host's
headers and C library, with the type sizes and structure layouts of Vekt),
the textual IR is rewritten into the form kgen-as accepts for Vekt, and
kgen-as writes the bitcode:
  - the Vekt data layout, no triple, no source file name;
  - no attribute groups, metadata or module flags;
  - every defined global gets a section: constants in C, zero-initialised
    data in B, other data in D;
  - atomic loads and stores become plain ones (the dialect has no atomics;
    the programs compiled here are single-threaded);
  - the scope declarations of inlined restrict pointers are dropped.

  kgen-cc [-O0|-O1|-O2|-Os|-Oz] [-D...] [-I...] [-w] [-S] X.c -o OUT

With -S the rewritten textual IR is written instead of bitcode."""
import argparse
import os
import re
import subprocess
import sys

DATA_LAYOUT = ('e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-'
               'f32:32:32-f64:32:32-n32')
CLANG = 'clang-14'
CLANG_FLAGS = ['-m32', '-S', '-emit-llvm', '-fno-unwind-tables',
               '-fno-asynchronous-unwind-tables', '-fno-stack-protector',
               '-U_FORTIFY_SOURCE', '-D_FORTIFY_SOURCE=0',
               # The host C library's headers stand in for Vekt's: keep their
               # inline versions (putchar as putc on stdout) out of the IR,
               # so programs call the library functions themselves.
               '-D__NO_INLINE__']

GLOBAL_DEF = re.compile(r'^@[^=]+=.*\b(global|constant)\b')
# Scope declarations of inlined restrict pointers name metadata, which is
# removed; without it they are hints that mean nothing.
NOALIAS_SCOPE_DECL = re.compile(r'^\s*(call|declare) void '
                                r'@llvm\.experimental\.noalias\.scope\.decl\(')
ATOMIC_LOAD = re.compile(r'\bload atomic( volatile)? (.*?) (unordered|monotonic|'
                         r'acquire|seq_cst), align')
ATOMIC_STORE = re.compile(r'\bstore atomic( volatile)? (.*?) (unordered|monotonic|'
                          r'release|seq_cst), align')


# A global whose whole initialiser is zero: "zeroinitializer" as the last
# thing before the alignment (a zero element inside an aggregate is followed
# by "]" or "}"), or a scalar zero.
ZERO_GLOBAL = re.compile(r' zeroinitializer, align \d+$|\bglobal \S+ 0,')


def section_of(line):
    """The section of a global definition: constants in C, globals that
    are entirely zero in B (uninitialised data, which holds no initialiser),
    all others in D."""
    definition = line.split('=', 1)[1]
    if re.search(r'\bconstant\b', definition):
        return 'C,L,C,4'
    if ZERO_GLOBAL.search(line):
        return 'B,L,B,4'
    return 'D,L,D,4'


def prepare(text):
    """Rewrites clang's i386 textual IR into kgen-as input for Vekt."""
    out = []
    for line in text.splitlines():
        if line.startswith('target datalayout'):
            line = 'target datalayout = "%s"' % DATA_LAYOUT
        elif line.startswith(('target triple', 'source_filename',
                              'attributes #', '!')):
            continue
        elif NOALIAS_SCOPE_DECL.search(line):
            continue
        elif GLOBAL_DEF.match(line) and ' external ' not in line:
            line = re.sub(r', align (\d+)$',
                          r', section "%s", align \1' % section_of(line), line)
        line = re.sub(r' #\d+', '', line)
        line = re.sub(r', ![\w.]+ !\d+', '', line)
        line = ATOMIC_LOAD.sub(lambda m: 'load%s %s, align' % (m.group(1) or '',
                                                            m.group(2)), line)
        line = ATOMIC_STORE.sub(lambda m: 'store%s %s, align' % (m.group(1) or '',
                                                              m.group(2)), line)
        out.append(line)
    return '\n'.join(out) + '\n'


def main():
    parser = argparse.ArgumentParser(
        description='Compile C to dialect bitcode for the Vekt back end.')
    parser.add_argument('source')
    parser.add_argument('-o', dest='output', required=True,
                        help="output file ('-' for standard output)")
    parser.add_argument('-S', dest='textual', action='store_true',
                        help='write the rewritten textual IR, not bitcode')
    parser.add_argument('-O', dest='opt', default='0',
                        choices=['0', '1', '2', '3', 's', 'z'])
    parser.add_argument('-D', dest='defines', action='append', default=[])
    parser.add_argument('-I', dest='includes', action='append', default=[])
    parser.add_argument('-w', dest='no_warnings', action='store_true')
    args = parser.parse_args()

    command = [CLANG] + CLANG_FLAGS + ['-O' + args.opt]
    command += ['-D' + d for d in args.defines]
    command += ['-I' + i for i in args.includes]
    if args.no_warnings:
        command.append('-w')
    command += [args.source, '-o', '-']
    clang = subprocess.run(command, stdout=subprocess.PIPE)
    if clang.returncode != 0:
        sys.exit('kgen-cc: clang-14 failed on %s' % args.source)
    text = prepare(clang.stdout.decode())

    if args.textual:
        if args.output == '-':
            sys.stdout.write(text)
            return
        with open(args.output, 'w') as f:
            f.write(text)
        return
    kgen_as = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                           'kgen-as')
    result = subprocess.run([kgen_as, '-', '-o', args.output],
                            input=text.encode())
    sys.exit(result.returncode)


if __name__ == '__main__':
    main()
