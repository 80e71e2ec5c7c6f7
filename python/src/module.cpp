// kv3d._kv3d: the C++ API for the Python package. Paths and texts cross as bytes;
// the package decodes them (paths with os.fsdecode, texts as Latin-1).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>

#include "kv3d/kv3d.hpp"

namespace py = pybind11;

namespace {

// (opened, [(path, written, side_effect, problem, [(is_error, menu, row, text)])],
//  why the input could not be opened)
py::tuple convertPath(const py::bytes& path) {
    const std::string input = path;
    if (input.find('\0') != std::string::npos) throw py::value_error("embedded null byte");
    kv3d::Result result;
    {
        py::gil_scoped_release release;  // other threads run while a file converts
        result = kv3d::convert(input, kv3d::ConvertOptions{.restoreCurrentDirectory = true});
    }
    py::list outputs;
    for (const kv3d::Output& output : result.outputs) {
        py::list diagnostics;
        for (const kv3d::Diagnostic& d : output.diagnostics)
            diagnostics.append(py::make_tuple(d.severity == kv3d::Severity::Error, py::bytes(d.menu), d.row,
                                              py::bytes(d.text)));
        outputs.append(py::make_tuple(py::bytes(output.path), output.written, output.sideEffect,
                                      py::bytes(output.problem), diagnostics));
    }
    return py::make_tuple(result.opened, outputs, py::bytes(result.problem));
}

}  // namespace

PYBIND11_MODULE(_kv3d, m) {
    m.doc() = "kv3d conversion of GUI input files (use the kv3d package)";
    m.def("convert", &convertPath, py::arg("path"));
    m.def("version", [] { return std::string(kv3d::version()); });
}
