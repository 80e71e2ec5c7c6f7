// The finite-element mesh of the model section: nodes and their generation lines,
// node equivalences, cables and curvilinear nodes, elements and their generation
// lines, and the auxiliary display geometry (nodes, elements, bodies, panels and
// panel bodies).
#pragma once

namespace kv3d {

struct Conversion;
class TextFile;

bool writeNodes(Conversion& conversion, TextFile& out);              // NODE (mandatory)
bool writeEquivalences(Conversion& conversion, TextFile& out);       // EQUIVALENT
bool writeCables(Conversion& conversion, TextFile& out);             // CABLE, NODE,CURVILINEAR
bool writeElements(Conversion& conversion, TextFile& out);           // ELEMENT (mandatory)
bool writeAuxiliaryNodes(Conversion& conversion, TextFile& out);     // NODE,AUXILIARY
bool writeAuxiliaryElements(Conversion& conversion, TextFile& out);  // ELEMENT,AUXILIARY
bool writeAuxiliaryBodies(Conversion& conversion, TextFile& out);    // AUXILIARY
bool writeAuxiliaryPanels(Conversion& conversion, TextFile& out);    // PANEL,AUXILIARY
bool writePanelSections(Conversion& conversion, TextFile& out);      // PANEL SECTIONS,AUXILIARY

}  // namespace kv3d
