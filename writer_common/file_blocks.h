// Floating-body data files: the bodies a file row may name, the copier of the
// bodies' hydrodynamic files and the file-block writer that copies a body's
// coefficient file under its keyword (VISCOUS DRAG in the model section; FORCE
// RAO, WIND COEFF FB, CURRENT COEFF FB, QTF FB and QTF CALIBRATION FB in the load
// case). Both sections' rows call the one writer with their own arguments.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "writer_common/block_context.h"

namespace kv3d {

struct Menu;

// The floating bodies of a model (menu "Body - Frequency-Independent Inertia") and
// the bodies with WAMIT files (either body of a row of "WAMIT - WAMIT Output
// Files"), each resolved once, on first use, for a whole block. Names compare
// without regard to case.
class FloatingBodies {
public:
    explicit FloatingBodies(Conversion& conversion) : conversion_(conversion) {}

    // A body of menu 1205 (false when that menu holds no data).
    bool defined(std::string_view name);
    // A body named in menu 1222.
    bool hasWamitFiles(std::string_view name);

private:
    Conversion& conversion_;
    bool bodiesRead_ = false;
    bool wamitRead_ = false;
    std::unordered_set<std::string> bodies_;  // upper-cased
    std::unordered_set<std::string> wamit_;   // upper-cased
};

// The copier of a body's hydrodynamic file, opened by the name as entered (found
// relative to the input's folder): lines starting with a blank or "C" as they
// stand, every other line behind one blank, then "\n". Logs "Can't open the file
// \"%s\"." with the name (qualified by `menu`, plain without one) and returns
// false when the file cannot be opened; `logFailure` false leaves the message to
// the caller.
bool copyBodyFile(BlockContext& context, std::string_view name, const Menu* menu,
                  bool logFailure = true);

// The file-block writer: the rows of the arguments' menu, each body's file copied
// under the arguments' keyword; rows of bodies with WAMIT files are skipped when
// the arguments' WAMIT flag is set.
bool writeFileBlock(BlockContext& context);

}  // namespace kv3d
