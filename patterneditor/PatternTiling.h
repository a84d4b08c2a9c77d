#pragma once
// The pattern laid over the whole tile from its top-left corner, 12 pixels a step, each coloured
// cell acted on by one small rule: painted, averaged with the pixel under it, or painted at every
// other coloured cell. Transparent cells and text that is no colour leave the pixel as it is.
#include <functional>

#include "app/CommandFrame.h"
#include "patterneditor/PatternModel.h"

namespace kv {

enum class PatternLay { Draw, Merge, ByPixels };

// Lays the pattern over the surface, in pixels with pen width 1, which it leaves set. Its cell
// cursor is its own, so the canvas's click state never moves.
void layPattern(PictureBox& surface, const PatternTexts& cells, PatternLay lay);

// The channel-wise mean of two colours, a half rounded to the even neighbour.
Color averageColors(Color a, Color b);

// The one-click command laying the pattern that `pattern` gives: the program's own over the tile, a
// sample over a button's picture.
TileCommand patternTilingCommand(PatternLay lay, std::function<PatternTexts()> pattern);

}  // namespace kv
