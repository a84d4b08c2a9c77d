#pragma once
// The pattern laid over the whole tile from its top-left corner, 12 pixels a step, each coloured
// cell acted on by one small rule: painted, averaged with the pixel under it, or painted at every
// other coloured cell. Transparent cells and text that is no colour leave the pixel as it is.
#include "app/CommandFrame.h"
#include "merge/PatternModel.h"

namespace kv {

enum class PatternLay { Draw, Merge, ByPixels };

// Lays the pattern over the surface, in pixels with pen width 1, which it leaves set. Its cell
// cursor is its own, so the canvas's click state never moves.
void layPattern(PictureBox& surface, const PatternTexts& cells, PatternLay lay);

// The channel-wise mean of two colours, a half rounded to the even neighbour.
Color averageColors(Color a, Color b);

// The one-click command: the program's pattern over the master tile, or a sample pattern over a
// button's picture.
TileCommand patternTilingCommand(PatternLay lay);

}  // namespace kv
