#!/bin/sh
# Batch speed-up measured against the machine itself: COUNT jobs of about 10^4
# nodes each (default 500; a few folders, some holding many) converted with
# --jobs 1, with --jobs N, and, as the reference, as independent processes
# (xargs -P N -n 16 kv3d-convert --quiet), for N = 2, 4, 8 and the core count, all
# in the same run. Python's convert_many with a process pool is measured the same
# way when the package is importable (bench/jobs.sh uses build-python/venv when
# .ci/steps/60-python.sh made it).
#
# Limits: --jobs N reaches at least 0.9 of the reference's speed-up, and at least
# 0.6 N wherever the reference itself reaches 0.8 N; the same for convert_many.
# Exits 1 when a limit fails.
# Usage: bench/jobs.sh [COUNT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${KV3D_BENCH_BUILD:-$root/build-bench}
count=${1:-500}
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
else
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKV3D_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target kv3d-convert >/dev/null
data="$build/jobs-data"
rm -rf "$data"
mkdir -p "$data/one" "$data/many" "$data/rest"
python3 "$here/generate.py" 10000 "$data/template.kv3" >/dev/null
# Half the jobs in one folder, a quarter in another, the rest one folder each.
i=0
while [ "$i" -lt "$count" ]; do
    if [ "$i" -lt $((count / 2)) ]; then folder=many
    elif [ "$i" -lt $((count * 3 / 4)) ]; then folder=one
    else folder=rest/f$i; mkdir -p "$data/$folder"
    fi
    ln "$data/template.kv3" "$data/$folder/job$i.kv3" 2>/dev/null || cp "$data/template.kv3" "$data/$folder/job$i.kv3"
    i=$((i + 1))
done
rm "$data/template.kv3"
# N: KV3D_BENCH_CORES when set, else the processors the system reports.
cores=${KV3D_BENCH_CORES:-$(nproc 2>/dev/null || echo 2)}
[ "$cores" -ge 2 ] || cores=2
python=python3
[ -x "$root/build-python/venv/bin/python" ] && python=$root/build-python/venv/bin/python
exec "$python" - "$build/kv3d-convert" "$data" "$cores" <<'PY'
import os, subprocess, sys, time
convert, data, cores = sys.argv[1], sys.argv[2], int(sys.argv[3])
inputs = sorted(os.path.join(d, f) for d, _, files in os.walk(data) for f in files if f.endswith(".kv3"))

def timed(run, repeat=3):
    best = None
    for _ in range(repeat):
        start = time.perf_counter()
        run()
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best

def kv3d(jobs):
    return lambda: subprocess.run([convert, "--quiet", "--jobs", str(jobs), data], check=False,
                                  stdout=subprocess.DEVNULL)

def xargs(jobs):
    listing = "\0".join(inputs).encode()
    return lambda: subprocess.run(["xargs", "-0", "-P", str(jobs), "-n", "16", convert, "--quiet"],
                                  input=listing, check=False, stdout=subprocess.DEVNULL)

try:
    import kv3d as package
except ImportError:
    package = None

def pool(jobs):
    return lambda: package.convert_many(inputs, processes=jobs)

serial = timed(kv3d(1))
status = 0
ns = sorted({2, 4, 8, cores})
rows = [("kv3d-convert --jobs N", kv3d)]
if package is not None and hasattr(package, "convert_many"):
    rows.append(("convert_many(processes=N)", pool))
else:
    print("(the Python package is not importable: convert_many is not measured)")
print("%d jobs of 10^4 nodes; --jobs 1: %.3f s" % (len(inputs), serial))
print("%6s %10s %8s %10s %8s %8s %s" % ("N", "time", "speed-up", "xargs -P N", "speed-up", "ratio", "limit"))
for label, runner in rows:
    print(label)
    for n in ns:
        try:
            ours = timed(runner(n))
        except TypeError:
            print("  convert_many takes no process count: not measured")
            break
        reference = timed(xargs(n))
        s_ours = serial / ours
        s_ref = serial / reference
        ratio = s_ours / s_ref
        ok = ratio >= 0.9 and (s_ref < 0.8 * n or s_ours >= 0.6 * n)
        status = status if ok else 1
        print("%6d %9.3fs %8.2f %9.3fs %8.2f %8.2f %s" % (n, ours, s_ours, reference, s_ref, ratio,
                                                         "ok" if ok else "FAIL"))
sys.exit(status)
PY
