#pragma once
// The "Draw" window: the nine tiles of the document in a 3 x 3 grid, and the overlay controls that
// the tools show inside the master tile.
#include <array>
#include <cstdint>

#include "app/TileInput.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Overlays.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

class ResumeNext;

class DrawWindow : public Form {
    Q_OBJECT
public:
    // The tiles' events, the label's and the blink timer's go to `input`.
    explicit DrawWindow(TileInput& input);

    // Row and column of each tile in the grid: tiles 1, 2, 3 / 4, 0, 5 / 6, 7, 8.
    static constexpr std::array<int, 9> TileRow{1, 0, 0, 0, 1, 1, 2, 2, 2};
    static constexpr std::array<int, 9> TileColumn{1, 0, 1, 2, 0, 2, 0, 1, 2};

    std::array<PictureBox, 9> tiles;
    std::array<PictureBoxView*, 9> tileView{};
    ShapeControl* spareOutline;
    ShapeControl* rectangleBand;
    ShapeControl* pointerMarker;
    ShapeControl* zoomMarker;
    LineControl* lineBand;
    LineControl* verticalBand;
    Label* textLabel;
    Timer* blinkTimer;

    // The tiles' pointer and key events, passed on to the tools.
    void tileMouseDown(std::int16_t Index, int Button, int Shift, double X, double Y);
    void tileMouseMove(std::int16_t Index, int Button, int Shift, double X, double Y);
    void tileKeyDown(std::int16_t Index, int KeyCode, int Shift);

protected:
    QSize clientPixelsFor(double outerWidth, double outerHeight) const override;

private:
    QPoint tilePixelPosition(int index) const;

    TileInput& input_;
};

// Tiles 1 to 8 show the master tile's image, each copy a statement run by `run`: a resume-next step
// that may fail on its own, or a plain call where an error ends the handler.
template <class Run>
void CopyMasterIntoTiles(DrawWindow& window, Run&& run) {
    SharedChange shared(window.tiles[0]);
    for (int k = 1; k < 9; ++k) run([&] { window.tiles[k].setPicture(window.tiles[0].image(), shared); });
}

// Makes every tile of the window other than `index` show the image of tile `index`.
void PropagateTile(DrawWindow& window, std::int16_t index);

}  // namespace kv
