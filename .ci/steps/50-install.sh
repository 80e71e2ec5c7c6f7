#!/usr/bin/env bash
# Installs the library into a scratch prefix and builds two tiny programs against
# it, one through find_package(kv3d CONFIG), one through pkg-config, and runs both
# on the bundled example.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B build-install -DKV3D_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-install -j2
cmake --install build-install --prefix "$work/prefix"
ls -l "$work/prefix/lib"/libkv3d.so*
readelf -d "$work/prefix/lib/libkv3d.so" | grep -q 'SONAME.*libkv3d.so.1' || { echo "error: no versioned SONAME" >&2; exit 1; }

cp examples/riser.kv3 "$work/riser.kv3"

cmake -S tests/consumers/cmake -B "$work/cmake-consumer" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-consumer"
LD_LIBRARY_PATH="$work/prefix/lib" "$work/cmake-consumer/consumer" "$work/riser.kv3" | tee "$work/cmake.out"
grep -q "riser.KEY 0 errors 0 warnings" "$work/cmake.out"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046
cc -o "$work/pkgconfig-consumer" tests/consumers/pkgconfig/main.c $(pkg-config --cflags --libs kv3d)
rm -f "$work/riser.KEY"
LD_LIBRARY_PATH="$work/prefix/lib" "$work/pkgconfig-consumer" "$work/riser.kv3" | tee "$work/pc.out"
grep -q "riser.KEY" "$work/pc.out"
cmp "$work/riser.KEY" <(cd "$root" && ./build-install/kv3d-convert -q "$work/riser.kv3" >/dev/null && cat "$work/riser.KEY")
echo "install and consumers: ok"
