#pragma once
// The merge picture's Toolbox buttons: "Open image to merge", the blend and the alternating merge,
// and the six tinted merges, registered by button number.
namespace kv {

class ToolboxCommands;

void registerMergeCommands(ToolboxCommands& commands);

}  // namespace kv
