#pragma once
// The gradient buttons of the Toolbox's "Backgrounds" group, registered by button number.
namespace kv {

class ToolboxCommands;

void registerGradientCommands(ToolboxCommands& commands);

}  // namespace kv
