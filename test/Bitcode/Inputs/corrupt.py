#!/usr/bin/env python3
"""Feeds damaged copies of good dialect files to kgen-dis.

Every copy must end in message 33302 (exit 3) or an internal error (exit 6);
a bit-flipped or record-changed copy may also still be a valid module (exit
0). A signal, any other exit code or a run longer than the hang limit is a
failure. Usage: corrupt.py WORKDIR COUNT FILE.bc...
"""
import os
import random
import subprocess
import sys

HANG_LIMIT = 60  # seconds; a guard against endless loops, not a speed test


def run(path, allowed, what, failures):
    before = len(failures)
    check(path, allowed, what, failures)
    if len(failures) != before:
        # Keep the input that failed for a closer look.
        kept = "%s.fail%d" % (path, len(failures))
        os.replace(path, kept)
        failures[-1] += "\n  input kept as " + kept


def check(path, allowed, what, failures):
    try:
        proc = subprocess.run(["kgen-dis", path, "-o", os.devnull],
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=HANG_LIMIT)
    except subprocess.TimeoutExpired:
        failures.append("%s: hang" % what)
        return
    if proc.returncode not in allowed:
        failures.append("%s: exit %d\n%s" % (what, proc.returncode,
                                             proc.stderr.decode(errors="replace")[-400:]))
    elif proc.returncode != 0 and b"33302" not in proc.stderr and \
            b"30001" not in proc.stderr:
        failures.append("%s: no 33302 or 30001 message" % what)


def main():
    work, count, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    os.makedirs(work, exist_ok=True)
    rng = random.Random(1)
    failures = []
    runs = 0
    for src in files:
        data = open(src, "rb").read()
        base = os.path.join(work, os.path.basename(src))
        # Truncations at word boundaries and elsewhere: never a valid module.
        cuts = sorted(set([4, 8, len(data) // 2, len(data) - 4] +
                          [rng.randrange(4, len(data)) for _ in range(count)]))
        for cut in cuts:
            path = base + ".cut"
            open(path, "wb").write(data[:cut])
            run(path, (3,), "%s cut at %d" % (src, cut), failures)
            runs += 1
        # Bit flips after the signature.
        for i in range(count):
            buf = bytearray(data)
            for _ in range(rng.randrange(1, 4)):
                pos = rng.randrange(4, len(buf))
                buf[pos] ^= 1 << rng.randrange(8)
            path = base + ".flip"
            open(path, "wb").write(bytes(buf))
            run(path, (0, 3, 6), "%s flip %d" % (src, i), failures)
            runs += 1
        # Records changed by the mutator.
        for seed in range(1, count + 1):
            path = base + ".mut"
            subprocess.run(["kgen-bcmutate", src, "-o", path,
                            "-random-seed=%d" % seed,
                            "-random-count=%d" % (1 + seed % 3)], check=True)
            run(path, (0, 3, 6), "%s mutation seed %d" % (src, seed), failures)
            runs += 1
    for failure in failures:
        print("FAIL:", failure)
    print("%d passed, %d failed" % (runs - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
