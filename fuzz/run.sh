#!/usr/bin/env bash
# Builds the fuzz target (clang, ASan, UBSan, libFuzzer) in build-fuzz/ and fuzzes
# the whole conversion for SECONDS seconds (default 120) in one process, one core.
# The seed corpus is collected afresh from tests/fixtures/ and examples/ at every
# run; new inputs found accumulate in build-fuzz/corpus/, crashing inputs land in
# build-fuzz/artifacts/. The last line is the rate: inputs run per second.
# Usage: fuzz/run.sh [SECONDS] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-fuzz
seconds=${1:-120}
shift || true

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKV3D_FUZZ=ON -DKV3D_SANITIZE=ON -DKV3D_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target kv3d_fuzz

# Seeds: every GUI input file among the fixtures, the examples and fuzz/seeds/
# (jobs followed by the data files they name), and every kept
# regression input, behind the byte that makes the fuzzer give it its own
# extension (the index in the fuzzer's extension table; anything else is read as
# an analysis input, as ".txt").
extensions=(kv3 ps3 pr3 lp3 md3 pm3 cl3 lft lf3 hs3 txt)
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/artifacts"
n=0
while IFS= read -r -d '' file; do
  first=$(head -c 24 "$file" | head -n 1 | tr -d '\r')
  case "$file" in
    */fixtures/regressions/*) ;;
    *) [ "$first" = "OBX GUI file" ] || [ "$first" = "OBX Kelvane PM3 file" ] || continue ;;
  esac
  ext=${file##*.}
  ext=${ext,,}
  index=10
  for i in "${!extensions[@]}"; do
    [ "${extensions[$i]}" = "$ext" ] && index=$i
  done
  n=$((n + 1))
  { printf "\\$(printf %03o "$index")"; cat "$file"; } >"$seeds/seed-$n"
done < <(find tests/fixtures examples fuzz/seeds -type f -print0 | sort -z)

# Dictionary: the file format's own lines, and every quoted text (menu, column,
# option and choice names, defaults) of the catalogue listings among the fixtures.
dict=$build/kv3d.dict
{
  printf '%s\n' '"OBX GUI file"' '"OBX Kelvane PM3 file"' '"***** MENU *****"' \
    '"***** OPTION *****"' '"Kelvane-3D"' '"3D"' '"2D"' '"7.3"' '"\x0a"' '"\x0d\x0a"' \
    '"2147483647"' '"-1"' '"DOF"' '"\x0a***** DATA FILE *****\x0a"' '"REFERENCE"'
  python3 - tests/fixtures/catalogue/*.txt <<'PY'
import re, sys
seen = set()
for name in sys.argv[1:]:
    with open(name, encoding="latin-1") as f:
        for line in f:
            for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', line):
                t = m.group(1)
                if t and all(32 <= ord(c) < 127 and c not in '"\\' for c in t):
                    seen.add(t)
for t in sorted(seen):
    print('"%s"' % t)
PY
} >"$dict"
echo "fuzz: $n seed inputs, $(wc -l <"$dict") dictionary entries, $seconds seconds"

# The target makes its scratch folder (kv3d-fuzz-PID-XXXXXX) in /dev/shm, else in
# TMPDIR. A run ended by a sanitizer report or a timeout cannot remove its own:
# remove those whose process is gone.
for dir in /dev/shm/kv3d-fuzz-* "${TMPDIR:-/tmp}"/kv3d-fuzz-*; do
  [ -d "$dir" ] || continue
  pid=${dir##*/kv3d-fuzz-}
  pid=${pid%%-*}
  case $pid in '' | *[!0-9]*) continue ;; esac
  [ -d "/proc/$pid" ] || rm -rf "$dir"
done

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# -malloc_limit_mb: no input of a few kilobytes may make the library allocate
# hundreds of megabytes at once (sizes taken from the file are bounded by what it
# holds). -timeout: a conversion taking 10 seconds is a hang.
log=$build/fuzz.log
status=0
start=$(date +%s.%N)
"$build/fuzz/kv3d_fuzz" "$build/corpus" "$seeds" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
  -dict="$dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@" 2>&1 |
  tee "$log" || status=$?
end=$(date +%s.%N)

# The rate of the whole run, seed corpus included: the inputs libFuzzer ran (its
# final count, else its last status line) over the wall time.
runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
[ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\)[[:space:]].*/\1/p' "$log" | tail -n 1)
if [ -n "$runs" ]; then
  awk -v n="$runs" -v a="$start" -v b="$end" 'BEGIN {
    t = b - a; rate = t > 0 ? n / t : 0
    printf "fuzz: %d inputs in %.1f s: %.0f execs per second (one process)\n", n, t, rate }'
else
  echo "fuzz: no input count in $log (with -jobs or -fork, see the workers' logs)"
fi
exit "$status"
