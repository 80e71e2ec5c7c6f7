import os
from typing import Any, Iterable, List, Optional, Tuple, Union

PathLike = Union[str, os.PathLike[str], bytes]
__version__: str
EXTENSIONS: Tuple[str, ...]

class ConversionError(Exception):
    input: str
    reason: str
    def __init__(self, reason: str, input: str = ...) -> None: ...

class Diagnostic:
    severity: str
    menu: str
    row: int
    text: str
    file: str
    line: int
    hint: str
    def __init__(self, severity: str, menu: str, row: int, text: str, file: str = ..., line: int = ...,
                 hint: str = ...) -> None: ...
    def format(self) -> str: ...
    def located(self, file: Optional[str] = ...) -> str: ...

class Output:
    path: str
    written: bool
    side_effect: bool
    problem: str
    diagnostics: Tuple[Diagnostic, ...]
    @property
    def errors(self) -> int: ...
    @property
    def warnings(self) -> int: ...

class Model:
    title: str
    nodes: Tuple[Tuple[int, float, float, float, bool], ...]
    elements: Tuple[Tuple[int, int, int], ...]
    water_depth: Optional[float]
    vessels: Tuple[Tuple[str, float, float, float], ...]
    counts: Tuple[int, ...]
    thinned: bool

class Result:
    input: str
    opened: bool
    outputs: Tuple[Output, ...]
    error: Optional[str]
    problem: str
    input_diagnostics: Tuple[Diagnostic, ...]
    model: Optional[Model]
    @property
    def ok(self) -> bool: ...
    @property
    def errors(self) -> int: ...
    @property
    def warnings(self) -> int: ...
    @property
    def status(self) -> int: ...
    @property
    def strict_status(self) -> int: ...

def convert(path: PathLike) -> Result: ...
def convert_many(paths: Iterable[PathLike], client: Any = ..., processes: Optional[int] = ...,
                 chunk: int = ...) -> List[Result]: ...
def report(results: Iterable[Result], path: PathLike, seconds: float = ...) -> None: ...
def find_inputs(folder: PathLike) -> List[str]: ...
def inspect(path: PathLike, verbose: bool = ..., json: bool = ...) -> str: ...
def catalogue(module: Optional[int] = ...) -> str: ...
