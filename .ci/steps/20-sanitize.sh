#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checks included). Any report fails the step: every report aborts its
# process, and reports are also written to files that are checked after the run,
# so one raised in a child process (kv3d-convert run by a test) cannot be missed.
# Compiler: $CXX when set (g++ or clang++), else the system's default.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-asan

cmake -S . -B "$build" -DKV3D_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2

reports=$PWD/$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"

status=0
ctest --test-dir "$build" --output-on-failure -j2 || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "== sanitizer reports:"
  for f in "$reports"/*; do echo "-- $f"; cat "$f"; done
  status=1
fi
exit $status
