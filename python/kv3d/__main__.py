"""python -m kv3d FILE|FOLDER...: converts like kv3d-convert (summary lines on
standard error, output paths on standard output, exit status 0/1/2, -q, -v,
--json, -j/--jobs, --strict, --inspect, --catalogue)."""
from __future__ import annotations

import argparse
import json
import os
import sys
from typing import List, NoReturn

from . import ConversionError, Result, __version__, catalogue, convert_many, find_inputs, inspect, _convert

PROG = "kv3d"


class _Parser(argparse.ArgumentParser):
    """A usage error is one line saying what is wrong and where to look."""

    def error(self, message: str) -> NoReturn:
        sys.stderr.write("%s: %s\nTry 'python -m kv3d --help'.\n" % (PROG, message))
        sys.exit(2)


def _counted(n: int, word: str) -> str:
    return "%d %s%s" % (n, word, "" if n == 1 else "s")


def _finding_counts(result: Result) -> str:
    errors = sum(1 for d in result.input_diagnostics if d.severity == "error")
    warnings = len(result.input_diagnostics) - errors
    parts = ([_counted(errors, "error")] if errors else []) + ([_counted(warnings, "warning")] if warnings else [])
    return ", ".join(parts)


def _summary(result: Result) -> str:
    line = result.input + ":"
    counts = _finding_counts(result)
    tail = "; input: " + counts if counts else ""
    if not result.outputs:
        return line + " no outputs" + tail
    parts = []
    for output in result.outputs:
        name = os.path.basename(output.path)
        if not output.written:
            parts.append(name + " (not written)")
        else:
            parts.append("%s (%s, %s)" % (name, _counted(output.errors, "error"), _counted(output.warnings, "warning")))
    return line + " " + ", ".join(parts) + tail


def _is_job(file: str, given: str) -> bool:
    return not file or file in (os.path.abspath(given), os.path.realpath(given))


def _diagnostic(d, where: bool) -> dict:
    entry = {"severity": d.severity, "menu": d.menu, "row": d.row, "text": d.text}
    if where:
        entry.update({"file": d.file, "line": d.line, "hint": d.hint})
    return entry


def _document(results: List[Result], status: int, strict: bool) -> dict:
    return {
        "status": status,
        "inputs": [
            {
                "input": r.input, "opened": r.opened, "problem": r.problem if not r.opened else "",
                "status": r.strict_status if strict else r.status, "errors": r.errors, "warnings": r.warnings,
                "input_diagnostics": [_diagnostic(d, True) for d in r.input_diagnostics],
                "outputs": [
                    {
                        "path": o.path, "written": o.written, "side_effect": o.side_effect,
                        "problem": o.problem, "errors": o.errors, "warnings": o.warnings,
                        "diagnostics": [_diagnostic(d, False) for d in o.diagnostics],
                    }
                    for o in r.outputs
                ],
            }
            for r in results
        ],
    }


def _parser() -> _Parser:
    parser = _Parser(prog="python -m kv3d", description=__doc__.splitlines()[0])
    parser.add_argument("inputs", nargs="*", metavar="FILE|FOLDER")
    parser.add_argument("-j", "--jobs", type=int, default=1, help="convert in N worker processes")
    parser.add_argument("--json", action="store_true", help="one JSON document on standard output")
    parser.add_argument("-q", "--quiet", action="store_true", help="no summary lines")
    parser.add_argument("-v", "--verbose", action="store_true",
                        help="each diagnostic under its summary; the reader's findings as FILE:LINE: ...")
    parser.add_argument("--strict", action="store_true",
                        help="exit 1 also for any finding of the reader or WARNING of an output")
    parser.add_argument("--inspect", action="store_true",
                        help="print what the reader made of each input; write nothing")
    parser.add_argument("--catalogue", nargs="?", type=int, const=-1, default=None, metavar="MODULE",
                        help="the catalogue of module MODULE (1 to 11); without it the list of modules")
    parser.add_argument("--version", action="version", version="kv3d " + __version__)
    return parser


