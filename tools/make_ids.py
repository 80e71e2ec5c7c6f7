#!/usr/bin/env python3
"""Writes catalogue/tables/ids.h: a constexpr name for every menu, option and
option value of every module, and for the position of every column of every
menu, derived from the catalogue tables. Run it after a table changes; the
catalogue test checks every name against its table.

    python3 tools/make_ids.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLES = ROOT / "catalogue" / "tables"

# table source -> namespace
MODULES = [
    ("analysis", "analysis"),
    ("database_extraction", "database_extraction"),
    ("timetrace_postprocessor", "timetrace_postprocessor"),
    ("frequency_domain_extraction", "frequency_domain_extraction"),
    ("parameter_study", "parameter_study"),
    ("modes", "modes"),
    ("modes_postprocessing", "modes_postprocessing"),
    ("clearance", "clearance"),
    ("lifetime", "lifetime"),
    ("life_frequency", "life_frequency"),
    ("histogram", "histogram"),
]


def c_string(text):
    return bytes(text, "utf-8").decode("unicode_escape")


def identifier(text):
    words = re.findall(r"[A-Za-z0-9]+", text)
    name = "".join(w[:1].upper() + w[1:] for w in words) or "Unnamed"
    return "k" + name


def block(source, start):
    """The text of the braced initialiser that starts after `start`."""
    i = source.index(start)
    i = source.index("{", i)
    depth = 0
    for j in range(i, len(source)):
        if source[j] == "{":
            depth += 1
        elif source[j] == "}":
            depth -= 1
            if depth == 0:
                return source[i + 1:j]
    raise ValueError(start)


STRING = r'"((?:[^"\\]|\\.)*)"'


def column_arrays(source):
    """Column array name -> the names of its columns, in order."""
    arrays = {}
    for m in re.finditer(r"constexpr Column (\w+)\[\] = \{", source):
        i = m.end()
        depth = 1
        entry = None
        names = []
        while depth:
            c = source[i]
            if c == '"':
                s = re.match(STRING, source[i:])
                if depth == 2 and entry is None:
                    entry = c_string(s.group(1))
                i += s.end()
                continue
            if c == "{":
                depth += 1
                if depth == 2:
                    entry = None
            elif c == "}":
                depth -= 1
                if depth == 1:
                    names.append(entry)
            i += 1
        arrays[m.group(1)] = names
    return arrays


def unique(entries):
    """entries: (id, text) -> (name, id, text), names made unique by the id."""
    seen = {}
    for _, text in entries:
        seen[identifier(text)] = seen.get(identifier(text), 0) + 1
    out = []
    for ident, text in entries:
        name = identifier(text)
        if seen[name] > 1:
            name += "_%d" % ident
        out.append((name, ident, text))
    return out


def unique_columns(names):
    """Column names -> (name, position, text), names made unique by the position."""
    seen = {}
    for text in names:
        seen[identifier(text)] = seen.get(identifier(text), 0) + 1
    return [(identifier(text) + ("_%d" % i if seen[identifier(text)] > 1 else ""), i, text)
            for i, text in enumerate(names)]


def escape(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def main():
    lines = [
        "// Named ids of every menu, option and option value, by module, and the",
        "// position of every column of every menu: writers name menus, options and",
        "// columns with these, never with bare numbers. A menu's columns are in the",
        "// scope of the menu's name (column::Slugs::kSetName for menu::kSlugs). Made by",
        "// tools/make_ids.py from the catalogue tables; the catalogue test checks each",
        "// name against its table. Do not edit by hand.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "",
        "namespace kv3d::ids {",
        "",
    ]
    common = column_arrays((TABLES / "common_columns.h").read_text())
    for source_name, ns in MODULES:
        source = (TABLES / (source_name + ".cpp")).read_text()
        arrays = column_arrays(source)
        arrays.update(("common::" + name, names) for name, names in common.items())
        entries = [(int(m.group(1)), c_string(m.group(2)), m.group(3))
                   for m in re.finditer(r"\{\s*(\d+),\s*" + STRING + r",\s*\d+,\s*\d+,\s*([\w:]+)\s*\}",
                                        block(source, "constexpr Menu kMenus[]"))]
        menus = [(ident, text) for ident, text, _ in entries]
        options = []
        if "constexpr Option kOptions[]" in source:
            body = block(source, "constexpr Option kOptions[]")
            options = [(int(m.group(1)), c_string(m.group(2)), m.group(3))
                       for m in re.finditer(r"\{\s*(\d+),\s*" + STRING + r",\s*\w+,\s*(\w+|\{\})\s*\}", body)]
        macro = ns.upper()
        lines.append("// %s" % ns)
        lines.append("#define KV3D_%s_MENUS(X) \\" % macro)
        for name, ident, text in unique(menus):
            lines.append('    X(%s, %d, "%s") \\' % (name, ident, escape(text)))
        lines.append("")
        lines.append("#define KV3D_%s_COLUMNS(X) \\" % macro)
        for (name, ident, _), (_, _, array) in zip(unique(menus), entries):
            for cname, position, ctext in unique_columns(arrays[array]):
                lines.append('    X(%s, %s, %d, %d, "%s") \\' % (name[1:], cname, ident, position, escape(ctext)))
        lines.append("")
        lines.append("#define KV3D_%s_OPTIONS(X) \\" % macro)
        for name, ident, text in unique([(i, t) for i, t, _ in options]):
            lines.append('    X(%s, %d, "%s") \\' % (name, ident, escape(text)))
        lines.append("")
        value_macros = []
        option_names = dict((i, n) for n, i, _ in unique([(i, t) for i, t, _ in options]))
        for ident, text, array in options:
            values = []
            if array != "{}":
                values = [(int(m.group(1)), c_string(m.group(2)))
                          for m in re.finditer(r"\{\s*(\d+),\s*" + STRING + r"\s*\}",
                                               block(source, "constexpr OptionValue %s[]" % array))]
            oname = option_names[ident][1:]
            mname = "KV3D_%s_VALUES_%s" % (macro, oname.upper())
            value_macros.append((oname, ident, mname))
            lines.append("#define %s(X) \\" % mname)
            for name, vid, vtext in unique(values):
                lines.append('    X(%s, %d, %d, "%s") \\' % (name, ident, vid, escape(vtext)))
            lines.append("")
        lines.append("#define KV3D_%s_VALUES(X) \\" % macro)
        for _, _, mname in value_macros:
            lines.append("    %s(X) \\" % mname)
        lines.append("")
        lines.append("namespace %s {" % ns)
        lines.append("#define KV3D_ID(name, id, text) inline constexpr int name = id;")
        lines.append("#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;")
        lines.append("namespace menu { KV3D_%s_MENUS(KV3D_ID) }" % macro)
        lines.append("#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \\")
        lines.append("    namespace menu { inline constexpr std::size_t name = position; }")
        lines.append("namespace column { KV3D_%s_COLUMNS(KV3D_COLUMN_ID) }" % macro)
        lines.append("#undef KV3D_COLUMN_ID")
        lines.append("namespace option { KV3D_%s_OPTIONS(KV3D_ID) }" % macro)
        lines.append("namespace value {")
        for oname, _, mname in value_macros:
            lines.append("namespace %s { %s(KV3D_VALUE_ID) }" % (oname, mname))
        lines.append("}  // namespace value")
        lines.append("#undef KV3D_VALUE_ID")
        lines.append("#undef KV3D_ID")
        lines.append("}  // namespace %s" % ns)
        lines.append("")
    lines.append("}  // namespace kv3d::ids")
    (TABLES / "ids.h").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
