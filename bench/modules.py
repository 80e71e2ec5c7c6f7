#!/usr/bin/env python3
"""Measures every module's conversion against the analysis job's, in one run.

For n = 10^4 and 10^5 (--scales) it generates (kept between runs) the analysis
job of n nodes (generate.py), the job of an older release (generate.py --legacy)
and a job of every other module whose big tables hold n rows
(generate_modules.py), converts each --repeat times in turn and takes the best
wall time and the largest peak resident memory (under /usr/bin/time). A job's
input is its GUI file and, for the parameter study and the life-frequency job,
the analysis model they read and convert with it. Every conversion must exit 0
(no ERROR in any output).

It prints one table: module, rows n, input MB, best time, MB/s, time per MB
over the analysis job's at the same n, peak RSS over the input, the same net of
the process's own (the peak RSS of converting an analysis job of 20 nodes: the
program, its libraries and its buffers, some 4 MB, which the input of a few MB
does not dwarf) and the growth of the time from the first scale to the last. Each limit is checked at the last
scale and reported PASS or FAIL:

  - every module's time per MB at most 1.5 times the analysis job's;
  - the older release's analysis job at most 2 times;
  - growth from the first scale to the last at most 11 times per tenfold rows;
  - peak resident memory at most 1.5 times the input.

Exit status 1 when a limit fails or a job does not convert cleanly.

Usage: modules.py --convert PATH --data DIR [--scales 10000,100000] [--repeat 3]
                  [--only MODULE,...]
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate_modules  # noqa: E402

MB = 1e6
MAX_PER_MB = 1.5          # time per MB / the analysis job's
MAX_LEGACY_PER_MB = 2.0   # the older release's job
MAX_GROWTH = 11.0         # per tenfold rows
MAX_RSS = 1.5             # peak resident memory / input

# (label, generator, its module argument, extension, the model beside it)
MODULES = [
    ("analysis", "generate.py", None, ".kv3", False),
    ("legacy", "generate.py", "--legacy", ".kv3", False),
    ("extraction", "generate_modules.py", "extraction", ".ps3", False),
    ("frequency", "generate_modules.py", "frequency", ".pr3", False),
    ("lifefreq", "generate_modules.py", "lifefreq", ".lf3", True),
    ("lifetime", "generate_modules.py", "lifetime", ".lft", False),
    ("histogram", "generate_modules.py", "histogram", ".hs3", False),
    ("modes", "generate_modules.py", "modes", ".md3", False),
    ("modes_post", "generate_modules.py", "modes_post", ".pm3", False),
    ("study", "generate_modules.py", "study", ".lp3", True),
]


def job_path(data, label, generator, argument, extension, n):
    path = os.path.join(data, "m_%s%d%s" % (label, n, extension))
    sources = [os.path.join(HERE, g) for g in (generator, "generate.py", "gui_file.py")]
    if not os.path.exists(path) or os.path.getmtime(path) < max(map(os.path.getmtime, sources)):
        print("generating %s ..." % os.path.basename(path), flush=True)
        argv = [sys.executable, os.path.join(HERE, generator)]
        if generator == "generate.py":
            argv += ([argument] if argument else []) + [str(n), path]
        else:
            argv += [argument, str(n), path]
        subprocess.run(argv, check=True)
    return path


def run(argv):
    report = os.path.join(os.environ.get("TMPDIR", "/tmp"), "kv3d-modules-rss.%d" % os.getpid())
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    with open(report) as f:
        kib = int(f.read().split()[-1])
    os.remove(report)
    return wall, kib * 1024, done.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", required=True, help="the kv3d-convert program")
    parser.add_argument("--data", required=True, help="folder for the generated jobs")
    parser.add_argument("--scales", default="10000,100000")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--only", default="", help="modules to measure besides the analysis job")
    args = parser.parse_args()
    os.makedirs(args.data, exist_ok=True)
    scales = [int(s) for s in args.scales.split(",") if s]
    only = set(filter(None, args.only.split(",")))
    modules = [m for m in MODULES if m[0] == "analysis" or not only or m[0] in only]

    results = {}  # (label, n) -> (size, time, rss)
    failures = []
    least = job_path(args.data, "analysis", "generate.py", None, ".kv3", 20)
    own = min(run([args.convert, "-q", least])[1] for _ in range(args.repeat))
    for n in scales:
        jobs = []
        for label, generator, argument, extension, model in modules:
            path = job_path(args.data, label, generator, argument, extension, n)
            size = os.path.getsize(path)
            if model:
                size += os.path.getsize(os.path.splitext(path)[0] + "_model.kv3")
            jobs.append((label, path, size))
        samples = {label: [] for label, _, _ in jobs}
        for _ in range(args.repeat):  # the modules in turn, so that load hits all alike
            for label, path, _ in jobs:
                wall, rss, status = run([args.convert, "-q", path])
                if status != 0:
                    failures.append("%s at n = %d exits %d (an ERROR in an output?)"
                                    % (label, n, status))
                samples[label].append((wall, rss))
        for label, path, size in jobs:
            results[(label, n)] = (size, min(t for t, _ in samples[label]),
                                   max(m for _, m in samples[label]))

    first, last = scales[0], scales[-1]
    header = "%-11s %7s %9s %8s %7s %9s %7s %7s %7s" % (
        "module", "n", "input MB", "time s", "MB/s", "x analys", "RSS/in", "net/in", "growth")
    print("best of %d runs, the modules in turn; time per MB over the analysis job's at the same n;"
          % args.repeat)
    print("net/in: peak RSS less the process's own (%.1f MB) over the input" % (own / MB))
    print(header)
    print("-" * len(header))
    for n in scales:
        base_size, base_time, _ = results[("analysis", n)]
        base_per_mb = base_time / (base_size / MB)
        for label, *_ in modules:
            size, t, rss = results[(label, n)]
            growth = "%7.2f" % (t / results[(label, first)][1]) if n != first else "%7s" % "-"
            print("%-11s %7d %9.2f %8.3f %7.1f %9.2f %7.2f %7.2f %s" % (
                label, n, size / MB, t, size / MB / t, t / (size / MB) / base_per_mb, rss / size,
                (rss - own) / size, growth))
    print()

    limit_growth = MAX_GROWTH * (last / first) / 10
    base_size, base_time, _ = results[("analysis", last)]
    base_per_mb = base_time / (base_size / MB)
    for label, *_ in modules:
        size, t, rss = results[(label, last)]
        checks = []
        if label != "analysis":
            limit = MAX_LEGACY_PER_MB if label == "legacy" else MAX_PER_MB
            checks.append(("time per MB / analysis", t / (size / MB) / base_per_mb, limit))
        if first != last:
            checks.append(("growth", t / results[(label, first)][1], limit_growth))
        checks.append(("RSS / input", rss / size, MAX_RSS))
        for what, value, limit in checks:
            verdict = "PASS" if value <= limit else "FAIL"
            print("%s %-11s %-24s %6.2f <= %g" % (verdict, label, what, value, limit))
            if verdict == "FAIL":
                failures.append("%s %s %.2f > %g" % (label, what, value, limit))
    if failures:
        print("LIMITS EXCEEDED: " + "; ".join(failures))
        return 1
    print("every module within its limits")
    return 0


if __name__ == "__main__":
    sys.exit(main())
