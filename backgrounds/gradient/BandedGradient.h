#pragma once
// The repeating gradient bands: about ten ramps down the tile (or across it), each falling from just
// below the channel-wise larger swatch values to the smaller ones, so the swatches' order does not
// matter. Drawn in pixels with a 2-pixel pen, one line a row (or column); the band length comes from
// the height in both directions.
#include "app/CommandFrame.h"

namespace kv {

enum class BandLines { Horizontal, Vertical };

void BandedGradient(BandLines lines, FigureContext& context);

}  // namespace kv
