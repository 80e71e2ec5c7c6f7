#!/usr/bin/env python3
"""Writes a synthetic but valid analysis job (a .kv3 GUI input file) of scale n.

The job holds
  - n nodes (numbered from 1000001) defined directly (menu "Nodes - Define Directly") and n/10 node
    generation lines,
  - n elements defined directly, every tenth with its orientation vectors, and
    n/10 element generation lines,
  - element sets that nest three deep and use ranges: n/20 leaf sets of 20
    elements each (plain numbers, ranges with and without increment, commas and
    blanks mixed), n/200 group sets of ten leaf sets each, and one set naming
    every group over continuation rows (ten names a row),
  - geometric and hydrodynamic property tables with one row per group set,
  - damping coefficients and winch pay-outs with one row per group set,
  - a few hundred rows in each other table (cables, curvilinear nodes,
    equivalences, auxiliary nodes, elements, bodies, panels, panel bodies,
    comments, timetrace channels) and the single-row dialogs (title, QA, ocean,
    time axis),
  - a few options.

With --legacy the job also holds what an older release saved: legacy tables of n
rows each that the import conversions move into current menus (articulations
routed to hinges and flex joints, a piecewise-linear current, vessel drift with
computed periods, winches with computed lengths) and n/10 rows of a legacy
random-wave menu.

Usage: generate.py [--legacy] N OUTPUT.kv3
"""

import sys

OTHER_ROWS = 300  # rows of each table whose size does not grow with n
# Nodes and elements are numbered from BASE + 1, and set names have digits to
# spare, so that a row is as long at every scale up to 10^6: the input grows as
# n, and the growth of the conversion time is measured against the rows alone,
# not against numbers that gain a digit.
BASE = 1000000


class Job:
    def __init__(self):
        self.items = []  # texts of whole items, each ending with a line feed

    def menu(self, name, columns, version=1):
        """columns: list of (column name, list of value texts), all of one length."""
        rows = len(columns[0][1])
        assert all(len(values) == rows for _, values in columns), name
        parts = ["***** MENU *****\n", name, "\n", "%d %d %d\n" % (rows + 1, len(columns), version)]
        for column, values in columns:
            parts.append(column)
            parts.append("\n")
            if values:
                parts.append("\n".join(values))
                parts.append("\n")
        self.items.append("".join(parts))

    def option(self, name, value):
        self.items.append("***** OPTION *****\n%s\n1 1\n%s\n" % (name, value))

    def write(self, path):
        with open(path, "w", newline="\n") as out:
            out.write("OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n%d\n" % len(self.items))
            for item in self.items:
                out.write(item)


def coordinate(i, scale):
    return "%.3f" % ((i * scale) % 10007.0 - 5000.0)


def leaf_members(first):
    """The member text of a leaf set covering elements first .. first + 19."""
    e = [first + k for k in range(20)]
    return "%d-%d, %d %d,%d  %d-%d-2 , %d,%d %d-%d" % (
        e[0], e[4], e[5], e[6], e[7], e[8], e[14], e[15], e[16], e[17], e[19])


