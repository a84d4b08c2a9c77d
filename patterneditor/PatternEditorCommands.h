#pragma once
// The pattern editor's Toolbox controls: its cells and mode boxes, the fill, the turns and tints,
// "Open pattern" and "Save pattern", and the three tiling buttons.
namespace kv {

class ToolboxCommands;

void registerPatternEditorCommands(ToolboxCommands& commands);

}  // namespace kv
