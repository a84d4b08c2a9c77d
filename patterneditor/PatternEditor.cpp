#include "patterneditor/PatternEditor.h"

#include "program/Program.h"
#include "patterneditor/PatternModel.h"
#include "platform/runtime/Event.h"

namespace kv {

void patternCellMouseUp(int index, int button) {
    Program& p = program();
    const ToolboxParts toolbox = p.toolbox();
    auto set = [&](const QString& text) { setCell(p.PatternCells, toolbox.patternCells, index, text); };
    const bool paintButton = button == LeftButton || button == RightButton;
    if (p.PatternTransparent) {
        // The second "Get color" box freezes the cells while Transparent is on.
        if (!p.TransparentGetColor && paintButton) set(transparentCell());
    } else if (!p.PatternGetColor) {
        if (paintButton) {
            const PictureBox& swatch = button == LeftButton ? toolbox.firstSwatch : toolbox.secondSwatch;
            set(QString::number(swatch.backColor()));
        }
    } else if (const auto color = cellColor(p.PatternCells[index])) {
        toolbox.firstSwatch.setBackColor(*color);
    }
}

void toggleTransparentMode() { program().PatternTransparent = !program().PatternTransparent; }
void togglePatternGetColor() { program().PatternGetColor = !program().PatternGetColor; }
void toggleTransparentGetColor() { program().TransparentGetColor = !program().TransparentGetColor; }

void fillPattern() {
    Program& p = program();
    const ToolboxParts toolbox = p.toolbox();
    for (int k = 0; k < PatternSize; ++k) {
        const QString text =
            p.PatternTransparent ? transparentCell() : QString::number(toolbox.secondSwatch.backColor());
        setCell(p.PatternCells, toolbox.patternCells, k, text);
    }
}

}  // namespace kv
