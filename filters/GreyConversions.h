#pragma once
// The six conversions: every pixel of the master tile becomes the tint of its grey level in the
// scratch tile, which then becomes the picture of all nine tiles.
namespace kv {

class ToolboxCommands;

void registerGreyConversions(ToolboxCommands& commands);

}  // namespace kv
