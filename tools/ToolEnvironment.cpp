/*
 * Looks up the Toolbox's controls by type; colors() dereferences the result, so buildToolControls
 * must have put a ToolColors there first.
 */
#include "tools/ToolEnvironment.h"

#include "tools/ToolButtons.h"
#include "tools/ToolColors.h"

namespace kv {

ToolColors& ToolEnvironment::colors() const { return *toolboxWindow().controlsOf<ToolColors>(); }

void ToolEnvironment::relockToolsSoon() const {
    if (ToolboxWindow* box = toolboxWindow.ifLoaded())
        if (ToolButtons* tools = box->controlsOf<ToolButtons>()) tools->lockTimer->setEnabled(true);
}

}  // namespace kv
