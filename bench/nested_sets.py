#!/usr/bin/env python3
"""Measures the conversion of a chain of nested element sets.

For n = 10^4 and 10^5 it generates a job (generate_sets.py; kept between runs)
of n sets in one chain, each holding the next and the last one element, converts
it --repeat times and reports the best wall time and the time per set. The
element-set block prints every set with the element its chain ends in, so the
output grows as n; the time must too: at most 11 times from 10^4 to 10^5 (a set
expanded afresh wherever it is reached would grow a hundredfold). The job must
convert without an error block, and its output must hold one SET line per set.

Exit status 1 when the limit is exceeded or the job does not convert cleanly.

Usage: nested_sets.py --convert PATH --data DIR [--scales 10000,100000] [--repeat 3]
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MAX_GROWTH = 11.0


def job_path(data, n):
    path = os.path.join(data, "nested_sets%d.ps3" % n)
    generator = os.path.join(HERE, "generate_sets.py")
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(generator):
        print("generating n = %d ..." % n, flush=True)
        subprocess.run([sys.executable, generator, str(n), path], check=True)
    return path


def convert(program, path):
    start = time.perf_counter()
    done = subprocess.run([program, "--quiet", path], stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("%s %s failed with status %d" % (program, path, done.returncode))
    return wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", required=True, help="the kv3d-convert program")
    parser.add_argument("--data", required=True, help="folder for the generated jobs")
    parser.add_argument("--scales", default="10000,100000")
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    os.makedirs(args.data, exist_ok=True)

    failures = []
    times = []
    print("chain of nested element sets, best of %d runs" % args.repeat)
    for n in [int(s) for s in args.scales.split(",")]:
        path = job_path(args.data, n)
        best = min(convert(args.convert, path) for _ in range(args.repeat))
        with open(os.path.splitext(path)[0] + ".PST") as f:
            text = f.read()
        if "Errors encountered during file generation" in text:
            failures.append("the job of n = %d has an error block" % n)
        if text.count(" SET=") != n:
            failures.append("the job of n = %d prints %d sets" % (n, text.count(" SET=")))
        print("%9d sets: %8.3f s, %6.2f us per set" % (n, best, best / n * 1e6), flush=True)
        times.append((n, best))
    for (a, ta), (b, tb) in zip(times, times[1:]):
        growth = tb / ta
        print("growth of conversion time from n = %d to n = %d: %.2f" % (a, b, growth))
        limit = MAX_GROWTH * (b / a) / 10  # 11 for tenfold sets
        if growth > limit:
            failures.append("growth %.2f > %g" % (growth, limit))
    if failures:
        print("LIMITS EXCEEDED: " + "; ".join(failures))
        return 1
    print("within limits: growth <= %g per tenfold sets" % MAX_GROWTH)
    return 0


if __name__ == "__main__":
    sys.exit(main())
