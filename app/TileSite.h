#pragma once
// The document as the frame's windows and the tools change it: the "Draw" window with its nine
// tiles, and the history's snapshot of the master tile, taken just before a change.
#include <functional>

#include "app/DrawWindow.h"
#include "platform/widgets/FormSlot.h"

namespace kv {

struct TileSite {
    FormSlot<DrawWindow>& drawWindow;
    std::function<void()> saveUndoSnapshot;

    // Reading a tile loads the "Draw" window when it is not loaded.
    PictureBox& masterTile() const { return drawWindow().tiles[0]; }
};

}  // namespace kv
