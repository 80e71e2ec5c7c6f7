// The inspect view: what the reader made of a GUI input file.
#include "kv3d/kv3d.hpp"

namespace kv3d {

Inspection inspect(const std::string& inputPath, const InspectOptions&) {
    Inspection inspection;
    inspection.problem = "cannot open \"" + inputPath + "\": not built yet";
    return inspection;
}

}  // namespace kv3d
