#pragma once
// Two commands that redraw the tile from its own pixels into the scratch tile: the dot mosaic and
// the hidden blur.
namespace kv {

class ToolboxCommands;

void registerDotsAndBlur(ToolboxCommands& commands);

}  // namespace kv
