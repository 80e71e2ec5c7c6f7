#!/usr/bin/env python3
"""Writes a synthetic job of a postprocessing, fatigue, modes or parameter study
module whose big tables hold n rows each.

Each job starts from a small job of its module (the bundled examples and the
catalogue fixtures of the test suite) and grows the module's tables that grow
with a model (one row per node, element, element set, hot spot or seastate) to
n rows, every row valid and its numbers and names its own, so that the job
converts without an error block:

  extraction   database extraction: every timetrace, snapshot, spectrum,
               statistics, RAO and angle table, n element sets with their
               properties, n axis systems and n vectors (.ps3)
  frequency    frequency domain extraction: statistics, RAOs, element sets and
               their section properties (.pr3)
  modes_post   modes postprocessing: element sets and plots (.pm3)
  modes        modes: element sets, stress properties, included modes (.md3)
  lifefreq     life-frequency: hot spot sets, fatigue data, stress properties
               (.lf3) on the analysis job of n nodes (generate.py), written
               beside it as OUTPUT's name with _model.kv3
  lifetime     lifetime: seastate files, hot spots, fatigue and histogram data
               (.lft)
  histogram    histogram: force and stress parameters, analysis files (.hs3)
  study        parameter study of the analysis job of n nodes (generate.py),
               written beside it as OUTPUT's name with _model.kv3 (.lp3)

Usage: generate_modules.py MODULE N OUTPUT
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gui_file  # noqa: E402

BASE = 1000000  # numbers and names have digits to spare: rows are as long at every scale

EXTENSIONS = {"extraction": ".ps3", "frequency": ".pr3", "modes_post": ".pm3", "modes": ".md3",
              "lifefreq": ".lf3", "lifetime": ".lft", "histogram": ".hs3", "study": ".lp3"}


def example(name):
    return gui_file.read(os.path.join(ROOT, "examples", name))


def fixture(name):
    return gui_file.read(os.path.join(ROOT, "tests", "fixtures", name))


def number(i):
    return str(BASE + 1 + i)


def titled(prefix):
    return lambda i: "%s %d" % (prefix, BASE + 1 + i)


def set_name(i):
    return "S%d" % (BASE + 1 + i)


def set_elements(i):
    first = BASE + 1 + 10 * i
    return "%d-%d" % (first, first + 9)


FORCES = ["Effective tension", "Axial force", "Local-y bending moment", "Resultant shear force",
          "Torque", "Bending stress"]


def set_elements_within(n):
    """Member texts of sets of ten elements each among the n elements of a model."""
    span = max(10, n - 10)
    return lambda i: "%d-%d" % (BASE + 1 + (10 * i) % span, BASE + 10 + (10 * i) % span)


def extraction(n):
    job = example("riser.ps3")
    full = fixture("catalogue/module_2_full.ps3")
    element, node = {"Element": number, "Element ": number}, {"Node": number}
    # Rows valid whatever they are combined with: a span of time, forces with
    # no location to give.
    title = {"Title": titled("Output"), "Start": lambda i: "0", "End": lambda i: "100",
             "Location": lambda i: "",
             "dof": lambda i: FORCES[i % len(FORCES)]}
    sets = {"Element Set": set_name}
    items = [job.menu("Define Element Sets").scaled(n, Set_Name=set_name, Elements=set_elements),
             job.menu("Element Sets - Properties").scaled(n, Set_Name=set_name)]
    for name, columns in [
            ("Timetrace - Kinematic", {**node, **title}),
            ("Timetrace - Force", {**element, **title}),
            ("Timetrace - Reaction", {**node, **title}),
            ("Snapshot - Motion", {**title, **sets}),
            ("Snapshot - Force", {**title, **sets}),
            ("Snapshot - Structure", {**title, **sets}),
            ("Snapshot - Seabed Clearance", {**title, **sets}),
            ("Spectrum - Motion", {**node, **title}),
            ("Spectrum - Force", {**element, **title}),
            ("Spectrum - Reaction", {**node, **title}),
            ("Statistics - Motion", {**title, **sets}),
            ("Statistics - Force", {**title, **sets}),
            ("Timetrace - Element Angles", {"Element 1": number, "Element 2": number, **title}),
            ("Timetrace - Guide Reaction", {"Guide No.": number, **title}),
            ("Timetrace - Zero-Gap Guide Reaction", {"Zero-Gap Guide No.": number, **title}),
            ("Timetrace - PIP Connection Reaction", {"Pipe-In-Pipe Connection No.": number,
                                                     **title}),
            ("Timetrace - Clashing", {"Region No.": number, **title}),
            ("RAOs - Motion", {**node, **title}),
            ("RAOs - Force", {**element, **title})]:
        items.append(full.menu(name).scaled(n, columns=columns))
    axes = ["A%d" % (BASE + 1 + i) for i in range(n)]
    vectors = ["V%d" % (BASE + 1 + i) for i in range(n)]
    ones, zeros = ["1.0"] * n, ["0.0"] * n
    numbers = [number(i) for i in range(n)]
    items += [
        gui_file.Menu("Define Axis Systems", [
            ["Name", axes], ["Origin Node", numbers], ["X1", ones], ["Y1", zeros], ["Z1", zeros],
            ["X2", zeros], ["Y2", ones], ["Z2", zeros]]),
        gui_file.Menu("Define Vectors", [
            ["Name", vectors], ["Origin Node", numbers], ["X", zeros], ["Y", zeros],
            ["Z", ones]]),
        gui_file.Menu("Timetrace - Axis System Angles", [
            ["Element", numbers], ["Axis System", [a.lower() for a in reversed(axes)]],
            ["Angle", ["Projected-xy"] * n], ["Title", ["Angle " + x for x in numbers]],
            ["Scale", ones], ["Start", ["0"] * n], ["End", ["100"] * n]]),
        gui_file.Menu("Timetrace - Vector Angles", [
            ["Element", numbers], ["Vector", [v.lower() for v in reversed(vectors)]],
            ["Title", ["Vector " + x for x in numbers]], ["Scale", ones], ["Start", ["0"] * n],
            ["End", ["100"] * n]]),
    ]
    for item in job.items:  # the single-row dialogs and options of the example
        if isinstance(item, gui_file.Option) or item.rows() == 1 and item.name in (
                "Spectrum - Define", "Extreme Values - Rayleigh"):
            items.append(item)
    job.items = items
    return job


def frequency(n):
    job = example("riser_frequency.pr3")
    sets = {"Set_Name": set_name}
    title = {"Fig_Title": titled("Figure")}
    job.replace(job.menu("Define Element Sets").scaled(n, Set_Name=set_name,
                                                       Elements=set_elements))
    job.replace(job.menu("Section Properties").scaled(n, **sets))
    job.replace(job.menu("Statistics - Motion").scaled(n, **sets, **title))
    job.replace(job.menu("Statistics - Force").scaled(n, **sets, **title))
    job.replace(job.menu("RAOs - Motion").scaled(n, Node=number, **title))
    job.replace(job.menu("RAOs - Force").scaled(n, Element=number, **title))
    return job


def modes_post(n):
    job = example("riser_modes.pm3")
    job.replace(job.menu("Element Sets - Define").scaled(n, Set_Name=set_name,
                                                         Elements=set_elements))
    job.replace(job.menu("Plots - Define").scaled(n, Set_Name=set_name))
    return job


def modes(n):
    job = example("scr_modes.md3")
    job.replace(job.menu("Define Element Sets").scaled(n, Set_Name=set_name,
                                                       Elements=set_elements))
    job.replace(job.menu("Properties - Stress").scaled(n, Set_Name=set_name))
    return job


def lifefreq(n, output):
    stem = os.path.splitext(os.path.abspath(output))[0] + "_model"
    subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), str(n), stem + ".kv3"],
                   check=True)
    job = example("life_frequency.lf3")
    job.menu("Name of Kelvane File").columns[0][1] = [os.path.basename(stem)]
    set_elements = set_elements_within(n)
    job.replace(job.menu("Hot Spot Sets - Define").scaled(
        n, Set_Name=lambda i: set_name(i // 2) if i % 2 == 0 else "",
        columns={"Element(s)": set_elements}))
    hot = (n + 1) // 2
    job.replace(job.menu("Fatigue Data - Properties").scaled(hot, Set_Name=set_name))
    job.replace(job.menu("Properties - Stress").scaled(hot, Set_Name=set_name))
    return job


def lifetime(n):
    job = example("lifetime.lft")
    job.replace(job.menu("Hot Spots - Define").scaled(n, Set_Name=set_name,
                                                      Elements=set_elements))
    job.replace(job.menu("Hot Spots - Fatigue Data").scaled(n, Set_Name=set_name))
    job.replace(job.menu("Hot Spots - Histogram Data").scaled(n, Set_Name=set_name))
    return job


def histogram(n):
    job = example("histogram.hs3")
    job.replace(job.menu("Parameters - Force").scaled(n, Element=number))
    job.replace(job.menu("Parameters - Stress").scaled(n, Element=number))
    return job


def study(n, output):
    stem = os.path.splitext(os.path.abspath(output))[0] + "_model"
    subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), str(n), stem + ".kv3"],
                   check=True)
    job = example("offset_study.lp3")
    model_menu = job.menu("Kelvane Model")
    model_menu.columns = [["Kelvane Model File", [os.path.basename(stem)]],
                          ["Riser Element Set", ["RISER"]]]
    job.menu("Input Parameter - Offset").columns[3][1] = [number(0)]
    # The offset is applied at a node the model holds in the second degree of freedom.
    model = gui_file.read(stem + ".kv3")
    model.items.append(gui_file.Menu("Boundary - Constant", [
        ["Node", [number(0)] * 3], ["DOF", ["1", "2", "3"]], ["Displacement", ["0.0"] * 3]]))
    model.write(stem + ".kv3")
    return job


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in EXTENSIONS:
        sys.exit(__doc__)
    module, n, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    job = globals()[module](n, output) if module in ("study", "lifefreq") else \
        globals()[module](n)
    job.write(output)


if __name__ == "__main__":
    main()
