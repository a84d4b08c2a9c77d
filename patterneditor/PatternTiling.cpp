/*
 * Repeats the pattern across a surface by writing straight into its pixels. Each cell's text is
 * parsed once beforehand; the loops then walk tile by tile and cell by cell, and the chosen lay
 * decides whether a coloured cell replaces, blends with or skips its pixel. `patternTilingCommand`
 * wraps this as a command that asks for the pattern afresh on each run.
 */
#include "patterneditor/PatternTiling.h"

#include <cmath>

namespace kv {

namespace {

// A sum of 5 gives 2 and a sum of 7 gives 4: an odd sum rounds up only when its truncated half is
// odd.
int halfToEven(int sum) {
    const int half = sum / 2;
    return (sum & 1) && (half & 1) ? half + 1 : half;
}

// The tiles' last row or column: the nearest whole number to the side over 11, in single precision.
int lastStep(double side) { return static_cast<int>(std::lround(static_cast<float>(side) / 11.0f)); }

}  // namespace

Color averageColors(Color a, Color b) {
    return rgb(halfToEven(redOf(a) + redOf(b)), halfToEven(greenOf(a) + greenOf(b)), halfToEven(blueOf(a) + blueOf(b)));
}

void layPattern(PictureBox& surface, const PatternTexts& cells, PatternLay lay) {
    surface.setDrawWidth(1);
    // Must precede the `scaleHeight` and `scaleWidth` calls, whose results are used as pixel
    // counts.
    surface.setScaleMode(ScaleMode::Pixels);
    std::array<bool, PatternSize> colored;
    std::array<std::optional<Color>, PatternSize> colors;
    for (int k = 0; k < PatternSize; ++k) {
        colored[k] = isColoredCell(cells[k]);
        colors[k] = cellColor(cells[k]);
    }
    QImage& image = surface.bits();
    const int width = image.width(), height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Gives null past the right or bottom edge, which the tiles do cross: a side of 20 gives a
    // last step of 2, so three tiles span 36 pixels. The cast takes four bytes a pixel, so the
    // image must be a 32-bit one.
    auto pixelAt = [&](int x, int y) -> QRgb* {
        if (x >= width || y >= height) return nullptr;
        return reinterpret_cast<QRgb*>(bits + y * stride) + x;
    };

    int cursor = 0;
    // It carries on from tile to tile, so with an odd number of coloured cells neighbouring tiles
    // paint opposite halves.
    bool paintNext = false;  // "Merge by pixels": every other coloured cell is painted
    const int lastRow = lastStep(surface.scaleHeight());
    for (int a = 0; a <= lastRow; ++a) {
        const int lastColumn = lastStep(surface.scaleWidth());
        for (int b = 0; b <= lastColumn; ++b) {
            for (int c = 0; c < PatternSide; ++c) {
                for (int d = 0; d < PatternSide; ++d) {
                    if (colored[cursor]) {
                        const std::optional<Color>& color = colors[cursor];
                        QRgb* pixel = pixelAt(PatternSide * b + d, PatternSide * a + c);
                        bool paint = true;
                        // The flag flips even when the pixel is off the surface or the text is no
                        // colour; flipping it only on painted pixels would shift the pattern after
                        // every edge. The first coloured cell is skipped, the second painted.
                        if (lay == PatternLay::ByPixels) {
                            paint = paintNext;
                            paintNext = !paintNext;
                        }
                        if (paint && pixel && color) {
                            *pixel =
                                toQRgb(lay == PatternLay::Merge ? averageColors(fromQRgb(*pixel), *color) : *color);
                        }
                    }
                    // Moves on for every cell, painted or not, and wraps after 144, so each tile
                    // starts again at cell 0.
                    if (++cursor == PatternSize) cursor = 0;
                }
            }
        }
    }
    // The pixels were written directly, so the surface has to be told that its whole area changed.
    surface.touched(image.rect());
}

TileCommand patternTilingCommand(PatternLay lay, std::function<PatternTexts()> pattern) {
    return {[lay, pattern](FigureContext& context) { layPattern(context.master, pattern(), lay); }};
}

}  // namespace kv
