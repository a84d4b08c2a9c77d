#pragma once
// The controls a subsystem builds on the Toolbox window through the window's builders. They are
// built with the window and owned by it, so they go with it when it is unloaded and come back with
// their design values when it is loaded again.
#include <memory>
#include <vector>

namespace kv {

class ToolboxControls {
public:
    virtual ~ToolboxControls() = default;
    // The window's load: the controls take their start values.
    virtual void load() {}
};

using ToolboxControlsList = std::vector<std::unique_ptr<ToolboxControls>>;

}  // namespace kv
