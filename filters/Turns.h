#pragma once
// The rotation buttons: quarter turns, half turns and the two mirrors of the whole tile, drawn into
// the scratch tile, which then becomes the picture of all nine tiles.
#include "app/CommandFrame.h"

namespace kv {

class ToolboxCommands;

// The figure of Toolbox button `button` (60 to 65), as its click draws it; empty for any other.
Figure turnFigure(int button);

void registerTurns(ToolboxCommands& commands);

}  // namespace kv
