/*
 * Covers the master tile with the second colour through its background and one oversized dot.
 */
#include "backgrounds/pattern/PlainFill.h"

namespace kv {

TileCommand plainFill() {
    return {[](FigureContext& context) {
        PictureBox& tile = context.master;
        tile.setBackColor(context.second);
        tile.setDrawWidth(8000);
        tile.pset(1, 1, context.second);
    }};
}

}  // namespace kv
