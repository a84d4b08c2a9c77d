#pragma once
// The "Draw" window: the nine tiles of the document in a 3 x 3 grid, and the overlay controls that
// the tools show inside the master tile.
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Overlays.h"
#include "platform/PictureBox.h"
#include "platform/PictureBoxView.h"

namespace kv {

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();

    // Row and column of each tile in the grid: tiles 1, 2, 3 / 4, 0, 5 / 6, 7, 8.
    static constexpr std::array<int, 9> TileRow{1, 0, 0, 0, 1, 1, 2, 2, 2};
    static constexpr std::array<int, 9> TileColumn{1, 0, 1, 2, 0, 2, 0, 1, 2};

    std::array<PictureBox, 9> Picture1;
    std::array<PictureBoxView*, 9> tileView{};
    ShapeControl* Shape1;
    ShapeControl* Shape2;
    ShapeControl* Shape3;
    ShapeControl* Shape4;
    LineControl* Line1;
    LineControl* Line2;
    Label* Label1;
    Timer* Timer1;

protected:
    QSize clientPixelsFor(double outerWidth, double outerHeight) const override;

private:
    QPoint tilePixelPosition(int index) const;
};

// Makes every tile other than `index` show the image of tile `index`.
void PropagateTile(std::int16_t index);

}  // namespace kv
