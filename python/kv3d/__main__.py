"""python -m kv3d FILE|FOLDER...: converts like kv3d-convert (summary lines on
standard error, output paths on standard output, exit status 0/1/2, --quiet, -v,
--json, --jobs)."""
from __future__ import annotations

import argparse
import json
import os
import sys
from typing import List

from . import Result, __version__, convert_many, find_inputs, _convert


def _summary(result: Result) -> str:
    line = result.input + ":"
    if not result.outputs:
        return line + " no outputs"
    parts = []
    for output in result.outputs:
        name = os.path.basename(output.path)
        if not output.written:
            parts.append(name + " (not written)")
        else:
            parts.append("%s (%d error%s, %d warning%s)" % (
                name, output.errors, "" if output.errors == 1 else "s",
                output.warnings, "" if output.warnings == 1 else "s"))
    return line + " " + ", ".join(parts)


def _document(results: List[Result], status: int) -> dict:
    return {
        "status": status,
        "inputs": [
            {
                "input": r.input, "opened": r.opened, "status": r.status, "errors": r.errors,
                "warnings": r.warnings,
                "outputs": [
                    {
                        "path": o.path, "written": o.written, "side_effect": o.side_effect,
                        "problem": o.problem, "errors": o.errors, "warnings": o.warnings,
                        "diagnostics": [
                            {"severity": d.severity, "menu": d.menu, "row": d.row, "text": d.text}
                            for d in o.diagnostics
                        ],
                    }
                    for o in r.outputs
                ],
            }
            for r in results
        ],
    }


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(prog="python -m kv3d", description=__doc__.splitlines()[0])
    parser.add_argument("inputs", nargs="+", metavar="FILE|FOLDER")
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--json", action="store_true")
    parser.add_argument("-q", "--quiet", action="store_true")
    parser.add_argument("-v", "--verbose", action="store_true")
    parser.add_argument("--version", action="version", version="kv3d " + __version__)
    try:
        args = parser.parse_args(argv)
    except SystemExit as exit:
        return 2 if exit.code else 0
    if args.jobs < 1:
        parser.print_usage(sys.stderr)
        return 2

    paths: List[str] = []
    for given in args.inputs:
        paths.extend(find_inputs(given) if os.path.isdir(given) else [given])
    if args.jobs > 1 and len(paths) > 1:
        results = convert_many(paths, processes=args.jobs)
    else:
        results = [_convert(p) for p in paths]

    status = 0
    for result in results:
        status = max(status, result.status)
        if not result.opened:
            print('kv3d-convert: cannot open "%s"' % result.input, file=sys.stderr)
            continue
        if not args.json:
            for output in result.outputs:
                if output.written:
                    print(output.path)
        for output in result.outputs:
            if not output.written and output.problem:
                print("kv3d-convert: " + output.problem, file=sys.stderr)
        if not args.quiet:
            print(_summary(result), file=sys.stderr)
            if args.verbose:
                for output in result.outputs:
                    for d in output.diagnostics:
                        print("  %s: %s" % (os.path.basename(output.path), d.line()), file=sys.stderr)
    if args.json:
        # ensure_ascii: every Latin-1 character is written as its \\u escape.
        json.dump(_document(results, status), sys.stdout, ensure_ascii=True)
        sys.stdout.write("\n")
    sys.stdout.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())
