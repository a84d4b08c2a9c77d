/*
 * Lays the pattern's grid of cells and its mode boxes out on one Toolbox window and connects their
 * clicks to the handlers that change the shared editor state. The boxes belong to this object,
 * while the cell texts live in the `PatternEditor` passed by reference, so each write goes through
 * `setCell` to keep the two in step. `load` then puts every cell back to "T", and the registered
 * builder makes one such object for each window it is run on.
 */
#include "patterneditor/PatternControls.h"

#include "app/CommandSite.h"
#include "patterneditor/PatternEditor.h"
#include "patterneditor/PatternPictures.h"

namespace kv {

PatternControls::PatternControls(QWidget& toolbox, CommandSite& site, PatternEditor& editor) : editor_(editor) {
    // The cells overlap by one pixel, so their frames draw a one-pixel grid.
    for (int k = 0; k < PatternSize; ++k) {
        PictureBox& cell = cells[k];
        // Cell 13 is column 1 of row 1, so it lands at left 4080, top 2640. The step of 240
        // against a width of 255 leaves the 15 units, one pixel, that neighbours share.
        cell.setLeft(3840 + 240 * (k % PatternSide));
        cell.setTop(2400 + 240 * (k / PatternSide));
        cell.setWidth(255);
        cell.setHeight(255);
        cellViews[k] = new PictureBoxView(&toolbox, cell);
        cellViews[k]->setFramed(true);
        // `k` is copied, but `site` and `editor` are held by reference and must outlive the view.
        cellViews[k]->MouseUp = [&site, &editor, k](int button, int, double, double) {
            patternCellMouseUp(editor, site.toolbox(), k, button);
        };
    }
    auto modeBox = [&](double left, const QString& tooltip, QImage picture, void (*toggle)(PatternEditor&)) {
        auto* box = makeControl<CheckBox>(&toolbox, left, 3240, 375, 375);
        box->setGraphical(true);
        box->setToolTip(tooltip);
        box->setPicture(picture);
        box->Click = [&editor, toggle] { toggle(editor); };
        return box;
    };
    transparentBox = modeBox(6840, QStringLiteral("Transparent"), transparentModePicture(), toggleTransparentMode);
    getColorBox = modeBox(7200, QStringLiteral("Get color"), getColorPicture(), togglePatternGetColor);
    transparentGetColorBox =
        modeBox(7560, QStringLiteral("Get color"), getColorPicture(), toggleTransparentGetColor);
}

void PatternControls::load() {
    for (int k = 0; k < PatternSize; ++k) setCell(editor_.PatternCells, cells, k, transparentCell());
}

void registerPatternEditorControls(std::vector<ToolboxWindow::Builder>& builders, CommandSite& site,
                                   PatternEditor& editor) {
    builders.push_back([&site, &editor](ToolboxWindow& toolbox) {
        toolbox.keep(std::make_unique<PatternControls>(toolbox, site, editor));
    });
}

}  // namespace kv
