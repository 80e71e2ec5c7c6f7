// The finite-element mesh of the model section: nodes and their generation lines,
// node equivalences, cables and curvilinear nodes, elements and their generation
// lines, and the auxiliary display geometry (nodes, elements, bodies, panels and
// panel bodies).
#pragma once

namespace kv3d {

struct BlockContext;

bool writeNodes(BlockContext& context);  // NODE (mandatory)
bool writeEquivalences(BlockContext& context);  // EQUIVALENT
bool writeCables(BlockContext& context);  // CABLE, NODE,CURVILINEAR
bool writeElements(BlockContext& context);  // ELEMENT (mandatory)
bool writeAuxiliaryNodes(BlockContext& context);  // NODE,AUXILIARY
bool writeAuxiliaryElements(BlockContext& context);  // ELEMENT,AUXILIARY
bool writeAuxiliaryBodies(BlockContext& context);  // AUXILIARY
bool writeAuxiliaryPanels(BlockContext& context);  // PANEL,AUXILIARY
bool writePanelSections(BlockContext& context);  // PANEL SECTIONS,AUXILIARY

}  // namespace kv3d
