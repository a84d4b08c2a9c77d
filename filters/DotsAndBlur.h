#pragma once
// Two commands that redraw the tile from its own pixels into the scratch tile: the dot mosaic and
// the hidden blur.
#include "app/CommandFrame.h"

namespace kv {

class ToolboxCommands;

// The two figures, as the clicks draw them.
void enlargeDots(FigureContext& context);
void blur(FigureContext& context);

void registerDotsAndBlur(ToolboxCommands& commands);

}  // namespace kv
