#!/usr/bin/env bash
# The include layering of the library's folders (tools/check_layers.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 tools/check_layers.py .
