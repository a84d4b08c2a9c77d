// The colour-pick tool on the tiles: it takes the colour under the pointer into a swatch.
#include "app/DrawWindow.h"
#include "tools/TileBranches.h"
#include "tools/ToolColors.h"
#include "tools/ToolEnvironment.h"
#include "platform/runtime/Guard.h"

namespace kv {

// A press takes the colour under the pointer into the button's swatch; the colour is read from the
// master tile, which holds the same image as the tile pressed.
void PickTileColorOnPress(TileEvent& e) {
    ToolColors& colors = e.env.colors();
    const PictureBox& master = e.form.tiles[0];
    if (e.button == LeftButton) {
        e.step([&] { colors.firstSwatch.setBackColor(master.point(e.x, e.y)); });
    } else if (e.button == RightButton) {
        e.step([&] { colors.secondSwatch.setBackColor(master.point(e.x, e.y)); });
    }
}

// A move shows the colour under the pointer, and with a button held keeps taking it. Off the tile
// there is no colour, and the swatches keep theirs.
void PickTileColorOnMove(TileEvent& e) {
    ToolColors& colors = e.env.colors();
    const PictureBox& master = e.form.tiles[0];
    e.step([&] { colors.hoverSwatch.setBackColor(master.point(e.x, e.y)); });
    if (e.button == LeftButton) {
        e.step([&] { colors.firstSwatch.setBackColor(master.point(e.x, e.y)); });
    } else if (e.button == RightButton) {
        e.step([&] { colors.secondSwatch.setBackColor(master.point(e.x, e.y)); });
    }
}

}  // namespace kv
