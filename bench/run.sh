#!/bin/sh
# Benchmark of the conversion against the yardstick and cat at n = 10^4, 10^5 and
# 10^6 nodes of an analysis job and for a database extraction job of 10^5 rows.
# Builds kv3d-convert in Release (build-bench) and the yardstick (floor.cpp of the
# shared folder beside the project, g++ -O2; without it the conversion is
# compared with cat alone), generates the jobs (kept in build-bench/bench-data)
# and runs bench.py, then the database extraction growth check (extraction.py)
# the nested element-set growth check (nested_sets.py) and the table of every
# module against the analysis job at 10^4 and 10^5 rows (modules.py).
# Extra arguments go to bench.py, e.g. --scales 10000,100000 --repeat 3; with
# --modules first, only the module table is made and the arguments after it go to
# modules.py, e.g. bench/run.sh --modules --repeat 3.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${KV3D_BENCH_BUILD:-$root/build-bench}
yardstick_source=${KV3D_YARDSTICK:-$(dirname "$root")/shared/floor/floor.cpp}

# A fresh build folder leaves the tests out; an existing one keeps its settings
# but is always built in Release.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
else
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKV3D_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target kv3d-convert >/dev/null
mkdir -p "$build/bench"
yardstick=
if [ -f "$yardstick_source" ]; then
    yardstick=$build/bench/yardstick
    if [ ! -x "$yardstick" ] || [ "$yardstick_source" -nt "$yardstick" ]; then
        ${CXX:-g++} -std=c++20 -O2 -o "$yardstick" "$yardstick_source"
    fi
else
    echo "no yardstick at $yardstick_source: the conversion is compared with cat alone"
fi
status=0
if [ "${1:-}" = --modules ]; then
    shift
    python3 "$here/modules.py" --convert "$build/kv3d-convert" --data "$build/bench-data" "$@" ||
        status=1
    exit $status
fi
python3 "$here/bench.py" --convert "$build/kv3d-convert" ${yardstick:+--yardstick "$yardstick"} \
    --data "$build/bench-data" "$@" || status=1
# Database extraction jobs whose angle tables look names up in other tables.
python3 "$here/extraction.py" --convert "$build/kv3d-convert" --data "$build/bench-data" || status=1
# A chain of nested element sets, each reached again from every set above it.
python3 "$here/nested_sets.py" --convert "$build/kv3d-convert" --data "$build/bench-data" || status=1
# Every module's jobs of 10^4 and 10^5 rows against the analysis job, in one run.
# Not every module meets its limits yet: the table says which, and `run.sh
# --modules` exits 1 on them; here they do not change the status of the checks above.
python3 "$here/modules.py" --convert "$build/kv3d-convert" --data "$build/bench-data" ||
    echo "module limits: not all met (see the table; bench/run.sh --modules fails on them)"
exit $status
