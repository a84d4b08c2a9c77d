#pragma once
// The one engine behind the gradient buttons: a button is a row of data, and GradientFrame runs it.
// Each pass draws the row's figure in the current colour and then walks the colour one step toward
// the second swatch colour, so the first figure has the first colour exactly.
#include <optional>

#include "app/CommandFrame.h"
#include "backgrounds/gradient/ColorWalk.h"

namespace kv {

// What one pass draws with: the figure position in points (1 more each pass, plus the band step
// after drawing, so without a band step it is the pass counter itself), the band step and the colour.
struct GradientPass {
    PictureBox& tile;
    int position;
    int bandStep;
    Color color;
};
using GradientFigure = void (*)(const GradientPass&);

// The loop leaves before drawing once the position passes the tile's size along the bands.
enum class EarlyExit { None, PastScaleWidth, PastScaleHeight };

struct GradientRow {
    int pen;                         // DrawWidth set once, with the unit, before the loop
    std::optional<int> passPen = {}; // DrawWidth (and a transparent FillStyle) set again every pass
    std::optional<BandForm> band = {};  // no band: the band step is 0
    int (*passes)(const PictureBox& tile, int bandStep) = nullptr;  // evaluated once, before the first pass
    EarlyExit exit = EarlyExit::None;
    int drawEvery = 1;               // draws in the first pass of every drawEvery; the colour steps in all
    GradientFigure figure = nullptr;
};

// The loop bounds the rows use.
int fiftyPasses(const PictureBox& tile, int bandStep);
int hundredPasses(const PictureBox& tile, int bandStep);
int tileWidthInTwips(const PictureBox& tile, int bandStep);  // the outer width, not the drawing area

// The diagonal fans: (band step + 2) x 100 steps with no early exit, pen 2, the height-less-5 band.
GradientRow DiagonalWalk(GradientFigure lines);

// Points and the row's pen on the master tile, start colour from the first swatch, target from the
// second, the band step, then the passes.
void GradientFrame(const GradientRow& row, FigureContext& context);

TileCommand gradientCommand(const GradientRow& row);

}  // namespace kv
