#!/bin/sh
# Byte-for-byte comparison of two builds of kv3d-convert: copies the folders given
# into WORK/t and converts every GUI input below it with one program, then again
# with the other (the same paths both times, since messages name files), keeping
# the trees as WORK/a and WORK/b, and compares them with cmp, file by file
# (outputs and whatever else the conversion leaves, such as a model's keyword
# file). Prints the count of files compared and every difference; exits 1 when
# there is one.
# Usage: bench/compare.sh OLD_CONVERT NEW_CONVERT WORK FOLDER...
set -eu
old=$1 new=$2 work=$3
shift 3
rm -rf "$work"
for side in a b; do
    mkdir -p "$work/t"
    k=0
    for folder in "$@"; do
        k=$((k + 1))
        cp -R "$folder" "$work/t/$k"
    done
    program=$old
    [ "$side" = a ] || program=$new
    # Conversions with errors exit 1: the outputs are compared all the same.
    "$program" -q "$work/t" >/dev/null 2>&1 || true
    mv "$work/t" "$work/$side"
done
status=0
count=0
for file in $(cd "$work/a" && find . -type f | sort); do
    count=$((count + 1))
    if [ ! -f "$work/b/$file" ]; then
        echo "only in the old tree: $file"
        status=1
    elif ! cmp -s "$work/a/$file" "$work/b/$file"; then
        echo "differs: $file"
        status=1
    fi
done
extra=$(cd "$work/b" && find . -type f | wc -l)
if [ "$extra" -ne "$count" ]; then
    echo "the new tree holds $extra files, the old $count"
    status=1
fi
echo "$count files compared"
exit $status
