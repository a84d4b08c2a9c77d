#pragma once
// The pattern editor's own state: the cell texts and its three modes, and its handlers on the
// Toolbox: a mouse button released over a cell (`button` 1 left, 2 right, 4 middle), the three mode
// boxes and the fill button. They change the pattern and its boxes only, never the tile.
#include <QString>
#include <array>

namespace kv {

struct ToolboxParts;

struct PatternEditor {
    std::array<QString, 301> PatternCells;  // entries past the pattern stay empty
    bool PatternTransparent = false;        // the Transparent mode
    bool PatternGetColor = false;
    bool TransparentGetColor = false;
};

void patternCellMouseUp(PatternEditor& editor, const ToolboxParts& toolbox, int index, int button);
void toggleTransparentMode(PatternEditor& editor);
void togglePatternGetColor(PatternEditor& editor);
void toggleTransparentGetColor(PatternEditor& editor);
void fillPattern(PatternEditor& editor, const ToolboxParts& toolbox);

}  // namespace kv
