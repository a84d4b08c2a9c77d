#pragma once
// The ten step commands: the one pixel pass over the master tile in place with a step rule, one row
// of data a button. A rule steps channels by 20 only where the step stays strictly inside 0..255,
// and clamps nothing.
#include "app/CommandFrame.h"

namespace kv {

class ToolboxCommands;

// The pass of Toolbox button `button`'s step rule (20, 21, 41 to 48), as its click runs it; empty
// for any other button.
Figure channelStepPass(int button);

void registerChannelSteps(ToolboxCommands& commands);

}  // namespace kv
