#!/usr/bin/env python3
"""Runs a table of changed records against the reader.

Each line "ROW: BLOCK CODE NTH REASON | MUTATOR-OPTIONS" of TABLE changes
the NTH record (from 0) of code CODE in block BLOCK of GOOD.bc with
kgen-bcmutate and the options; reading the result with kgen-dis must end
with exit code 3, message 33302 and the reason REASON.
Usage: record-table.py WORKDIR GOOD.bc TABLE
"""
import os
import subprocess
import sys


def main():
    work, good, table = sys.argv[1:4]
    rows = failures = 0
    for line in open(table):
        if not line.startswith("ROW:"):
            continue
        fields, _, options = line[len("ROW:"):].partition("|")
        block, code, nth, reason = fields.split(None, 3)
        reason = reason.strip()
        case = os.path.join(work, "row%d.bc" % rows)
        rows += 1
        subprocess.run(["kgen-bcmutate", good, "-o", case, "-block=" + block,
                        "-code=" + code, "-nth=" + nth] + options.split(),
                       check=True)
        proc = subprocess.run(["kgen-dis", "-print-reason-of-bitcode-error",
                               case, "-o", os.devnull],
                              stderr=subprocess.PIPE)
        err = proc.stderr.decode(errors="replace")
        if (proc.returncode != 3 or "Reason : %s\n" % reason not in err or
                "F0533302:" not in err):
            failures += 1
            print("FAIL: code %s #%s %s: expected '%s', got exit %d:\n%s" %
                  (code, nth, options.strip(), reason, proc.returncode,
                   err.strip()))
    print("%d rows, %d failed" % (rows, failures))


if __name__ == "__main__":
    main()
