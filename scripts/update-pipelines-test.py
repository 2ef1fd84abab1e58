#!/usr/bin/env python3
"""Rewrites the check lines of test/Optimizer/pipelines.ll from what
kgenvekt prints now.

The test runs kgenvekt with -debug-pass=Structure at the four levels and
checks the optimiser's listing (the first "Pass Arguments:" block) of each:
O0 for nothing, O1 for default, O23 for size and speed, with the lines that
only level speed runs as O3-NEXT. Run it after a change to the pass order,
then read the diff: every changed line should be one the change meant.

Usage: scripts/update-pipelines-test.py [--bin build/bin] [TEST]
"""
import argparse
import difflib
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = ('nothing', 'default', 'size', 'speed')
TAIL = '{{END|Pass Arguments:.*}}'


def optimiser_listing(tools, bc, level):
    """The lines after the first "Pass Arguments:" up to the next one."""
    run = subprocess.run(
        [os.path.join(tools, 'kgenvekt'), '-march=vekt', '-o', os.devnull, bc,
         '-optimize-level=' + level, '-debug-pass=Structure'],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit('kgenvekt failed at level %s:\n%s' % (level, run.stderr))
    lines = run.stderr.splitlines()
    starts = [i for i, l in enumerate(lines) if l.startswith('Pass Arguments:')]
    if not starts:
        sys.exit('no pass listing at level %s' % level)
    end = starts[1] if len(starts) > 1 else len(lines)
    return lines[starts[0] + 1:end]


def block(prefix, lines, extra=None):
    """Check lines for one listing; EXTRA maps line indices to the prefix
    of lines only the deeper level has."""
    out = ['; %s: Pass Arguments: {{.*}}' % prefix]
    for i, line in enumerate(lines):
        out.append('; %s-NEXT: %s' % ((extra or {}).get(i, prefix), line))
    out.append('; %s-NEXT: %s' % (prefix, TAIL))
    return out


def speed_only(size, speed):
    """Indices of SPEED's lines that SIZE lacks; anything else in which the
    two differ cannot be written with one O23 block."""
    extra = {}
    matcher = difflib.SequenceMatcher(a=size, b=speed, autojunk=False)
    for tag, _, _, j1, j2 in matcher.get_opcodes():
        if tag == 'equal':
            continue
        if tag != 'insert':
            sys.exit('levels size and speed differ by more than added lines')
        for j in range(j1, j2):
            extra[j] = 'O3'
    return extra


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--bin', default=os.path.join(ROOT, 'build', 'bin'))
    parser.add_argument('test', nargs='?', default=os.path.join(
        ROOT, 'test', 'Optimizer', 'pipelines.ll'))
    args = parser.parse_args()

    with open(args.test) as f:
        text = f.read().splitlines()
    first = next(i for i, l in enumerate(text) if l.startswith('; O0:'))
    body = text[:first]
    with tempfile.TemporaryDirectory() as tmp:
        bc = os.path.join(tmp, 'm.bc')
        subprocess.run([os.path.join(args.bin, 'kgen-as'), args.test, '-o', bc],
                       check=True)
        listings = {lv: optimiser_listing(args.bin, bc, lv) for lv in LEVELS}
    checks = (block('O0', listings['nothing']) + [''] +
              block('O1', listings['default']) + [''] +
              block('O23', listings['speed'],
                    speed_only(listings['size'], listings['speed'])))
    with open(args.test, 'w') as f:
        f.write('\n'.join(body + checks) + '\n')


if __name__ == '__main__':
    main()
