"""kv3d: converts GUI input files of the Kelvane offshore suite into the keyword
files its engines read, and tells what was written and every diagnostic.

    import kv3d
    result = kv3d.convert("jobs/riser.kv3")
    for output in result.outputs:
        print(output.path, output.errors, output.warnings)

Texts in GUI input files are 8-bit, not UTF-8: message texts are decoded as
Latin-1 (every byte maps to one character, nothing is lost) and paths with
os.fsdecode.
"""
from __future__ import annotations

import os
import threading
from dataclasses import dataclass, field
from typing import Iterable, List, Optional, Sequence, Tuple, Union

from . import _kv3d

__version__: str = _kv3d.version()

PathLike = Union[str, "os.PathLike[str]", bytes]

# Module extensions of GUI input files, upper case.
EXTENSIONS = (".KV3", ".PS3", ".PR3", ".LP3", ".MD3", ".PM3", ".CL3", ".LFT", ".LF3", ".HS3")


class ConversionError(Exception):
    """The input could not be opened: nothing was written. The message tells the
    input and the system's reason; `input` is the path, `reason` that message."""

    def __init__(self, reason: str, input: str = "") -> None:
        super().__init__(reason)
        self.input = input
        self.reason = reason


@dataclass(frozen=True)
class Diagnostic:
    severity: str  # "error" or "warning"
    menu: str      # the menu the message names; "" when it names none
    row: int       # its 1-based row; 0 when the message names none
    text: str
    # Where a finding of the reader stands: the input file it concerns (the job, or
    # a model the job names) and its 1-based line; "" and 0 for an output's.
    file: str = ""
    line: int = 0
    # A hint such as 'did you mean "Boundary - Constant"?'; "" when there is none.
    hint: str = ""

    def _place(self) -> str:
        if not self.menu:
            return ""
        return self.menu + (", row %d" % self.row if self.row > 0 else "") + ": "

    def format(self) -> str:
        """An output's diagnostic as kv3d-convert -v prints it after the output's
        name: "Menu, row 2: WARNING: text"."""
        return self._place() + self.severity.upper() + ": " + self.text

    def located(self, file: Optional[str] = None) -> str:
        """A finding of the reader in the form compilers use,
        'FILE:LINE: warning: Menu, row 2: text (hint)', its line ends folded into
        blanks; `file` replaces the finding's own file name when given."""
        head = file if file is not None else self.file
        if self.line > 0:
            head += ":%d" % self.line
        text = _folded(self.text)
        if self.hint:
            text += " (" + _folded(self.hint) + ")"
        return "%s: %s: %s%s" % (head, self.severity, self._place(), text)


def _folded(text: str) -> str:
    """A text on one line: each line end a blank, those at its end dropped."""
    return text.rstrip("\r\n").replace("\r\n", "\n").replace("\r", "\n").replace("\n", " ")


@dataclass(frozen=True)
class Output:
    path: str
    written: bool
    side_effect: bool
    problem: str
    diagnostics: Tuple[Diagnostic, ...]

    @property
    def errors(self) -> int:
        return sum(1 for d in self.diagnostics if d.severity == "error")

    @property
    def warnings(self) -> int:
        return sum(1 for d in self.diagnostics if d.severity == "warning")


@dataclass(frozen=True)
class Model:
    """An analysis job's model as read, for a picture of it (at most 20,000 nodes,
    `thinned` above that)."""
    title: str
    nodes: Tuple[Tuple[int, float, float, float, bool], ...]  # (number, x, y, z, generated on a line)
    elements: Tuple[Tuple[int, int, int], ...]                # (number, first, last) as indexes into nodes
    water_depth: Optional[float]
    vessels: Tuple[Tuple[str, float, float, float], ...]      # (name, x, y, z) initial positions
    # (nodes defined, nodes generated, node lines not placed, elements defined,
    #  elements not placed, element generation rows, cables, unreadable rows)
    counts: Tuple[int, ...]
    thinned: bool


@dataclass(frozen=True)
class Result:
    input: str
    opened: bool
    outputs: Tuple[Output, ...] = ()
    # Set by convert_many for a file that failed (not opened, or the worker failed).
    error: Optional[str] = None
    # Why the input could not be opened (its path and the system's reason).
    problem: str = ""
    # What the reader found in the input (and in a model it names), with file,
    # line and hint; not counted in errors and warnings, which are the outputs'.
    input_diagnostics: Tuple[Diagnostic, ...] = ()
    # An analysis job's model summary; None for other modules.
    model: Optional[Model] = None

    @property
    def ok(self) -> bool:
        return self.error is None

    @property
    def errors(self) -> int:
        return sum(o.errors for o in self.outputs)

    @property
    def warnings(self) -> int:
        return sum(o.warnings for o in self.outputs)

    @property
    def status(self) -> int:
        """0 no ERROR, 1 an output holds an ERROR or was not written, 2 not opened."""
        if not self.opened:
            return 2
        return 1 if any(not o.written or o.errors for o in self.outputs) else 0

    @property
    def strict_status(self) -> int:
        """status, and 1 also for any finding of the reader or WARNING of an output."""
        status = self.status
        if status == 0 and (self.input_diagnostics or self.warnings):
            return 1
        return status


