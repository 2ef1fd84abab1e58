#!/usr/bin/env python3
"""Sweeps random IR from llvm-stress through kgen-as, kgen-dis and kgenvekt.

For every seed and size, llvm-stress writes a module, which gets the Vekt
data layout and goes through:

  kgen-as   written, or refused with an internal error and no output file;
  kgen-dis  every written file reads back;
  kgenvekt  -march=vekt at every -optimize-level: compiles, or stops with a
            numbered message ("Cannot yet select" for an unsupported vector
            operation, or another internal error, which is listed).

A signal, "LLVM ERROR", a sanitizer report, a hang, a written file that does
not read back and an output file left behind by a refusal are failures; the
exit status is 1 when there is any.

Usage: random-ir.py [options] SEED... (a seed may be a range: 1-300)
"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

VEKT_LAYOUT = ("e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-"
               "f32:32:32-f64:32:32-n32")
LEVELS = ("nothing", "default", "size", "speed")
HANG_LIMIT = 300  # seconds; a guard against endless loops, not a speed test
CRASH_MARKS = ("LLVM ERROR", "Sanitizer", "runtime error:",
               "PLEASE submit a bug report", "Stack dump:")


def parse_seeds(args):
    seeds = []
    for arg in args:
        low, _, high = arg.partition("-")
        seeds.extend(range(int(low), int(high or low) + 1))
    return seeds


def find_tool(names, directory):
    for name in names:
        if directory and os.path.exists(os.path.join(directory, name)):
            return os.path.join(directory, name)
        path = shutil.which(name)
        if path:
            return path
    sys.exit("random-ir.py: cannot find " + " or ".join(names))


def run(cmd):
    """Runs cmd; returns (exit code or None for a hang, stderr text)."""
    try:
        proc = subprocess.run(cmd, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=HANG_LIMIT)
    except subprocess.TimeoutExpired:
        return None, ""
    return proc.returncode, proc.stderr.decode(errors="replace")


def crash(code, err):
    """The reason a run counts as a crash, or None."""
    if code is None:
        return "hang"
    if code < 0:
        return "signal %d" % -code
    for mark in CRASH_MARKS:
        if mark in err:
            return mark
    return None


def internal_error(err):
    """The text of the internal error reported in err, or None."""
    match = re.search(r"^Internal error : (.*)$", err, re.M)
    return match.group(1).strip() if match else None


def with_layout(text):
    """The module text with the Vekt data layout in place of its own."""
    lines = [l for l in text.splitlines()
             if not l.startswith("target datalayout")]
    at = 0
    while at < len(lines) and (lines[at].startswith(";") or
                               lines[at].startswith("source_filename")):
        at += 1
    lines.insert(at, 'target datalayout = "%s"' % VEKT_LAYOUT)
    return "\n".join(lines) + "\n"


def sweep_one(tools, work, seed, size, levels):
    """Runs one module; returns a list of (category, detail) outcomes."""
    base = os.path.join(work, "s%d-n%d" % (seed, size))
    ll, bc = base + ".ll", base + ".bc"
    proc = subprocess.run([tools["stress"], "-seed=%d" % seed,
                           "-size=%d" % size, "-o", "-"],
                          stdout=subprocess.PIPE, check=True)
    with open(ll, "w") as f:
        f.write(with_layout(proc.stdout.decode()))
    if os.path.exists(bc):
        os.remove(bc)

    code, err = run([tools["as"], "-printerrormessage", ll, "-o", bc])
    why = crash(code, err)
    if why:
        return [("FAIL", "kgen-as %s: %s" % (why, ll))]
    if code != 0:
        if os.path.exists(bc):
            return [("FAIL", "kgen-as left %s behind" % bc)]
        reason = internal_error(err) or err.strip().splitlines()[-1]
        return [("refused", reason)]

    code, err = run([tools["dis"], "-print-reason-of-bitcode-error", bc,
                     "-o", base + ".dis.ll"])
    why = crash(code, err) or (code != 0 and "cannot read it back")
    if why:
        return [("FAIL", "kgen-dis %s: %s\n%s" % (why, bc, err[-400:]))]

    outcomes = [("written", "")]
    for level in levels:
        code, err = run([tools["vekt"], "-march=vekt", "-printerrormessage",
                         "-optimize-level=" + level, "-o",
                         "%s.%s.s" % (base, level), bc])
        why = crash(code, err)
        if why:
            outcomes.append(("FAIL", "kgenvekt -optimize-level=%s %s: %s" %
                             (level, why, bc)))
        elif code == 0:
            outcomes.append(("compiled", level))
        elif "Cannot yet select" in err:
            outcomes.append(("cannot yet select", level))
        else:
            reason = internal_error(err) or err.strip().splitlines()[-1]
            outcomes.append(("stopped", "%s (%s, %s)" % (reason, level, bc)))
    return outcomes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seeds", nargs="+", help="seeds or ranges LOW-HIGH")
    parser.add_argument("--sizes", default="20,100,400",
                        help="llvm-stress sizes, comma-separated")
    parser.add_argument("--levels", default=",".join(LEVELS),
                        help="kgenvekt -optimize-level values")
    parser.add_argument("--tools", help="directory of kgen-as, kgen-dis and "
                        "kgenvekt (default: PATH)")
    parser.add_argument("--work", default="random-ir.work",
                        help="directory for the generated files")
    parser.add_argument("-j", "--jobs", type=int, default=4)
    args = parser.parse_args()

    tools = {
        "stress": find_tool(["llvm-stress", "llvm-stress-14"], None),
        "as": find_tool(["kgen-as"], args.tools),
        "dis": find_tool(["kgen-dis"], args.tools),
        "vekt": find_tool(["kgenvekt"], args.tools),
    }
    os.makedirs(args.work, exist_ok=True)
    sizes = [int(s) for s in args.sizes.split(",")]
    levels = [l for l in args.levels.split(",") if l]
    jobs = [(seed, size) for seed in parse_seeds(args.seeds) for size in sizes]

    counts = collections.Counter()
    details = collections.defaultdict(collections.Counter)
    failures = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(sweep_one, tools, args.work, seed, size, levels)
                   for seed, size in jobs]
        for future in futures:
            for category, detail in future.result():
                counts[category] += 1
                if category == "FAIL":
                    failures.append(detail)
                elif category in ("refused", "stopped"):
                    details[category][detail] += 1

    print("%d modules: %d written and read back, %d refused by kgen-as" %
          (len(jobs), counts["written"], counts["refused"]))
    for reason, n in sorted(details["refused"].items()):
        print("  refused %d: %s" % (n, reason))
    print("kgenvekt runs: %d compiled, %d cannot yet select, %d stopped "
          "otherwise" % (counts["compiled"], counts["cannot yet select"],
                         counts["stopped"]))
    for reason, n in sorted(details["stopped"].items()):
        print("  stopped: %s" % reason)
    for failure in failures:
        print("FAIL:", failure)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
