#pragma once
// The ten step commands: the one pixel pass over the master tile in place with a step rule, one row
// of data a button. A rule steps channels by 20 only where the step stays strictly inside 0..255,
// and clamps nothing.
namespace kv {

class ToolboxCommands;

void registerChannelSteps(ToolboxCommands& commands);

}  // namespace kv
