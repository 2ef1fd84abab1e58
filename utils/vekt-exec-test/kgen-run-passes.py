#!/usr/bin/env python3
"""kgen-run-passes: runs only the named optimiser passes of kgenvekt on one
module and prints the result as textual IR, for pass tests.

  kgen-run-passes [kgenvekt options] -pass-a -pass-b ... input.ll|input.bc

A textual input goes through kgen-as first. kgenvekt runs with none of its
own pipelines (-disable-all-velmor-passes) and writes the optimised module
(-opt-postdump), which kgen-dis prints on standard output. What kgenvekt's
code generation does with the module afterwards does not count: a pass test
may use any module.
"""
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 2 or sys.argv[-1].startswith('-'):
        sys.stderr.write(__doc__)
        return 2
    tools = os.path.dirname(os.path.abspath(__file__))
    options, source = sys.argv[1:-1], sys.argv[-1]
    work = tempfile.mkdtemp(prefix='kgen-run-passes.')
    try:
        bitcode = os.path.join(work, 'input.bc')
        if source.endswith('.bc'):
            shutil.copyfile(source, bitcode)
        elif subprocess.call([os.path.join(tools, 'kgen-as'), source, '-o',
                              bitcode]) != 0:
            return 1
        optimiser = subprocess.run(
            [os.path.join(tools, 'kgenvekt'), '-march=vekt',
             '-disable-all-velmor-passes'] + options +
            ['-f', '-opt-postdump', '-o', os.path.join(work, 'out.s'),
             bitcode], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if not os.path.exists(bitcode + '.opt'):
            sys.stderr.buffer.write(optimiser.stderr)
            return 1
        return subprocess.call([os.path.join(tools, 'kgen-dis'),
                                bitcode + '.opt', '-o', '-'])
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
