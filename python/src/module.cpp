// kv3d._kv3d: the C++ API for the Python package. Paths and texts cross as bytes;
// the package decodes them (paths with os.fsdecode, texts as Latin-1).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>

#include "catalogue/notation.h"
#include "cli/modules_text.h"
#include "entry/modules.h"
#include "kv3d/kv3d.hpp"

namespace py = pybind11;

namespace {

void refuseNul(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw py::value_error("embedded null byte");
}

// (opened, [(path, written, side_effect, problem, [(is_error, menu, row, text)])],
//  why the input could not be opened,
//  [(is_error, menu, row, text, file, line, hint)]: what the reader found)
py::tuple convertPath(const py::bytes& path) {
    const std::string input = path;
    refuseNul(input);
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
    py::list findings;
    for (const kv3d::Diagnostic& d : result.inputDiagnostics)
        findings.append(py::make_tuple(d.severity == kv3d::Severity::Error, py::bytes(d.menu), d.row,
                                       py::bytes(d.text), py::bytes(d.file), d.line, py::bytes(d.hint)));
    return py::make_tuple(result.opened, outputs, py::bytes(result.problem), findings);
}

// (opened, why not, the view)
py::tuple inspectPath(const py::bytes& path, bool verbose, bool json) {
    const std::string input = path;
    refuseNul(input);
    kv3d::Inspection view;
    {
        py::gil_scoped_release release;
        view = kv3d::inspect(input, kv3d::InspectOptions{.verbose = verbose, .json = json});
    }
    return py::make_tuple(view.opened, py::bytes(view.problem), py::bytes(view.text));
}

// The catalogue of module `id` (1 to 11) in the catalogue notation; 0: the module list.
py::bytes catalogue(int id) {
    if (id == 0) return py::bytes(kv3d::cli::moduleListText());
    const kv3d::Module* module = kv3d::findModule(id);
    if (!module) throw py::value_error("a module number is 1 to 11");
    return py::bytes(kv3d::catalogueText(*module->catalogue));
}

}  // namespace

PYBIND11_MODULE(_kv3d, m) {
    m.doc() = "kv3d conversion of GUI input files (use the kv3d package)";
    m.def("convert", &convertPath, py::arg("path"));
    m.def("inspect", &inspectPath, py::arg("path"), py::arg("verbose") = false, py::arg("json") = false);
    m.def("catalogue", &catalogue, py::arg("module"));
    m.def("version", [] { return std::string(kv3d::version()); });
}
