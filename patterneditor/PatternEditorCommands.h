#pragma once
// The pattern editor's Toolbox commands: the fill, the turns and tints, "Open pattern" and "Save
// pattern", and the three tiling buttons, all acting on `editor`.
#include <memory>

namespace kv {

class AnyFormSlot;
class CommandSite;
class ToolboxCommands;
struct PatternEditor;

// The editor's "Open pattern" and "Save pattern" windows, each built with what it acts on.
std::unique_ptr<AnyFormSlot> makeOpenPatternSlot(CommandSite& site, PatternEditor& editor);
std::unique_ptr<AnyFormSlot> makeSavePatternSlot(CommandSite& site, PatternEditor& editor);

void registerPatternEditorCommands(ToolboxCommands& commands, PatternEditor& editor, AnyFormSlot& openWindow,
                                   AnyFormSlot& saveWindow);

}  // namespace kv
