#!/usr/bin/env bash
# A short fuzz run of the whole conversion (about two minutes on one core), over
# every module's extension; fails on any crash, hang, sanitizer report, leaked
# descriptor or temporary file (an output's temporary beside it included), and
# ends with the rate in inputs per second. See fuzz/run.sh and the README for
# long runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash fuzz/run.sh "${KV3D_FUZZ_SECONDS:-120}"
