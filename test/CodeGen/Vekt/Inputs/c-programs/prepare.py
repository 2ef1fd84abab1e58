#!/usr/bin/env python3
"""Turns clang's i386 IR into input for the Vekt back end: the Vekt data
layout, no triple, no attribute groups or metadata, and a section string on
every global (constants in C, zero-initialised data in B, other data in D).

The .ll files beside this script were made with
  clang-14 -S -emit-llvm --target=i386-unknown-elf -O<n> -o - X.c \\
    | python3 prepare.py > X-O<n>.ll
for n in 0, 1 and 2."""
import re
import sys

DATA_LAYOUT = ('e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-'
               'f32:32:32-f64:32:32-n32')


def section_of(line):
    definition = line.split('=', 1)[1]
    if re.search(r'\bconstant\b', definition):
        return 'C,L,C,4'
    if 'zeroinitializer' in definition:
        return 'B,L,B,4'
    return 'D,L,D,4'


def prepare(text):
    out = []
    for line in text.splitlines():
        if line.startswith('target datalayout'):
            line = 'target datalayout = "%s"' % DATA_LAYOUT
        elif line.startswith(('target triple', 'source_filename',
                              'attributes #', '!')):
            continue
        elif line.startswith('@') and re.search(r'\b(global|constant)\b',
                                                line):
            line = re.sub(r', align (\d+)$',
                          r', section "%s", align \1' % section_of(line),
                          line)
        line = re.sub(r' #\d+', '', line)
        line = re.sub(r', ![\w.]+ !\d+', '', line)
        out.append(line)
    return '\n'.join(out) + '\n'


if __name__ == '__main__':
    sys.stdout.write(prepare(sys.stdin.read()))
