#pragma once
// The pattern editor's handlers on the Toolbox: a mouse button released over a cell, the three
// mode boxes and the fill button. They change the pattern and its boxes only, never the tile.
namespace kv {

void patternCellMouseUp(int index, int button);
void toggleTransparentMode();
void togglePatternGetColor();
void toggleTransparentGetColor();
void fillPattern();

}  // namespace kv
