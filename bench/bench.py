#!/usr/bin/env python3
"""Measures the conversion of synthetic jobs against the yardstick and cat.

For every scale n it generates an analysis job (generate.py; kept between runs),
and for the extraction scale a database extraction job (generate_extraction.py),
then runs, in turn and --repeat times each, three programs on the job's input:

  - kv3d-convert, the conversion;
  - the yardstick (floor.cpp of the shared folder, built with g++ -O2 by run.sh):
    the least work any converter of a GUI input file must do (map the file, walk
    each menu's columns with one cursor per column, check that each numeric cell
    reads as a number, print the node and element rows through a 1 MB buffer);
    left out when it is not given;
  - cat INPUT > COPY, the cost of reading and writing the bytes alone.

It reports for each the best wall time and the peak resident memory of the child,
the conversion's MB of input per second, its ratios to the yardstick and to cat,
its peak memory over the input's size and its time per MB at every scale against
the time per MB at the scale before. It checks the limits:

  - at n = 10^6, the conversion takes at most 1.25 times the yardstick;
  - at n = 10^6, its peak resident memory is at most 1.3 times the input's size;
  - its time per MB of input at 10^6 is at most 1.2 times that at 10^5.

A limit whose scale was not measured is not checked. Exit status 1 when a limit
is exceeded. With --legacy the analysis jobs are those of an older release
(generate.py --legacy), whose legacy tables the import conversions move into
current menus; there every value is checked twice (when read and when set into
its current menu), so only the growth is held to its limit, at most 11 times from
each scale to the next (the default scales are then 10^4 and 10^5, and no
extraction job is measured).

Usage: bench.py --convert PATH [--yardstick PATH] --data DIR
                [--scales 10000,100000,1000000] [--extraction 100000] [--repeat 5]
                [--legacy]
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MB = 1e6

MAX_YARDSTICK_RATIO = 1.25  # conversion / yardstick at 10^6
MAX_RSS_FACTOR = 1.3        # peak resident memory / input size at 10^6
MAX_PER_MB_GROWTH = 1.2     # time per MB at 10^6 / time per MB at 10^5
MAX_LEGACY_GROWTH = 11.0    # legacy jobs: conversion time from one scale to the next


def run(argv, stdout=subprocess.DEVNULL):
    """Runs a child under /usr/bin/time; returns (wall seconds, peak resident bytes).

    The peak is taken by time(1), not from this process's wait4: a child forked
    from the Python interpreter would report the interpreter's pages as its own.
    """
    report = os.path.join(os.environ.get("TMPDIR", "/tmp"), "kv3d-bench-rss.%d" % os.getpid())
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv, stdout=stdout,
                          stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("%s failed with status %d" % (" ".join(argv), done.returncode))
    with open(report) as f:
        kib = int(f.read().split()[-1])
    os.remove(report)
    return wall, kib * 1024


def job_path(data, name, generator, n, flags=()):
    path = os.path.join(data, name)
    generator = os.path.join(HERE, generator)
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(generator):
        print("generating %s ..." % name, flush=True)
        subprocess.run([sys.executable, generator] + list(flags) + [str(n), path], check=True)
    return path


def measure(args, label, n, path, output_extension):
    size = os.path.getsize(path)
    copy = os.path.splitext(path)[0] + ".copy"
    runs = {"conv": [], "yard": [], "cat": []}
    for _ in range(args.repeat):
        runs["conv"].append(run([args.convert, "-q", path]))
        if args.yardstick:
            runs["yard"].append(run([args.yardstick, path, copy]))
        with open(copy, "wb") as out:
            runs["cat"].append(run(["cat", path], stdout=out))
    result = {"label": label, "n": n, "size": size,
              "output": os.path.getsize(os.path.splitext(path)[0] + output_extension)}
    for key, samples in runs.items():
        result[key] = min(t for t, _ in samples) if samples else None
        result[key + "_rss"] = max(m for _, m in samples) if samples else None
    os.remove(copy)
    return result


def ratio(a, b):
    return "%7.2f" % (a / b) if a and b else "%7s" % "-"


def seconds(t):
    return "%8.3f" % t if t is not None else "%8s" % "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", required=True, help="the kv3d-convert program")
    parser.add_argument("--yardstick", help="the yardstick program (floor.cpp built)")
    parser.add_argument("--data", required=True, help="folder for the generated jobs")
    parser.add_argument("--scales", default=None)
    parser.add_argument("--extraction", type=int, default=None,
                        help="rows of the database extraction job (0: none)")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--legacy", action="store_true",
                        help="jobs of an older release, converted by the import conversions")
    args = parser.parse_args()
    os.makedirs(args.data, exist_ok=True)
    if args.scales is None:
        args.scales = "10000,100000" if args.legacy else "10000,100000,1000000"
    if args.extraction is None:
        args.extraction = 0 if args.legacy else 100000
    scales = [int(s) for s in args.scales.split(",") if s]

    if args.legacy:
        jobs = [("legacy", n, job_path(args.data, "legacy%d.kv3" % n, "generate.py", n,
                                       ["--legacy"]), ".KEY") for n in scales]
    else:
        jobs = [("analysis", n, job_path(args.data, "job%d.kv3" % n, "generate.py", n), ".KEY")
                for n in scales]
    if args.extraction:
        n = args.extraction
        jobs.append(("extraction", n, job_path(args.data, "extraction%d.ps3" % n,
                                               "generate_extraction.py", n), ".PST"))

    header = ("%-10s %8s %8s | %8s %7s %7s %7s | %8s %8s | %7s %7s | %8s"
              % ("job", "n", "input MB", "conv s", "MB/s", "RSS MB", "RSS/in",
                 "yard s", "cat s", "x yard", "x cat", "s/MB*1e3"))
    print("best of %d runs, conversion, yardstick and cat in turn%s"
          % (args.repeat, "" if args.yardstick else " (no yardstick: cat alone)"))
    print(header)
    print("-" * len(header))
    results = []
    for label, n, path, extension in jobs:
        r = measure(args, label, n, path, extension)
        results.append(r)
        print("%-10s %8d %8.1f | %8.3f %7.1f %7.1f %7.2f | %s %s | %s %s | %8.3f" % (
            label, n, r["size"] / MB, r["conv"], r["size"] / MB / r["conv"],
            r["conv_rss"] / MB, r["conv_rss"] / r["size"], seconds(r["yard"]), seconds(r["cat"]),
            ratio(r["conv"], r["yard"]), ratio(r["conv"], r["cat"]),
            1e3 * r["conv"] / (r["size"] / MB)), flush=True)

    failures = []
    legacy = [r for r in results if r["label"] == "legacy"]
    for a, b in zip(legacy, legacy[1:]):
        growth = b["conv"] / a["conv"]
        print("growth of conversion time from n = %d to n = %d: %.2f (input grew %.2f)"
              % (a["n"], b["n"], growth, b["size"] / a["size"]))
        if growth > MAX_LEGACY_GROWTH:
            failures.append("growth %.2f > %g" % (growth, MAX_LEGACY_GROWTH))
    analysis = {r["n"]: r for r in results if r["label"] == "analysis"}
    per_mb = {n: r["conv"] / (r["size"] / MB) for n, r in analysis.items()}
    ordered = sorted(analysis)
    for a, b in zip(ordered, ordered[1:]):
        print("time per MB from n = %d to n = %d: %.2f times" % (a, b, per_mb[b] / per_mb[a]))
    big = analysis.get(1000000)
    if big:
        if big["yard"] and big["conv"] / big["yard"] > MAX_YARDSTICK_RATIO:
            failures.append("conversion / yardstick %.2f > %g at n = 10^6"
                            % (big["conv"] / big["yard"], MAX_YARDSTICK_RATIO))
        if big["conv_rss"] / big["size"] > MAX_RSS_FACTOR:
            failures.append("peak memory %.2f x input > %g at n = 10^6"
                            % (big["conv_rss"] / big["size"], MAX_RSS_FACTOR))
        if 100000 in per_mb and per_mb[1000000] / per_mb[100000] > MAX_PER_MB_GROWTH:
            failures.append("time per MB at 10^6 is %.2f times that at 10^5 > %g"
                            % (per_mb[1000000] / per_mb[100000], MAX_PER_MB_GROWTH))
    if failures:
        print("LIMITS EXCEEDED: " + "; ".join(failures))
        return 1
    if legacy:
        print("within limits: growth <= %g from each scale to the next" % MAX_LEGACY_GROWTH)
    else:
        print("within limits: at 10^6 conversion <= %g x yardstick, peak memory <= %g x input, "
              "time per MB <= %g x that at 10^5" % (MAX_YARDSTICK_RATIO, MAX_RSS_FACTOR,
                                                     MAX_PER_MB_GROWTH))
    return 0


if __name__ == "__main__":
    sys.exit(main())
