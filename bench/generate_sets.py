#!/usr/bin/env python3
"""Writes a database extraction job (a .ps3 GUI input file) of n nested element sets.

The sets form one chain: the first holds the second, the second the third, and so
on; the last holds one element. The element-set block prints every set once, each
with the one element its chain ends in, so the output grows as n while every set
is reached again from each set above it. Names have digits to spare, so that a row
is as long at every scale: the input grows as n. Every set is printed, so the job
converts without an error block.

Usage: generate_sets.py N OUTPUT.ps3
"""

import sys

BASE = 1000000


def build(n):
    names = ["S%d" % (BASE + i) for i in range(1, n + 1)]
    members = names[1:] + ["1"]
    parts = ["***** MENU *****\n", "Define Element Sets\n", "%d 2 1\n" % (n + 1)]
    parts.append("Set Name\n")
    parts.append("".join(name + "\n" for name in names))
    parts.append("Elements\n")
    parts.append("".join(text + "\n" for text in members))
    return "OBX GUI file\nKelvane-3D\n7.3\n3D\nDatabase Extraction\n1\n" + "".join(parts)


def main():
    if len(sys.argv) != 3 or int(sys.argv[1]) < 1:
        sys.exit(__doc__)
    with open(sys.argv[2], "w", newline="\n") as out:
        out.write(build(int(sys.argv[1])))


if __name__ == "__main__":
    main()
