/*
 * Builds two colour swatches and a 12 by 12 grid of cells, each box paired with its own view.
 * Form_Load then resets cell colours and the program's pattern entries together, under one shared
 * index.
 */
#include "canvas/Form2.h"

#include "app/Program.h"

namespace kv {

Form2::Form2() : Form({QStringLiteral("Toolbox"), 8085, 5820, BorderStyle::FixedSingle, false}) {
    auto swatch = [this](PictureBox& box, double left, double top, Color color) {
        box.setLeft(left);
        box.setTop(top);
        box.setWidth(375);
        box.setHeight(375);
        box.setBackColor(color);
        return new PictureBoxView(this, box);
    };
    // The second swatch lies under the first, offset down and right.
    Picture3View = swatch(Picture3, 360, 1920, 0xFFFFFF);
    // Created after Picture3View because Qt stacks later siblings on top.
    Picture2View = swatch(Picture2, 120, 1800, 0);
    // Cells are 255 wide on a 240 pitch, so neighbours overlap by 15; k = 13 lands at 4080, 2640.
    for (int k = 0; k < 144; ++k) {
        PictureBox& cell = im[k];
        cell.setLeft(3840 + 240 * (k % 12));
        cell.setTop(2400 + 240 * (k / 12));
        cell.setWidth(255);
        cell.setHeight(255);
        imView[k] = new PictureBoxView(this, cell);
    }
}

void Form2::Form_Load() {
    Program& p = program();
    for (int i = 0; i <= 143; ++i) {
        im[i].setBackColor(rgb(50, 50, 100));
        p.PatternCells[i] = QStringLiteral("T");
    }
}

}  // namespace kv
