#pragma once
// The canvas's tools on the tiles: the frame around every pointer event (the guard against an
// event a toolbar click left to be ignored, the undo snapshot of a press, the pen, unit and fill
// colour of the nine tiles, the current tool's branch from the tool table, the copy of the master
// tile into the other eight, the pointer marker), the keys, the text label's events and the blink.
#include <cstdint>

#include "app/TileInput.h"
#include "platform/runtime/Variant.h"

namespace kv {

class ResumeNext;
struct ToolEnvironment;

class TileTools : public TileInput {
public:
    explicit TileTools(const ToolEnvironment& env) : env_(env) {}

    void mouseDown(std::int16_t index, int button, int shift, double x, double y) override;
    void mouseMove(std::int16_t index, int button, int shift, double x, double y) override;
    void keyDown(std::int16_t index, int keyCode, int shift) override;
    void pictureChanged(std::int16_t index) override;
    void labelMouseMove(int button, int shift, double x, double y) override;
    void labelClick() override;
    void blinkTick() override;

    // Where the pointer was at the previous event, in twips; Y is kept as a 16-bit integer, and a
    // value that does not fit leaves it as it was.
    Variant LastPointX;
    std::int16_t LastPointY = 0;
    void RememberLastPoint(ResumeNext& step, double X, double Y);

    // The first press of a two-click shape, exactly as delivered, kept after the shape is drawn.
    Variant FirstPointX;
    Variant FirstPointY;
    // The radius in twips of the circle drawn last.
    std::int16_t CircleRadius = 0;

    // The pen width the tile handlers last gave the tiles. A tool without a width of its own draws
    // with it, never with a width that a command left on a tile for its own figure.
    int AppliedPenWidth = 1;

private:
    const ToolEnvironment& env_;
};

}  // namespace kv
