#pragma once
// The rotation buttons: quarter turns, half turns and the two mirrors of the whole tile, drawn into
// the scratch tile, which then becomes the picture of all nine tiles.
namespace kv {

class ToolboxCommands;

void registerTurns(ToolboxCommands& commands);

}  // namespace kv
