#pragma once
// The canvas's tools on the tiles: the frame around every pointer event (the guard against an
// event a toolbar click left to be ignored, the undo snapshot of a press, the pen, unit and fill
// colour of the nine tiles, the current tool's branch from the tool table, the copy of the master
// tile into the other eight, the pointer marker) and the keys.
#include <cstdint>

#include "app/TileInput.h"
#include "platform/Variant.h"

namespace kv {

class ResumeNext;

class TileTools : public TileInput {
public:
    void mouseDown(std::int16_t index, int button, int shift, double x, double y) override;
    void mouseMove(std::int16_t index, int button, int shift, double x, double y) override;
    void keyDown(std::int16_t index, int keyCode, int shift) override;
    void pictureChanged(std::int16_t index) override;

    // Where the pointer was at the previous event, in twips; Y is kept as a 16-bit integer, and a
    // value that does not fit leaves it as it was.
    Variant LastPointX;
    std::int16_t LastPointY = 0;
    void RememberLastPoint(ResumeNext& step, double X, double Y);

    // The pen width the tile handlers last gave the tiles. A tool without a width of its own draws
    // with it, never with a width that a command left on a tile for its own figure.
    int AppliedPenWidth = 1;
};

}  // namespace kv
