/*
 * Turns clicks on the Toolbox into changes of the pattern or of the first swatch, depending on
 * which modes are on. The toggles only flip flags in the `PatternEditor`; a later click on a cell
 * or a fill reads them. Cell changes go through `setCell`, which updates the text and the box
 * together.
 */
#include "patterneditor/PatternEditor.h"

#include "app/ToolboxParts.h"
#include "patterneditor/PatternControls.h"
#include "patterneditor/PatternModel.h"
#include "platform/runtime/Event.h"

namespace kv {

void patternCellMouseUp(PatternEditor& editor, const ToolboxParts& toolbox, int index, int button) {
    PatternControls& controls = toolbox.controls<PatternControls>();
    auto set = [&](const QString& text) { setCell(editor.PatternCells, controls.cells, index, text); };
    const bool paintButton = button == LeftButton || button == RightButton;
    // Transparent is tested first, so while it is on `PatternGetColor` has no effect.
    if (editor.PatternTransparent) {
        // The second "Get color" box freezes the cells while Transparent is on.
        if (!editor.TransparentGetColor && paintButton) set(transparentCell());
    } else if (!editor.PatternGetColor) {
        // A middle button changes nothing here, whereas in the "Get color" branch below any button
        // picks the colour.
        if (paintButton) {
            const PictureBox& swatch = button == LeftButton ? toolbox.firstSwatch : toolbox.secondSwatch;
            set(QString::number(swatch.backColor()));
        }
    } else if (const auto color = cellColor(editor.PatternCells[index])) {
        // The picked colour goes to the first swatch whichever button was used; a cell holding "T"
        // or text that is no colour leaves the swatch alone.
        toolbox.firstSwatch.setBackColor(*color);
    }
}

void toggleTransparentMode(PatternEditor& editor) { editor.PatternTransparent = !editor.PatternTransparent; }
void togglePatternGetColor(PatternEditor& editor) { editor.PatternGetColor = !editor.PatternGetColor; }
void toggleTransparentGetColor(PatternEditor& editor) { editor.TransparentGetColor = !editor.TransparentGetColor; }

// Fills with "T" in Transparent mode, otherwise with the second swatch's colour. The two "Get
// color" flags are not consulted, so a fill also changes cells that `TransparentGetColor` keeps
// from clicks.
void fillPattern(PatternEditor& editor, const ToolboxParts& toolbox) {
    PatternControls& controls = toolbox.controls<PatternControls>();
    for (int k = 0; k < PatternSize; ++k) {
        const QString text =
            editor.PatternTransparent ? transparentCell() : QString::number(toolbox.secondSwatch.backColor());
        setCell(editor.PatternCells, controls.cells, k, text);
    }
}

}  // namespace kv
