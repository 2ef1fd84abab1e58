"""Writes a function whose entry block of N instructions branches to a block
of 600 instructions (terminators counted), for the size limit of simplifycfg.
"""
import sys


def chain(prefix, start, count):
    lines = []
    prev = start
    for i in range(count):
        lines.append('  %%%s%d = add i32 %s, 1' % (prefix, i, prev))
        prev = '%%%s%d' % (prefix, i)
    return lines, prev


def main():
    entry = int(sys.argv[1])
    head, last = chain('a', '%x', entry - 1)
    body, result = chain('b', last, 599)
    print('define i32 @f(i32 %x) {')
    print('entry:')
    print('\n'.join(head))
    print('  br label %body')
    print('body:')
    print('\n'.join(body))
    print('  ret i32 %s' % result)
    print('}')


main()
