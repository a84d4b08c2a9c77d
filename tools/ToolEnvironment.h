#pragma once
// What the tools act on, handed to them when they are built: the shared state, the generator, the
// document with its history, and the windows they show in. The tools never see the program object,
// the way a paint program's tools see its main window only through their environment.
#include "app/CanvasState.h"
#include "app/FrameState.h"
#include "app/TileSite.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/FormSlot.h"

namespace kv {

class OptionsWindow;
class TextEditWindow;
class ToolColors;
class ToolboxWindow;
class ZoomWindow;

struct ToolEnvironment {
    CanvasState& canvas;
    FrameState& frame;
    Random& random;
    TileSite tile;
    FormSlot<ToolboxWindow>& toolboxWindow;
    FormSlot<OptionsWindow>& optionsWindow;
    FormSlot<TextEditWindow>& textEditWindow;
    FormSlot<ZoomWindow>& zoomWindow;

    // The palette and the two drawing colours' swatches on the Toolbox; reading them loads it.
    ToolColors& colors() const;
    // Has the lock timer bring the tool buttons and the text box into step with the click state at
    // its next tick; with the Toolbox not loaded there is nothing to lock.
    void relockToolsSoon() const;
};

}  // namespace kv
