#pragma once
// The pattern buttons of the Toolbox's "Backgrounds" group, registered by button number.
namespace kv {

class ToolboxCommands;

void registerPatternCommands(ToolboxCommands& commands);

}  // namespace kv
