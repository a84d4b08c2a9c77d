#pragma once
// The controls a subsystem builds on the Toolbox window through the command table's hook. They are
// built with the window and owned by it, so they go with it when it is unloaded and come back with
// their design values when it is loaded again.
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kv {

class CommandSite;

class ToolboxControls {
public:
    virtual ~ToolboxControls() = default;
    // The window's load: the controls take their start values.
    virtual void load() {}
};

using ToolboxControlsList = std::vector<std::unique_ptr<ToolboxControls>>;

// Builds a subsystem's controls on the Toolbox window `toolbox`; their events act on `site`.
using ToolboxControlsHook = std::function<std::unique_ptr<ToolboxControls>(QWidget& toolbox, CommandSite& site)>;

}  // namespace kv
