#pragma once
// The tools on the Toolbox: each tool's button shows its picture and chooses it, and a timer locks
// the buttons while a two-step action on the tiles is pending.
#include "app/ToolboxWindow.h"
#include "tools/ToolEnvironment.h"

namespace kv {

class Dialogs;
struct ToolRow;

class ToolButtons : public ToolboxControls {
public:
    ToolButtons(ToolboxWindow& toolbox, const ToolEnvironment& env);

    // A tool button: chooses the tool of its row.
    void chooseTool(const ToolRow& tool);

    // Locks the tool buttons while a two-step action on the tiles is pending. The timer ticks once
    // after each change that can move the lock, and then stands still.
    void lockTimerTick();
    Timer* lockTimer;

private:
    ToolboxWindow& toolbox_;
    const ToolEnvironment& env_;
};

// Builds the tools' controls on the Toolbox: the colour selection and the tool buttons.
void buildToolControls(ToolboxWindow& toolbox, const ToolEnvironment& env, Dialogs& dialogs);

}  // namespace kv