def _inputs(given_paths: List[str]):
    """(path, problem) for every input: a folder gives the GUI input files below it,
    or its own problem when it holds none."""
    for given in given_paths:
        if os.path.isdir(given):
            found = find_inputs(given)
            if not found:
                yield given, 'no GUI input files under "%s"' % given
            for path in found:
                yield path, ""
        else:
            yield given, ""


def _run_inspect(args) -> int:
    status = 0
    views = []
    inputs = list(_inputs(args.inputs))
    for path, problem in inputs:
        if problem:
            print("%s: %s" % (PROG, problem), file=sys.stderr)
            status = 2
            continue
        try:
            views.append(inspect(path, verbose=args.verbose, json=args.json))
        except ConversionError as error:
            print("%s: %s" % (PROG, error.reason), file=sys.stderr)
            status = 2
    views = [v if v.endswith("\n") else v + "\n" for v in views]
    if args.json and len(inputs) > 1:
        text = "[" + ",".join("\n" + v[:-1] for v in views) + ("\n]\n" if views else "]\n")
    else:
        text = "\n".join(views)
    sys.stdout.write(text)
    sys.stdout.flush()
    return status


def main(argv=None) -> int:
    parser = _parser()
    try:
        args = parser.parse_args(argv)
    except SystemExit as exit:
        return exit.code if isinstance(exit.code, int) else (2 if exit.code else 0)
    if args.jobs < 1 or args.jobs > 256:
        parser.error("--jobs needs a number of workers from 1 to 256, not \"%d\"" % args.jobs)
    if args.quiet and args.verbose:
        parser.error("-q and -v cannot be used together")
    if args.catalogue is not None:
        if args.inspect:
            parser.error("--catalogue and --inspect cannot be used together")
        if args.inputs:
            parser.error("--catalogue takes no input files")
        listing = args.catalogue == -1
        if not listing and not 1 <= args.catalogue <= 11:
            parser.error("--catalogue needs a module number from 1 to 11, not \"%d\"" % args.catalogue)
        sys.stdout.write(catalogue(None if listing else args.catalogue))
        sys.stdout.flush()
        return 0
    if not args.inputs:
        parser.error("no input file given")
    if args.inspect:
        return _run_inspect(args)

    inputs = list(_inputs(args.inputs))
    paths = [p for p, problem in inputs if not problem]
    if args.jobs > 1 and len(paths) > 1:
        converted = iter(convert_many(paths, processes=args.jobs))
    else:
        converted = iter([_convert(p) for p in paths])
    results = [Result(input=p, opened=False, problem=problem) if problem else next(converted)
               for p, problem in inputs]

    status = 0
    for result in results:
        status = max(status, result.strict_status if args.strict else result.status)
        if not result.opened:
            reason = result.problem or result.error or 'cannot open "%s"' % result.input
            print("%s: %s" % (PROG, reason), file=sys.stderr)
            continue
        if not args.json:
            for output in result.outputs:
                if output.written:
                    print(output.path)
        for output in result.outputs:
            if not output.written and output.problem:
                print("%s: %s" % (PROG, output.problem), file=sys.stderr)
        if not args.quiet:
            print(_summary(result), file=sys.stderr)
            if args.verbose:
                for d in result.input_diagnostics:
                    print(d.located(result.input if _is_job(d.file, result.input) else None), file=sys.stderr)
                for output in result.outputs:
                    for d in output.diagnostics:
                        print("  %s: %s" % (os.path.basename(output.path), d.format()), file=sys.stderr)
    if args.json:
        # ensure_ascii: every Latin-1 character is written as its \\u escape.
        json.dump(_document(results, status, args.strict), sys.stdout, ensure_ascii=True)
        sys.stdout.write("\n")
    sys.stdout.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())
