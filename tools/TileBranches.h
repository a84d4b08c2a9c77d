#pragma once
// The tool branches that the tiles' pointer handlers dispatch to. A branch runs after the handler
// has given all nine tiles twips and the pen width (and on a press the fill colour); it draws, and
// the handler then brings the tiles into step. Every statement of a branch goes through `step`.
// A branch reads the drawing colours from its event and reaches everything else through `env`.
#include <cstdint>

#include "platform/raster/Color.h"

namespace kv {

class DrawWindow;
class ResumeNext;
class TileTools;
struct ToolEnvironment;

struct TileEvent {
    DrawWindow& form;
    TileTools& tools;
    const ToolEnvironment& env;
    ResumeNext& step;
    std::int16_t index;  // the tile that raised the event
    int button;          // on a press the button pressed, on a move the buttons held
    double x;            // in twips within that tile
    double y;
    Color first;         // the first and second swatch colours as the event found them
    Color second;
};

using TileBranch = void (*)(TileEvent&);

void FreehandStroke(TileEvent& e);
void PointDot(TileEvent& e);
void MultiPolylineStroke(TileEvent& e);
void GradientBrushStroke(TileEvent& e);
void SprayDots(TileEvent& e);
void PickTileColorOnPress(TileEvent& e);
void PickTileColorOnMove(TileEvent& e);
void LinePress(TileEvent& e);
void RectanglePress(TileEvent& e);
void FilledRectanglePress(TileEvent& e);
void CirclePress(TileEvent& e);
void LineBandMove(TileEvent& e);
void RectangleBandMove(TileEvent& e);
void CircleBandMove(TileEvent& e);
void CircleKeepFillBandMove(TileEvent& e);
void TextPress(TileEvent& e);
void TextMove(TileEvent& e);

}  // namespace kv
