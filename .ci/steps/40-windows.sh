#!/usr/bin/env bash
# The Windows binaries: kv3d.dll, kv3d-convert.exe and the test suite cross-built
# with MinGW-w64, the DLL's export and import tables checked, and the tests run
# under Wine (64-bit only, headless: no display is needed).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-win

if [ "$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi
need=()
for pkg in g++-mingw-w64-x86-64 wine wine64; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j2

# The DLL exports GenerateKeywordFiles under its plain C name, and the binaries
# import nothing but DLLs of the system (the C and C++ runtimes are linked in).
objdump=x86_64-w64-mingw32-objdump
status=0
exports=$($objdump -p "$build/kv3d.dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p')
echo "== exports of kv3d.dll:"
echo "$exports"
if ! grep -Eq '^[[:space:]]*\[ *[0-9]+\] GenerateKeywordFiles$' <<<"$exports"; then
  echo "error: kv3d.dll does not export GenerateKeywordFiles" >&2
  status=1
fi
system_dll='^(kernel32|user32|gdi32|advapi32|shell32|ole32|ntdll|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'
for binary in "$build/kv3d.dll" "$build/kv3d-convert.exe"; do
  imports=$($objdump -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
  echo "== imports of ${binary#"$build/"}: $(echo $imports)"
  while read -r dll; do
    [ -n "$dll" ] || continue
    if ! tr '[:upper:]' '[:lower:]' <<<"$dll" | grep -Eq "$system_dll"; then
      echo "error: ${binary#"$build/"} imports $dll, which is not a system DLL" >&2
      status=1
    fi
  done <<<"$imports"
done
[ "$status" = 0 ] || exit "$status"

# A private Wine prefix in the build folder, created here (the first start takes a
# few seconds); no Mono or Gecko installers.
export WINEPREFIX="$PWD/$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml="
trap 'wineserver -w 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== creating the Wine prefix"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "error: the Wine prefix could not be created" >&2; exit 1; }

# ctest runs the test binary through Wine (the toolchain file's emulator).
ctest --test-dir "$build" --output-on-failure
