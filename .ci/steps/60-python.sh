#!/usr/bin/env bash
# The Python package: built without isolation from Debian's own interpreter and
# build tools into a venv that sees Debian's packages, then its pytest suite.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
py=/usr/bin/python3   # Debian's interpreter: the first python3 on PATH may be another build
venv=$root/build-python/venv
rm -rf "$venv"
"$py" -m venv --system-site-packages "$venv"
"$venv/bin/pip" install --no-build-isolation --no-index "$root/python"
cd "$root/build-python"
"$venv/bin/python" -m pytest -q -p no:cacheprovider "$root/python/tests"
