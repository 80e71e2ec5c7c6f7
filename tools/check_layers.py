#!/usr/bin/env python3
"""Fails when a library source includes a header of a layer it may not use.

    python3 tools/check_layers.py [ROOT]

Every folder of the library belongs to one layer (the longest matching prefix
below); a layer may include its own headers and those of the layers it is
allowed. The table is the layering that docs/ARCHITECTURE.md shows.
"""
import pathlib
import re
import sys

# layer: (folder prefixes, layers it may include)
LAYERS = {
    "base": (["base"], []),
    "platform": (["platform"], ["base"]),
    "catalogue": (["catalogue"], ["base"]),
    "validation": (["validation"], ["catalogue", "base"]),
    "diagnostics": (["diagnostics"], ["platform", "catalogue", "base"]),
    "conversion": (["conversion"], ["diagnostics", "platform", "catalogue", "base"]),
    "reader": (["catalogue/reader"],
               ["conversion", "validation", "diagnostics", "platform", "catalogue", "base"]),
    "writer_common": (["writer_common"],
                      ["conversion", "validation", "diagnostics", "platform", "catalogue", "base"]),
}
_BELOW_WRITERS = ["writer_common", "reader", "conversion", "validation", "diagnostics",
                  "platform", "catalogue", "base"]
LAYERS.update({
    "analysis": (["analysis"], _BELOW_WRITERS),
    "postprocessing": (["postprocessing"], _BELOW_WRITERS),
    "modes": (["modes"], _BELOW_WRITERS),
    # the fatigue model file and the parameter study's model are analysis files
    "fatigue": (["fatigue"], ["analysis"] + _BELOW_WRITERS),
    "parameter_study": (["parameter_study"], ["analysis"] + _BELOW_WRITERS),
})
_WRITERS = ["analysis", "postprocessing", "modes", "fatigue", "parameter_study"]
LAYERS["entry"] = (["entry"], _WRITERS + _BELOW_WRITERS)
LAYERS["cli"] = (["cli"], ["entry"] + _WRITERS + _BELOW_WRITERS)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    best = None
    best_len = -1
    for name, (prefixes, _) in LAYERS.items():
        for prefix in prefixes:
            if (path == prefix or path.startswith(prefix + "/")) and len(prefix) > best_len:
                best, best_len = name, len(prefix)
    return best


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    root = root.resolve()
    failures = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".cpp", ".h") or not source.is_file():
            continue
        relative = source.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue  # tests, fuzz, bench and build folders are not layers
        allowed = set(LAYERS[layer][1]) | {layer}
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1))
            if target is not None and target not in allowed:
                failures.append("%s:%d: layer %s includes %s of layer %s"
                                % (relative, number, layer, match.group(1), target))
    for failure in failures:
        print(failure)
    if failures:
        print("%d include(s) against the layering" % len(failures))
        return 1
    print("layering holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
