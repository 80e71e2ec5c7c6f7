// The OCEAN block: water depth, density, gravity and kinematic viscosity.
#pragma once

namespace kv3d {

struct Conversion;
class TextFile;

// Prints menu 1047 "Ocean - Properties"; an ERROR and false when it holds no data.
bool writeOcean(Conversion& conversion, TextFile& out);

}  // namespace kv3d
