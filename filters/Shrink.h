#pragma once
// The hidden three-to-one shrink: the master tile condensed across into its left third, in place.
namespace kv {

class ToolboxCommands;

void registerShrink(ToolboxCommands& commands);

}  // namespace kv
