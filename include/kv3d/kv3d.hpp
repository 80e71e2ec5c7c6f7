// kv3d for C++: converts a GUI input file of the Kelvane suite into the keyword
// files its engines read, and tells the caller what was written and every
// diagnostic of each file. The C function GenerateKeywordFiles (kv3d/kv3d.h) is a
// thin layer over convert().
//
// Texts are 8-bit strings as the GUI files hold them (not UTF-8); paths are the
// system's own. Calls must not overlap: one conversion at a time per process.
#ifndef KV3D_KV3D_HPP
#define KV3D_KV3D_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "kv3d/kv3d.h"

#if defined(_WIN32)
#define KV3D_CXX_API
#else
#define KV3D_CXX_API __attribute__((visibility("default")))
#endif

namespace kv3d {

enum class Severity { Warning, Error };

// One line of a keyword file's error block.
struct Diagnostic {
    Severity severity = Severity::Warning;
    std::string menu;  // the menu the message names; empty when it names none
    int row = 0;       // its 1-based row; 0 when the message names none (a row number
                       // that stands only inside the text stays there)
    std::string text;
    // Where a finding of the reader stands: the input file it concerns (the job,
    // or a model the job names) and its line (1-based); empty and 0 for an
    // output's diagnostics.
    std::string file;
    long line = 0;
    // A hint for the user, such as "did you mean "Boundary - Constant"?"; never in
    // a keyword file. Empty when there is none.
    std::string hint;
};

struct Output {
    std::string path;         // full path (also of an output that could not be written)
    bool written = false;     // created and written completely
    bool sideEffect = false;  // written beside the outputs (a parameter study's model file)
    std::string problem;      // why it could not be written, when it could not
    std::vector<Diagnostic> diagnostics;

    KV3D_CXX_API int errors() const;
    KV3D_CXX_API int warnings() const;
};

// An analysis job's model as read, for a picture of it: what the job defines
// directly, and what can be placed from it without the engine's rules.
struct ModelNode {
    long number = 0;
    double x = 0, y = 0, z = 0;
    // Generated on a line: placed evenly between the line's two directly defined
    // end nodes, an assumed placement.
    bool generated = false;
};

struct ModelElement {
    long number = 0;
    std::size_t first = 0, last = 0;  // indexes into ModelSummary::nodes
};

struct VesselPosition {
    std::string name;  // as the job spells it
    double x = 0, y = 0, z = 0;
};

struct ModelSummary {
    // At most kMaxPoints nodes in all: above that, every k-th node and every m-th
    // element are kept (`thinned`), with the nodes of the elements kept.
    static constexpr std::size_t kMaxPoints = 20000;

    std::string title;                   // the job's title, as the job spells it
    std::vector<ModelNode> nodes;        // directly defined, then generated on lines
    std::vector<ModelElement> elements;  // directly defined, between two nodes known
    std::optional<double> waterDepth;    // from the ocean properties
    std::vector<VesselPosition> vessels;  // each vessel's initial position

    // What the picture leaves out or could not place, and the full counts.
    long nodesDefined = 0;           // rows of the directly defined nodes
    long nodesGenerated = 0;         // nodes between the end nodes of generation lines
    long nodeLinesNotPlaced = 0;     // generation lines whose end nodes are not both defined directly
    long elementsDefined = 0;        // rows of the directly defined elements
    long elementsNotPlaced = 0;      // directly defined elements with a node not known
    long elementGenerationRows = 0;  // elements generated from a master element: not drawn
    long cables = 0;                 // cables defined; their curvilinear nodes are not drawn
    long unreadableRows = 0;         // rows whose numbers could not be read
    bool thinned = false;
};

struct Result {
    bool opened = false;  // false: the input could not be opened and nothing was written
    // The module's outputs in the order GenerateKeywordFiles reports them, then the
    // side-effect outputs.
    std::vector<Output> outputs;
    // Why the input could not be opened, when it could not: its path and the
    // system's reason ("cannot open \"jobs/riser.kv3\": No such file or directory").
    std::string problem;
    // What the reader found in the input (and in a model it names): values that
    // failed their checks, items, columns and options skipped, the end of the
    // file inside an item and so on. The outputs' counts do not include them.
    std::vector<Diagnostic> inputDiagnostics;
    // For an analysis job that was read: its model summary; none for other modules.
    std::optional<ModelSummary> model;

    KV3D_CXX_API int errors() const;
    KV3D_CXX_API int warnings() const;
};

struct ConvertOptions {
    // A conversion makes the input's folder the current directory (the C function
    // leaves it so); with this set, the caller's current directory is restored.
    bool restoreCurrentDirectory = false;
    // An analysis job's Result carries the summary of its model (Result::model):
    // a linear pass over its nodes and elements, asked for by callers that draw it.
    bool modelSummary = false;
};

KV3D_CXX_API Result convert(const std::string& inputPath, const ConvertOptions& options = {});

struct InspectOptions {
    bool verbose = false;  // every row of every menu, not a summary of long menus
    bool json = false;     // a JSON document instead of the aligned text
};

struct Inspection {
    bool opened = false;  // false: the input could not be opened (see problem)
    std::string problem;  // why it could not be opened
    std::string text;     // the view: aligned text, or a JSON document
};

// What the reader made of a GUI input file, without writing anything: the header,
// every menu read (rows, and per column whether the file gave it or the
// catalogue's rules fill it), every option with its selected value, what was
// skipped and why (with line numbers), and the outputs a conversion would write.
// The current directory is left as it was.
KV3D_CXX_API Inspection inspect(const std::string& inputPath, const InspectOptions& options = {});

// The library's version, "MAJOR.MINOR.PATCH".
KV3D_CXX_API const char* version();

}  // namespace kv3d

#endif
