#!/usr/bin/env python3
"""Measures the conversion of synthetic analysis jobs against the I/O floor.

For every scale n it generates a job (generate.py; kept between runs), then runs,
alternately and --repeat times each, the I/O floor (copy_lines: the input copied
line by line to a file of the same size) and the conversion (kv3d-convert), and
reports for both the best wall time, the throughput in MB of input per second and
the peak resident memory of the child process. It prints the ratio conversion /
floor, the peak memory over the input's size and the growth of the conversion
time from each scale to the next, and checks them against the limits:

  - growth from 10^5 to 10^6 at most 11 (time grows linearly),
  - at the largest scale, conversion at most 5 times the floor,
  - at the largest scale, peak resident memory at most 4 times the input's size.

Exit status 1 when a limit is exceeded. With --legacy the jobs are those of an
older release (generate.py --legacy), whose legacy tables the import conversions
move into current menus; there every value is checked twice (when read and when
set into its current menu), so only the growth is held to its limit, from each
scale to the next (the default scales are then 10^4 and 10^5).

Usage: bench.py --convert PATH --floor PATH --data DIR [--scales 10000,100000,1000000]
                [--repeat 3] [--legacy]
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MB = 1e6

MAX_GROWTH = 11.0
MAX_RATIO = 5.0
MAX_RSS_FACTOR = 4.0


def run(argv):
    """Runs a child under /usr/bin/time; returns (wall seconds, peak resident bytes).

    The peak is taken by time(1), not from this process's wait4: a child forked
    from the Python interpreter would report the interpreter's pages as its own.
    """
    report = os.path.join(os.environ.get("TMPDIR", "/tmp"), "kv3d-bench-rss.%d" % os.getpid())
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv,
                          stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("%s failed with status %d" % (" ".join(argv), done.returncode))
    with open(report) as f:
        kib = int(f.read().split()[-1])
    os.remove(report)
    return wall, kib * 1024


def job_path(data, n, legacy):
    path = os.path.join(data, ("legacy%d.kv3" if legacy else "job%d.kv3") % n)
    generator = os.path.join(HERE, "generate.py")
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(generator):
        print("generating n = %d ..." % n, flush=True)
        flags = ["--legacy"] if legacy else []
        subprocess.run([sys.executable, generator] + flags + [str(n), path], check=True)
    return path


def measure(args, n):
    path = job_path(args.data, n, args.legacy)
    size = os.path.getsize(path)
    copy = os.path.join(args.data, "job%d.copy" % n)
    floor, conversion = [], []
    for _ in range(args.repeat):
        floor.append(run([args.floor, path, copy]))
        conversion.append(run([args.convert, path]))
    key = os.path.splitext(path)[0] + ".KEY"
    result = {
        "n": n,
        "size": size,
        "output": os.path.getsize(key),
        "floor": min(t for t, _ in floor),
        "floor_rss": max(m for _, m in floor),
        "conv": min(t for t, _ in conversion),
        "conv_rss": max(m for _, m in conversion),
    }
    os.remove(copy)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", required=True, help="the kv3d-convert program")
    parser.add_argument("--floor", required=True, help="the copy_lines program")
    parser.add_argument("--data", required=True, help="folder for the generated jobs")
    parser.add_argument("--scales", default=None)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--legacy", action="store_true",
                        help="jobs of an older release, converted by the import conversions")
    args = parser.parse_args()
    os.makedirs(args.data, exist_ok=True)
    if args.scales is None:
        args.scales = "10000,100000" if args.legacy else "10000,100000,1000000"
    scales = [int(s) for s in args.scales.split(",")]

    results = []
    header = ("%9s %9s %9s | %8s %8s %8s | %8s %8s %8s | %6s %7s"
              % ("n", "input MB", "output MB", "conv s", "MB/s", "RSS MB",
                 "floor s", "MB/s", "RSS MB", "ratio", "RSS/in"))
    print("best of %d runs, conversion and floor alternating" % args.repeat)
    print(header)
    print("-" * len(header))
    for n in scales:
        r = measure(args, n)
        results.append(r)
        print("%9d %9.1f %9.1f | %8.3f %8.1f %8.1f | %8.3f %8.1f %8.1f | %6.2f %7.2f" % (
            n, r["size"] / MB, r["output"] / MB,
            r["conv"], r["size"] / MB / r["conv"], r["conv_rss"] / MB,
            r["floor"], r["size"] / MB / r["floor"], r["floor_rss"] / MB,
            r["conv"] / r["floor"], r["conv_rss"] / r["size"]), flush=True)

    failures = []
    for a, b in zip(results, results[1:]):
        growth = b["conv"] / a["conv"]
        print("growth of conversion time from n = %d to n = %d: %.2f (input grew %.2f)"
              % (a["n"], b["n"], growth, b["size"] / a["size"]))
        held = args.legacy or (a["n"] == 100000 and b["n"] == 1000000)
        if held and growth > MAX_GROWTH:
            failures.append("growth %.2f > %g" % (growth, MAX_GROWTH))
    last = results[-1]
    ratio = last["conv"] / last["floor"]
    rss = last["conv_rss"] / last["size"]
    if not args.legacy and ratio > MAX_RATIO:
        failures.append("conversion / floor %.2f > %g at n = %d" % (ratio, MAX_RATIO, last["n"]))
    if not args.legacy and rss > MAX_RSS_FACTOR:
        failures.append("peak memory %.2f x input > %g at n = %d" % (rss, MAX_RSS_FACTOR, last["n"]))
    if failures:
        print("LIMITS EXCEEDED: " + "; ".join(failures))
        return 1
    if args.legacy:
        print("within limits: growth <= %g from each scale to the next" % MAX_GROWTH)
    else:
        print("within limits: growth <= %g, conversion <= %g x floor, peak memory <= %g x input"
              % (MAX_GROWTH, MAX_RATIO, MAX_RSS_FACTOR))
    return 0


if __name__ == "__main__":
    sys.exit(main())
