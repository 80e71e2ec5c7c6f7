#!/bin/sh
# Batch speed-up: 1000 small jobs (copies of the bundled example) converted with
# --jobs 1 and with --jobs N, N the machine's cores (at least 2). Prints both
# times (best of 3) and the speed-up; exits 1 when it is below 0.6 N.
# Usage: bench/jobs.sh [COUNT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${KV3D_BENCH_BUILD:-$root/build-bench}
count=${1:-1000}
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
else
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKV3D_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target kv3d-convert >/dev/null
data="$build/jobs-data"
rm -rf "$data"
mkdir -p "$data"
i=0
while [ "$i" -lt "$count" ]; do
    cp "$root/examples/riser.kv3" "$data/job$i.kv3"
    i=$((i + 1))
done
# N: KV3D_BENCH_CORES when set, else the processors the system reports.
cores=${KV3D_BENCH_CORES:-$(nproc 2>/dev/null || echo 2)}
[ "$cores" -ge 2 ] || cores=2
exec python3 - "$build/kv3d-convert" "$data" "$cores" <<'PY'
import subprocess, sys, time
convert, data, cores = sys.argv[1], sys.argv[2], int(sys.argv[3])
def best(jobs):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        subprocess.run([convert, "--quiet", "--jobs", str(jobs), data], check=False, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return min(times)
one = best(1)
many = best(cores)
speedup = one / many
print("jobs 1: %.3f s   jobs %d: %.3f s   speed-up %.2f (limit %.2f)" % (one, cores, many, speedup, 0.6 * cores))
sys.exit(0 if speedup >= 0.6 * cores else 1)
PY
