"""Checks that every function symbol of a debug-information file has the
number of instructions the assembly file prints for the function as its
size, and the number printed before it in its section as its value.
Directives are upper case; ".swmov" is an instruction."""
import re
import subprocess
import sys

asm, elf = sys.argv[1], sys.argv[2]
lines = open(asm).read().split('\n')
counts, starts = {}, {}
section, fn, pos = None, None, {}
for i, line in enumerate(lines):
    if line.startswith('\t\t.SECTION'):
        section, fn = line.split('\t')[3].split(',')[0], None
        pos.setdefault(section, 0)
    elif re.match(r'^[^\t;].*:$', line) and i + 1 < len(lines) \
            and lines[i + 1].startswith('\t\t.STACK'):
        fn = line[:-1]
        counts[fn], starts[fn] = 0, pos[section]
    elif fn and line.startswith('\t\t') and not re.match(r'\t\t\.[A-Z_]', line):
        counts[fn] += 1
        pos[section] += 1

out = subprocess.run(['llvm-readelf', '-s', elf], check=True,
                     capture_output=True, text=True).stdout
seen = 0
for row in out.split('\n'):
    f = row.split()
    if len(f) == 8 and f[3] == 'FUNC':
        name, value, size = f[7], int(f[1], 16), int(f[2])
        if (value, size) != (starts.get(name), counts.get(name)):
            sys.exit('%s: value %d size %d, printed at %s with %s instructions'
                     % (name, value, size, starts.get(name), counts.get(name)))
        seen += 1
if seen != len(counts):
    sys.exit('%d function symbols for %d functions' % (seen, len(counts)))
