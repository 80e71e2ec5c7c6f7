// The import conversion of the frequency domain extraction module: moves the data
// of legacy envelope and statistics menus and legacy RAO options into their
// current forms right after the reader has filled the catalogue.
#pragma once

namespace kv3d {

struct Conversion;

// True when every step succeeded; a legacy menu that fails its menu-data check is
// left as it is and fails the conversion, the other steps still run.
bool convertFrequencyDomainImports(Conversion& conversion);

}  // namespace kv3d
