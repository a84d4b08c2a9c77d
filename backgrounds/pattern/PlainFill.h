#pragma once
// The plain fill with the second colour.
#include "app/CommandFrame.h"

namespace kv {

// The tile's BackColor and a dot 8000 pixels across at (1, 1), in whatever unit the tile has: the
// dot is clipped to the tile, so it costs no more than the tile. The wide pen and the new BackColor
// stay on the tile.
TileCommand plainFill();

}  // namespace kv
