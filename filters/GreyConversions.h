#pragma once
// The six conversions: every pixel of the master tile becomes the tint of its grey level in the
// scratch tile, which then becomes the picture of all nine tiles.
#include "app/CommandFrame.h"

namespace kv {

class ToolboxCommands;

// The pass of Toolbox button `button` (90 to 95), as its click runs it; empty for any other button.
Figure greyConversionPass(int button);

void registerGreyConversions(ToolboxCommands& commands);

}  // namespace kv
