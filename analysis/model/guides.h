// Contact-type model data: guide surfaces fixed to vessels (flat and zero-gap),
// pipe-in-pipe sections with their connections and connection stiffness curves,
// clashing regions between element sets, and seabed embedment curves.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeGuides(BlockContext& context);               // GUIDE
bool writePipInPipeSections(BlockContext& context);    // PIP SECTION
bool writePipInPipeConnections(BlockContext& context); // PIP CONNECTION
bool writePipInPipeStiffness(BlockContext& context);   // PIP STIFFNESS
bool writeClashing(BlockContext& context);             // CLASHING
bool writeEmbedment(BlockContext& context);            // EMBEDMENT

}  // namespace kv3d
