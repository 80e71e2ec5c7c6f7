#!/usr/bin/env python3
"""Writes a synthetic database extraction job (a .ps3 GUI input file) of scale n.

The job holds n axis systems (menu "Define Axis Systems") and n vectors ("Define
Vectors"), each with a name of its own, and n axis-system angle and n vector
angle timetraces ("Timetrace - Axis System Angles", "Timetrace - Vector Angles"),
each naming one of them, so that every row of the angle tables is a name looked
up in another table. Every row is valid: the job converts without errors.

Usage: generate_extraction.py N OUTPUT.ps3
"""

import sys

BASE = 1000000  # names and numbers have digits to spare: rows are as long at every scale


def menu(name, columns, version=1):
    rows = len(columns[0][1])
    parts = ["***** MENU *****\n", name, "\n", "%d %d %d\n" % (rows + 1, len(columns), version)]
    for column, values in columns:
        parts.append(column + "\n")
        parts.append("".join(v + "\n" for v in values))
    return "".join(parts)


def build(n):
    numbers = [str(BASE + i) for i in range(1, n + 1)]
    axes = ["A%d" % (BASE + i) for i in range(1, n + 1)]
    vectors = ["V%d" % (BASE + i) for i in range(1, n + 1)]
    ones = ["1.0"] * n
    zeros = ["0.0"] * n
    items = [
        menu("Define Axis Systems", [("Name", axes), ("Origin Node", numbers), ("X1", ones),
                                     ("Y1", zeros), ("Z1", zeros), ("X2", zeros), ("Y2", ones),
                                     ("Z2", zeros)]),
        menu("Define Vectors", [("Name", vectors), ("Origin Node", numbers), ("X", zeros),
                                ("Y", zeros), ("Z", ones)]),
        # Names in another letter case than their definitions, and in reverse order.
        menu("Timetrace - Axis System Angles",
             [("Element", numbers), ("Axis System", [a.lower() for a in reversed(axes)]),
              ("Angle", ["Projected-xy"] * n), ("Title", ["Angle " + x for x in numbers]),
              ("Scale", ones), ("Start", ["0"] * n), ("End", ["100"] * n)]),
        menu("Timetrace - Vector Angles",
             [("Element", numbers), ("Vector", [v.lower() for v in reversed(vectors)]),
              ("Title", ["Vector " + x for x in numbers]), ("Scale", ones), ("Start", ["0"] * n),
              ("End", ["100"] * n)]),
    ]
    return "OBX GUI file\nKelvane-3D\n7.3\n3D\nDatabase Extraction\n%d\n%s" % (len(items),
                                                                            "".join(items))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "w", newline="\n") as out:
        out.write(build(int(sys.argv[1])))


if __name__ == "__main__":
    main()
