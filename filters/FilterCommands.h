#pragma once
// The Toolbox's colour filter and transform buttons, registered by button number: the channel,
// yellow and white steps, the grey-level conversions, the turns and mirrors, the dot mosaic, and the
// blur and the shrink, whose buttons stay hidden.
namespace kv {

class ToolboxCommands;

void registerFilterCommands(ToolboxCommands& commands);

}  // namespace kv
