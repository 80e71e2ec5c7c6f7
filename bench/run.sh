#!/bin/sh
# Benchmark of the conversion against the I/O floor at n = 10^4, 10^5 and 10^6.
# Builds kv3d-convert in Release (build-bench) and the floor program, generates
# the jobs (kept in build-bench/bench-data) and runs bench.py, then the database
# extraction benchmark (extraction.py).
# Extra arguments go to bench.py, e.g. --scales 10000,100000 --repeat 5.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${KV3D_BENCH_BUILD:-$root/build-bench}

# A fresh build folder leaves the tests out; an existing one keeps its settings
# but is always built in Release.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
else
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKV3D_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target kv3d-convert >/dev/null
mkdir -p "$build/bench"
if [ ! -x "$build/bench/copy_lines" ] || [ "$here/copy_lines.cpp" -nt "$build/bench/copy_lines" ]; then
    ${CXX:-g++} -std=c++20 -O2 -Wall -Wextra -o "$build/bench/copy_lines" "$here/copy_lines.cpp"
fi
status=0
python3 "$here/bench.py" --convert "$build/kv3d-convert" --floor "$build/bench/copy_lines" \
    --data "$build/bench-data" "$@" || status=1
# Database extraction jobs whose angle tables look names up in other tables.
python3 "$here/extraction.py" --convert "$build/kv3d-convert" --data "$build/bench-data" || status=1
exit $status