def build(n):
    job = Job()
    nodes = list(range(BASE + 1, BASE + n + 1))
    gen = max(1, n // 10)

    job.menu("Title - Specify", [("Title", ["Synthetic riser of %d nodes" % n])])
    job.menu("QA Information - Specify", [
        ("Job Title", ["Benchmark job %d" % n]),
        ("Job Number", ["KV-BENCH-%d" % n]),
        ("Engineer", ["A. N. Engineer"]),
        ("Date", ["2024-05-14"]),
        ("Revision", ["A"]),
    ])
    job.menu("Additional Comments - Specify", [(
        "Add any Extra Comments Below",
        ["C Generated comment line %d" % r if r % 3 == 0 else "Remark %d on the job" % r
         for r in range(1, OTHER_ROWS + 1)],
    )])
    job.menu("Ocean - Properties", [
        ("Water Depth", ["350.0"]),
        ("Water Density", ["1025.0"]),
        ("Acceleration due to Gravity", ["9.81"]),
        ("Water Kinematic Viscosity", [""]),
    ])

    # Mesh.
    job.menu("Nodes - Define Directly", [
        ("Node", [str(i) for i in nodes]),
        ("X Coordinate", [coordinate(i, 0.731) for i in nodes]),
        ("Y Coordinate", [coordinate(i, 1.377) for i in nodes]),
        ("Z Coordinate", ["" if i % 4 == 0 else coordinate(i, 0.419) for i in nodes]),
    ])
    starts = [BASE + 1 + (k * 10) % max(1, n - 10) for k in range(gen)]
    job.menu("Nodes - Generate on a Line", [
        ("Start Node", [str(s) for s in starts]),
        ("End Node", [str(s + 10) for s in starts]),
        ("Increment", ["" if k % 2 else "1" for k in range(gen)]),
    ])
    elements = list(range(BASE + 1, BASE + n + 1))
    oriented = lambda i, text: text if i % 10 == 0 else ""
    job.menu("Elements - Define Directly", [
        ("Element", [str(i) for i in elements]),
        ("First Node", [str(i) for i in elements]),
        ("Last Node", [str(BASE + (i - BASE) % n + 1) for i in elements]),
        ("V1", [oriented(i, "0.0") for i in elements]),
        ("V2", [oriented(i, "1.0") for i in elements]),
        ("V3", [oriented(i, "0.0") for i in elements]),
        ("W1", [oriented(i, "0.0") for i in elements]),
        ("W2", [oriented(i, "0.0") for i in elements]),
        ("W3", [oriented(i, "1.0") for i in elements]),
    ])
    job.menu("Elements - Generate", [
        ("Master Element", [str(s) for s in starts]),
        ("Number of Elements", ["10"] * gen),
        ("Element Increment", ["" if k % 3 else "1" for k in range(gen)]),
    ])

    # Element sets: leaves of 20 elements, groups of 10 leaves, one set of all groups.
    leaves = max(1, n // 20)
    groups = max(1, leaves // 10)
    names, members = [], []
    for k in range(leaves):
        names.append("L%06d" % (k + 1))
        members.append(leaf_members(BASE + 20 * k + 1))
    for g in range(groups):
        inside = ["L%06d" % (g * 10 + j + 1) for j in range(10) if g * 10 + j < leaves]
        names.append("G%05d" % (g + 1))
        members.append(", ".join(inside[:5]) + " " + " ".join(inside[5:]))
    group_names = ["G%05d" % (g + 1) for g in range(groups)]
    for start in range(0, groups, 10):
        names.append("RISER" if start == 0 else "")
        members.append(", ".join(group_names[start:start + 10]))
    job.menu("Define Element Sets", [("Set Name", names), ("Elements", members)])

    # Property tables referring to the sets: one row per group set.
    def per_group(text):
        return [text(g) for g in range(groups)]
    job.menu("Geometric Properties", [
        ("Set Name", group_names),
        ("Bending Stiffness", per_group(lambda g: "Linear" if g % 5 else "")),
        ("EIyy", per_group(lambda g: "%d.0E3" % (g % 90 + 10))),
        ("EIzz", per_group(lambda g: "" if g % 2 else "%d.0E3" % (g % 90 + 10))),
        ("GJ", per_group(lambda g: "7.5E3")),
        ("EA", per_group(lambda g: "%d.0E6" % (g % 9 + 1))),
        ("m", per_group(lambda g: "%.2f" % (100 + g % 50))),
        ("p", per_group(lambda g: "0.0")),
        ("Di", per_group(lambda g: "" if g % 3 else "0.2")),
        ("Dd", per_group(lambda g: "0.3")),
        ("Db", per_group(lambda g: "0.3")),
        ("Do", per_group(lambda g: "" if g % 4 else "0.3")),
        ("Dc", per_group(lambda g: "")),
        ("Buoyancy", per_group(lambda g: "Distributed" if g % 7 == 0 else "Default")),
    ], version=2)
    job.menu("Hydrodynamic Properties", [
        ("Set Name", group_names),
        ("Normal Drag", per_group(lambda g: "1.2")),
        ("Tangential Drag", per_group(lambda g: "" if g % 2 else "0.01")),
        ("Normal Inertia", per_group(lambda g: "2.0")),
        ("Tangential Added Mass", per_group(lambda g: "")),
        ("Normal Added Mass", per_group(lambda g: "1.0")),
        ("Drag Lift", per_group(lambda g: "")),
    ])

    # Tables of a few hundred rows.
    rows = range(1, OTHER_ROWS + 1)
    job.menu("Nodes - Equivalent", [
        ("First Node", [str(BASE + (r * 7) % n + 1) for r in rows]),
        ("Second Node", [str(BASE + (r * 13) % n + 1) for r in rows]),
    ])
    job.menu("Cables - Define Cables", [
        ("Cable Number", [str(r) for r in rows]),
        ("Start Node", [str(r) for r in rows]),
        ("End Node", [str(r + 1) for r in rows]),
        ("Cable Length", ["%.1f" % (10.0 + r) for r in rows]),
    ])
    job.menu("Cable - Define Nodes", [
        ("Node", [str(BASE + n + r) for r in rows]),
        ("Cable Number", [str(r) for r in rows]),
        ("Distance Along Cable", ["%.2f" % (0.5 + r % 9) for r in rows]),
    ])
    job.menu("Cable - Generate Nodes", [
        ("Start Node", [str(BASE + n + OTHER_ROWS + 10 * r) for r in rows]),
        ("End Node", [str(BASE + n + OTHER_ROWS + 10 * r + 9) for r in rows]),
        ("Cable Number", [str(r) for r in rows]),
        ("Node Increment", ["" if r % 2 else "1" for r in rows]),
    ])
    job.menu("Auxiliary Nodes - Define", [
        ("Node", [str(r) for r in rows]),
        ("X Coordinate", [coordinate(r, 3.1) for r in rows]),
        ("Y Coordinate", [coordinate(r, 2.7) for r in rows]),
        ("Z Coordinate", ["" if r % 2 else coordinate(r, 1.9) for r in rows]),
    ])
    job.menu("Auxiliary Elements - Define", [
        ("Element", [str(r) for r in rows]),
        ("First Node", [str(r) for r in rows]),
        ("Last Node", [str(r % OTHER_ROWS + 1) for r in rows]),
    ])
    aux_items = lambda r: "%d, %d %d %d-%d %d,%d-%d-2" % (r, r + 1, r + 2, r + 3, r + 9, r + 10,
                                                          r + 11, r + 19)
    job.menu("Auxiliary Bodies - Define", [
        ("Body Name", ["" if r % 3 == 0 else "Body%d" % r for r in rows]),
        ("Elements", [aux_items(r) for r in rows]),
    ])
    job.menu("Auxiliary Panels - Define", [
        ("Panel Number", ["" if r % 2 else str(r) for r in rows]),
        ("First Node", [str(r) for r in rows]),
        ("Second Node", [str(r % OTHER_ROWS + 1) for r in rows]),
        ("Third Node", [str((r + 1) % OTHER_ROWS + 1) for r in rows]),
    ])
    job.menu("Auxiliary Panel Bodies - Define", [
        ("Vessel Name", ["" if r % 4 == 0 else "Hull%d" % r for r in rows]),
        ("Panels", [aux_items(r) for r in rows]),
        ("Panel Colour", ["" if r % 2 else ("#%06X" % (r * 4099) if r % 4 else str(r * 977))
                          for r in rows]),
    ])

    # Solution control and output requests: a time axis, damping and winches per
    # group set, and timetrace channels.
    job.menu("Time - Fixed", [
        ("Start Time", ["0.0"]), ("Finish Time", ["100.0"]), ("Time Step", ["1.0"]),
        ("Ramp Type", ["Linear"]), ("Ramp Time", [""]),
    ])
    job.menu("Damping", [
        ("Element Set Name", group_names),
        ("Stiffness Damping Coefficient", per_group(lambda g: "0.00%d" % (g % 9 + 1))),
        ("Mass Damping Coefficient", per_group(lambda g: "" if g % 2 else "0.01")),
    ], version=3)
    job.menu("Winch Elements", [
        ("Set Name", group_names),
        ("Added Length", per_group(lambda g: "%d.5" % (g % 10))),
        ("Velocity", per_group(lambda g: "")), ("Ramp-up Start", per_group(lambda g: "")),
        ("Ramp-up End", per_group(lambda g: "")), ("Ramp-down Start", per_group(lambda g: "")),
        ("Ramp-down End", per_group(lambda g: "")),
    ], version=2)
    job.menu("Timetrace - Motion", [
        ("Node", [str(BASE + (r * 11) % n + 1) for r in rows]),
        ("DOF", [str(r % 6 + 1) for r in rows]),
        ("Scale", ["" if r % 3 else "2.0" for r in rows]),
    ])
    force_dofs = ["Axial force", "Bending stress", "Von Mises stress", "Bending strain", "Pressure"]
    job.menu("Timetrace - Force", [
        ("Element", [str(BASE + (r * 17) % n + 1) for r in rows]),
        ("Local Node", [["First node", "Midpoint", "Last node"][r % 3] for r in rows]),
        ("dof", [force_dofs[r % 5] for r in rows]),
        ("Scale", ["1.0" for r in rows]),
        ("Location", [["", "3", "", "8", "2"][r % 5] for r in rows]),
    ])

    job.option("Analysis Type", "Static")
    job.option("Solution", "Nonlinear")
    job.option("Database Option", "Database")
    return job


def build_legacy(n):
    job = build(n)
    rows = range(1, n + 1)
    job.menu("Define Articulations", [
        ("Element Number", [str(BASE + r) for r in rows]),
        ("Rotational Stiffness", ["0" if r % 3 == 0 else "%d.5E4" % (r % 9 + 1) for r in rows]),
    ])
    job.menu("Current - Piecewise Linear", [
        ("Elevation Above Mudline", ["%.2f" % (r * 0.001) for r in rows]),
        ("Velocity", ["%.3f" % (1.0 + (r % 100) * 0.001) for r in rows]),
        ("Direction", ["" if r % 2 else "%d.0" % (r % 90) for r in rows]),
    ])
    motions = ["Heave", "Surge", "Sway", "Yaw", "Roll", "Pitch", "3"]
    job.menu("Vessel - Drift", [
        ("Vessel", ["V%07d" % r if r % 5 == 1 else "" for r in rows]),
        ("dof", [motions[r % 7] for r in rows]),
        ("Amplitude", ["%.2f" % (1.0 + r % 10) for r in rows]),
        ("Phase Lag", ["" if r % 2 else "10.0" for r in rows]),
        ("Drift Motion Frequency", ["0.%03d" % (r % 999 + 1) for r in rows]),
    ])
    job.menu("Winch Elements", [
        ("Set Name", ["W%07d" % r for r in rows]),
        ("Velocity", ["%.1f" % (0.5 + r % 4) for r in rows]),
        ("Ramp-up Start", ["0.0"] * n),
        ("Ramp-up End", ["10.0"] * n),
        ("Ramp-down Start", ["20.0"] * n),
        ("Ramp-down End", ["30.0"] * n),
    ])
    waves = range(1, max(1, n // 10) + 1)
    job.menu("Wave - Jonswap - Hs/Tz", [
        ("Wave Height", ["%.2f" % (1.0 + w % 7) for w in waves]),
        ("Up-crossing Period", ["%.1f" % (6.0 + w % 5) for w in waves]),
        ("Number of Harmonics", [str(100 + w % 50) for w in waves]),
        ("No. of Harmonics", [str(120 + w % 30) for w in waves]),
        ("Wave Directions", ["5"] * len(waves)),
        ("No. of Wave Directions", ["0" if w % 2 else "3" for w in waves]),
        ("Wave Spreading Exponent", ["0" if w % 3 == 0 else "4" for w in waves]),
    ])
    return job


def main(argv):
    legacy = len(argv) > 1 and argv[1] == "--legacy"
    if legacy:
        argv = argv[:1] + argv[2:]
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    n = int(argv[1])
    if n < 20:
        sys.stderr.write("n must be at least 20\n")
        return 2
    (build_legacy(n) if legacy else build(n)).write(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
