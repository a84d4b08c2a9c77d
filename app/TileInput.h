#pragma once
// Where the "Draw" window sends its tiles' pointer, key and picture-change events, its text label's
// click and moves and its blink timer's ticks: the canvas's tools, which the program wires in, so
// that the window itself knows no tool.
#include <cstdint>

namespace kv {

class TileInput {
public:
    virtual ~TileInput() = default;
    virtual void mouseDown(std::int16_t index, int button, int shift, double x, double y) = 0;
    virtual void mouseMove(std::int16_t index, int button, int shift, double x, double y) = 0;
    virtual void keyDown(std::int16_t index, int keyCode, int shift) = 0;
    // A tile's picture was assigned.
    virtual void pictureChanged(std::int16_t index) = 0;
    // X and Y from the label's top-left corner, in the master tile's unit.
    virtual void labelMouseMove(int button, int shift, double x, double y) = 0;
    virtual void labelClick() = 0;
    virtual void blinkTick() = 0;
};

}  // namespace kv
