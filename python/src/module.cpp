// kv3d._kv3d: the C++ API for the Python package. Paths and texts cross as bytes;
// the package decodes them (paths with os.fsdecode, texts as Latin-1).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/notation.h"
#include "cli/html_report.h"
#include "cli/modules_text.h"
#include "entry/modules.h"
#include "kv3d/kv3d.hpp"

namespace py = pybind11;

namespace {

// The positions in this tuple are a contract with writeReportPage, which reads them back by index:
// title 0, nodes 1, elements 2, depth 3, vessels 4, counts 5, thinned 6.
py::object modelTuple(const std::optional<kv3d::ModelSummary>& model) {
    if (!model) return py::none();
    py::list nodes, elements, vessels;
    for (const kv3d::ModelNode& n : model->nodes) nodes.append(py::make_tuple(n.number, n.x, n.y, n.z, n.generated));
    for (const kv3d::ModelElement& e : model->elements) elements.append(py::make_tuple(e.number, e.first, e.last));
    for (const kv3d::VesselPosition& v : model->vessels) vessels.append(py::make_tuple(py::bytes(v.name), v.x, v.y, v.z));
    // An absent depth becomes None, which keeps it apart from a depth of 0. Both branches are
    // wrapped in py::object because the conditional needs one common type.
    const py::object depth = model->waterDepth ? py::object(py::float_(*model->waterDepth)) : py::object(py::none());
    // The order of these eight counts must match the `counts` array in writeReportPage; a swap
    // would compile and put numbers under the wrong names.
    const py::tuple counts = py::make_tuple(model->nodesDefined, model->nodesGenerated, model->nodeLinesNotPlaced,
                                            model->elementsDefined, model->elementsNotPlaced,
                                            model->elementGenerationRows, model->cables, model->unreadableRows);
    return py::make_tuple(py::bytes(model->title), nodes, elements, depth, vessels, counts, model->thinned);
}

// A Python bytes object may hold a NUL, but a C path ends at one, so "a\0b" could open "a". Such a
// path raises ValueError instead.
void refuseNul(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw py::value_error("embedded null byte");
}

// (opened, [(path, written, side_effect, problem, [(is_error, menu, row, text)])],
//  why the input could not be opened,
//  [(is_error, menu, row, text, file, line, hint)]: what the reader found,
//  the model summary or None)
py::tuple convertPath(const py::bytes& path, bool model) {
    // Copied into a C++ string while the interpreter lock is still held, because the conversion
    // below must not touch Python objects.
    const std::string input = path;
    refuseNul(input);
    // Declared outside the inner scope so that it outlives it. The lock is taken again at the
    // closing brace, before the first Python object of the answer is built.
    kv3d::Result result;
    {
        py::gil_scoped_release release;  // other threads run while a file converts
        result = kv3d::convert(input, kv3d::ConvertOptions{.restoreCurrentDirectory = true, .modelSummary = model});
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
    // These findings have seven fields, against four for an output's diagnostics: file, line and
    // hint are added at the end. diagnosticOf tells the two forms apart by length.
    for (const kv3d::Diagnostic& d : result.inputDiagnostics)
        findings.append(py::make_tuple(d.severity == kv3d::Severity::Error, py::bytes(d.menu), d.row,
                                       py::bytes(d.text), py::bytes(d.file), d.line, py::bytes(d.hint)));
    return py::make_tuple(result.opened, outputs, py::bytes(result.problem), findings, modelTuple(result.model));
}

// Bytes are taken over unchanged, so texts that crossed as bytes come back as they left; a str
// would arrive as UTF-8.
std::string text(const py::handle& h) { return h.cast<std::string>(); }

kv3d::Diagnostic diagnosticOf(const py::sequence& d) {
    kv3d::Diagnostic out;
    out.severity = d[0].cast<bool>() ? kv3d::Severity::Error : kv3d::Severity::Warning;
    out.menu = text(d[1]);
    out.row = d[2].cast<int>();
    out.text = text(d[3]);
    // Four-field tuples, as made for an output's diagnostics, leave file, line and hint at their
    // defaults.
    if (py::len(d) >= 7) {
        out.file = text(d[4]);
        out.line = d[5].cast<long>();
        out.hint = text(d[6]);
    }
    return out;
}

// Writes the report page of `inputs`, each in the form convertPath gives with the
// input's path first: (input, opened, outputs, problem, findings, model).
void writeReportPage(const py::bytes& path, const py::list& inputs, double seconds) {
    std::vector<kv3d::cli::InputResult> results;
    int status = 0;
    for (const py::handle& item : inputs) {
        // reinterpret_borrow takes a new reference without checking the type; wrong contents show
        // up only when an item is fetched or cast.
        const py::sequence r = py::reinterpret_borrow<py::sequence>(item);
        kv3d::cli::InputResult input;
        input.input = text(r[0]);
        // The input's path occupies index 0, so the fields of convertPath's tuple sit one place
        // higher here: opened moves from 0 to 1 and the model from 4 to 5.
        input.result.opened = r[1].cast<bool>();
        for (const py::handle& o : r[2].cast<py::list>()) {
            const py::sequence t = py::reinterpret_borrow<py::sequence>(o);
            kv3d::Output output;
            output.path = text(t[0]);
            output.written = t[1].cast<bool>();
            output.sideEffect = t[2].cast<bool>();
            output.problem = text(t[3]);
            for (const py::handle& d : t[4].cast<py::list>())
                output.diagnostics.push_back(diagnosticOf(py::reinterpret_borrow<py::sequence>(d)));
            input.result.outputs.push_back(std::move(output));
        }
        input.result.problem = text(r[3]);
        for (const py::handle& d : r[4].cast<py::list>())
            input.result.inputDiagnostics.push_back(diagnosticOf(py::reinterpret_borrow<py::sequence>(d)));
        // None means that no summary was made; the result's model then stays unset.
        if (!r[5].is_none()) {
            const py::sequence m = py::reinterpret_borrow<py::sequence>(r[5]);
            kv3d::ModelSummary model;
            model.title = text(m[0]);
            // The nodes must be read before the elements, whose indices are checked against the
            // number of nodes loaded.
            for (const py::handle& n : m[1].cast<py::list>()) {
                const py::sequence t = py::reinterpret_borrow<py::sequence>(n);
                model.nodes.push_back(kv3d::ModelNode{t[0].cast<long>(), t[1].cast<double>(), t[2].cast<double>(),
                                                      t[3].cast<double>(), t[4].cast<bool>()});
            }
            for (const py::handle& e : m[2].cast<py::list>()) {
                const py::sequence t = py::reinterpret_borrow<py::sequence>(e);
                const std::size_t first = t[1].cast<std::size_t>(), last = t[2].cast<std::size_t>();
                // Elements refer to nodes by position from 0: with three nodes, index 2 is
                // accepted and 3 raises ValueError, before such an element can enter the model.
                if (first >= model.nodes.size() || last >= model.nodes.size())
                    throw py::value_error("an element's node index is out of range");
                model.elements.push_back(kv3d::ModelElement{t[0].cast<long>(), first, last});
            }
            if (!m[3].is_none()) model.waterDepth = m[3].cast<double>();
            for (const py::handle& v : m[4].cast<py::list>()) {
                const py::sequence t = py::reinterpret_borrow<py::sequence>(v);
                model.vessels.push_back(kv3d::VesselPosition{text(t[0]), t[1].cast<double>(), t[2].cast<double>(),
                                                             t[3].cast<double>()});
            }
            const py::sequence c = py::reinterpret_borrow<py::sequence>(m[5]);
            // Pointers to the members in the order modelTuple packs them, so that one loop can
            // fill them all. A new count needs an entry in both places and a higher loop limit.
            long* counts[] = {&model.nodesDefined, &model.nodesGenerated, &model.nodeLinesNotPlaced,
                              &model.elementsDefined, &model.elementsNotPlaced, &model.elementGenerationRows,
                              &model.cables, &model.unreadableRows};
            for (std::size_t i = 0; i < 8; ++i) *counts[i] = c[i].cast<long>();
            model.thinned = m[6].cast<bool>();
            input.result.model = std::move(model);
        }
        // Keeps the highest status of the inputs, starting from 0, and passes that one value to
        // the report.
        status = std::max(status, kv3d::cli::statusOf(input.result));
        results.push_back(std::move(input));
    }
    std::string problem;
    // A report that cannot be written raises ValueError with the writer's own explanation.
    if (!kv3d::cli::writeReport(path, results, seconds, status, problem)) throw py::value_error(problem);
}


// (opened, why not, the view)
py::tuple inspectPath(const py::bytes& path, bool verbose, bool json) {
    const std::string input = path;
    refuseNul(input);
    kv3d::Inspection view;
    {
        // As in convertPath, only C++ data is used while the lock is released, and the result
        // tuple is built after it is held again.
        py::gil_scoped_release release;
        view = kv3d::inspect(input, kv3d::InspectOptions{.verbose = verbose, .json = json});
    }
    return py::make_tuple(view.opened, py::bytes(view.problem), py::bytes(view.text));
}

// The catalogue of module `id` (1 to 11) in the catalogue notation; 0: the module list.
py::bytes catalogue(int id) {
    if (id == 0) return py::bytes(kv3d::cli::moduleListText());
    const kv3d::Module* module = kv3d::findModule(id);
    // An unknown id gives a null module, which is turned into ValueError before the catalogue
    // pointer is followed.
    if (!module) throw py::value_error("a module number is 1 to 11");
    return py::bytes(kv3d::catalogueText(*module->catalogue));
}

}  // namespace

// The name given here must match the file name of the built extension, or Python finds no init
// function when importing it.
PYBIND11_MODULE(_kv3d, m) {
    m.doc() = "kv3d conversion of GUI input files (use the kv3d package)";
    // The model summary is off unless asked for; the last item of the returned tuple is None when
    // the result carries no model.
    m.def("convert", &convertPath, py::arg("path"), py::arg("model") = false);
    m.def("report", &writeReportPage, py::arg("path"), py::arg("inputs"), py::arg("seconds"));
    m.def("inspect", &inspectPath, py::arg("path"), py::arg("verbose") = false, py::arg("json") = false);
    m.def("catalogue", &catalogue, py::arg("module"));
    m.def("version", [] { return std::string(kv3d::version()); });
}