# One conversion at a time per process: the library is not re-entrant.
_lock = threading.Lock()


def _latin1(data: bytes) -> str:
    return data.decode("latin-1")


def _convert(path: PathLike, model: bool = False) -> Result:
    raw = os.fsencode(path)
    if b"\0" in raw:
        raise ValueError("embedded null byte")  # as os functions say
    with _lock:
        opened, outputs, problem, findings, model = _kv3d.convert(raw, model)
    return Result(
        input=os.fsdecode(raw),
        opened=opened,
        problem=os.fsdecode(problem),
        input_diagnostics=tuple(
            Diagnostic("error" if is_error else "warning", _latin1(menu), row, _latin1(text),
                       os.fsdecode(file), line, _latin1(hint))
            for is_error, menu, row, text, file, line, hint in findings
        ),
        model=None if model is None else Model(
            title=_latin1(model[0]), nodes=tuple(model[1]), elements=tuple(model[2]), water_depth=model[3],
            vessels=tuple((_latin1(name), x, y, z) for name, x, y, z in model[4]), counts=tuple(model[5]),
            thinned=model[6]),
        outputs=tuple(
            Output(
                path=os.fsdecode(p),
                written=written,
                side_effect=side,
                problem=_latin1(problem),
                diagnostics=tuple(
                    Diagnostic("error" if is_error else "warning", _latin1(menu), row, _latin1(text))
                    for is_error, menu, row, text in diagnostics
                ),
            )
            for p, written, side, problem, diagnostics in outputs
        ),
    )


def convert(path: PathLike, model: bool = False) -> Result:
    """Converts one GUI input file; its outputs are written next to it. With
    `model`, an analysis job's result carries the summary of its model
    (Result.model), which kv3d.report draws.

    Raises ConversionError when the input cannot be opened (with the system's
    reason) and ValueError for a path holding a NUL. The caller's current folder is
    the same after the call as before it."""
    result = _convert(path, model)
    if not result.opened:
        raise ConversionError(result.problem or "cannot open %r" % result.input, result.input)
    return result


def inspect(path: PathLike, verbose: bool = False, json: bool = False) -> str:
    """What the reader made of a GUI input file, writing nothing: the header, every
    menu read, every option, what was skipped and why, and the outputs a conversion
    would write, as aligned text (every row with `verbose`) or a JSON document.

    Raises ConversionError when the input cannot be opened and ValueError for a
    path holding a NUL."""
    raw = os.fsencode(path)
    if b"\0" in raw:
        raise ValueError("embedded null byte")
    with _lock:
        opened, problem, text = _kv3d.inspect(raw, verbose, json)
    if not opened:
        reason = os.fsdecode(problem) or "cannot open %r" % os.fsdecode(raw)
        raise ConversionError(reason, os.fsdecode(raw))
    return _latin1(text)


def catalogue(module: Optional[int] = None) -> str:
    """The catalogue of module 1 to 11 (its menus, then its options, one a line), as
    kv3d-convert --catalogue N prints it; without a number the list of modules."""
    if module is not None and not 1 <= module <= 11:
        raise ValueError("a module number is 1 to 11, not %r" % (module,))
    return _latin1(_kv3d.catalogue(0 if module is None else module))


def _convert_quietly(path: PathLike, model: bool = False) -> Result:
    try:
        result = _convert(path, model)
    except Exception as exc:  # a failure comes back as a result, never loses the others
        return Result(input=os.fsdecode(os.fsencode(path)), opened=False, error=repr(exc))
    if not result.opened:
        return Result(input=result.input, opened=False, error=result.problem or "cannot open %r" % result.input,
                      problem=result.problem)
    return result


def _convert_share(paths: Sequence[str], model: bool = False) -> List[Result]:
    return [_convert_quietly(p, model) for p in paths]


def convert_many(paths: Iterable[PathLike], client=None, processes: Optional[int] = None,
                 chunk: int = 16, model: bool = False) -> List[Result]:
    """Converts many files in worker processes and returns their results in order.

    With a Dask client (dask.distributed), the files are converted on its workers:
    every path must be one that every worker sees (shared storage). Without one, a
    local process pool of `processes` workers (default: the machine's cores) is
    used. A file that fails comes back as a Result whose `error` is set.

    On KeyboardInterrupt the local pool is stopped (each worker ends once the
    conversion it is on is done), the temporaries its processes left beside the
    outputs are removed, and the KeyboardInterrupt goes on to the caller."""
    names = [os.fsdecode(os.fsencode(p)) for p in paths]
    shares = [names[i:i + chunk] for i in range(0, len(names), chunk)]
    if client is not None:
        return _gather(shares, client.map(_convert_share, shares, [model] * len(shares), pure=False))
    if not names:
        return []
    from concurrent.futures import ProcessPoolExecutor

    pool = ProcessPoolExecutor(max_workers=processes, initializer=_start_pool_worker)
    try:
        results = _gather(shares, [pool.submit(_convert_share, share, model) for share in shares])
        pool.shutdown(wait=True)
    except KeyboardInterrupt:
        _stop_pool(pool, names)
        raise
    return results


def _start_pool_worker() -> None:
    """A worker of convert_many's pool: Ctrl-C reaches the whole process group, but
    the caller stops the pool; SIGTERM (which the caller sends) ends the worker once
    the conversion it is on is done (Python handlers run between calls)."""
    import signal

    signal.signal(signal.SIGINT, signal.SIG_IGN)
    if hasattr(signal, "SIGTERM") and os.name != "nt":
        signal.signal(signal.SIGTERM, lambda _signal, _frame: os._exit(128 + signal.SIGTERM))


def _stop_pool(pool, inputs: Sequence[str], timeout: float = 60.0) -> None:
    """Stops the pool after a KeyboardInterrupt: nothing more is started, each worker
    ends once its conversion is done (or at once after `timeout` s, or at a second
    interrupt), then what a worker left beside an output is removed."""
    workers = list((getattr(pool, "_processes", None) or {}).values())
    pool.shutdown(wait=False, cancel_futures=True)
    try:
        for worker in workers:
            worker.terminate()
        for worker in workers:
            worker.join(timeout)
    except KeyboardInterrupt:
        pass
    finally:
        for worker in workers:
            if worker.is_alive():
                worker.kill()
                worker.join()
        _remove_temporaries(inputs, [os.getpid()] + [w.pid for w in workers if w.pid is not None])


def _remove_temporaries(inputs: Sequence[str], pids: Sequence[int]) -> None:
    """Removes, in the folder of every input, each entry whose name holds
    ".~kv3d-<pid>-" for one of `pids`: the library writes each output to
    "<name>.~kv3d-<pid>-<unique>" beside it and renames it over the name, so a
    process stopped in between leaves that temporary."""
    marks = [".~kv3d-%d-" % pid for pid in pids]
    for folder in sorted({os.path.dirname(os.path.abspath(p)) for p in inputs}):
        try:
            entries = list(os.scandir(folder))
        except OSError:
            continue
        for entry in entries:
            if any(mark in entry.name for mark in marks):
                try:
                    os.remove(entry.path)
                except OSError:
                    pass


def _gather(shares, futures) -> List[Result]:
    """The results of every share in order; a share whose worker failed gives a
    failed result for each of its files."""
    results: List[Result] = []
    for share, future in zip(shares, futures):
        try:
            results.extend(future.result())
        except Exception as exc:
            results.extend(Result(input=p, opened=False, error=repr(exc)) for p in share)
    return results


def report(results: Iterable[Result], path: PathLike, seconds: float = 0.0) -> None:
    """Writes the conversion report of `results` (from convert or convert_many) to
    `path`: one self-contained HTML page, as `kv3d-convert --report` writes, with
    links to the outputs relative to the page's folder. `seconds` is the time the
    batch took, shown on the page. The models are drawn for results converted
    with model=True. Raises OSError when the page cannot be written."""
    def latin1(text: str) -> bytes:
        return text.encode("latin-1", "replace")

    def diagnostic(d: Diagnostic) -> tuple:
        return (d.severity == "error", latin1(d.menu), d.row, latin1(d.text), os.fsencode(d.file), d.line,
                latin1(d.hint))

    inputs = []
    for r in results:
        model = None
        if r.model is not None:
            m = r.model
            model = (latin1(m.title), list(m.nodes), list(m.elements), m.water_depth,
                     [(latin1(name), x, y, z) for name, x, y, z in m.vessels], tuple(m.counts), m.thinned)
        problem = (r.problem or r.error or "") if not r.opened else r.problem
        inputs.append((os.fsencode(r.input), r.opened,
                       [(os.fsencode(o.path), o.written, o.side_effect, latin1(o.problem),
                         [diagnostic(d)[:4] for d in o.diagnostics]) for o in r.outputs],
                       latin1(problem), [diagnostic(d) for d in r.input_diagnostics], model))
    try:
        _kv3d.report(os.fsencode(path), inputs, float(seconds))
    except ValueError as exc:
        raise OSError(str(exc)) from None


def find_inputs(folder: PathLike) -> List[str]:
    """Every GUI input file below `folder` (by the module extensions, any case), sorted."""
    found = []
    for root, _dirs, files in os.walk(os.fsdecode(os.fsencode(folder))):
        for name in files:
            if os.path.splitext(name)[1].upper() in EXTENSIONS:
                found.append(os.path.join(root, name))
    return sorted(found)


__all__ = [
    "ConversionError", "Diagnostic", "Model", "Output", "Result", "catalogue", "convert", "convert_many", "find_inputs", "report",
    "inspect", "__version__",
]
