#pragma once
// A started program with the "Draw" window's tiles at hand, and the pointer events a user's mouse
// would raise on them.
#include "app/DrawWindow.h"
#include "app/ToolboxWindow.h"
#include "support/TestProgram.h"
#include "tools/ToolButtons.h"
#include "tools/ToolColors.h"

namespace kv::test {

// The colours the canvas tests draw in.
constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0;
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Blue = rgb(0, 0, 255);

class CanvasTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }

    DrawWindow& draw() { return prog->drawWindow(); }
    ToolboxWindow& toolbox() { return prog->toolboxWindow(); }
    ToolColors& colors() { return prog->toolColors(); }
    ToolButtons& toolButtons() { return prog->toolButtons(); }
    PictureBox& tile(int i) { return draw().tiles[i]; }
    PictureBox& master() { return tile(0); }

    void press(int index, int button, double x, double y) {
        draw().tileMouseDown(static_cast<std::int16_t>(index), button, 0, x, y);
    }
    void move(int index, int button, double x, double y) {
        draw().tileMouseMove(static_cast<std::int16_t>(index), button, 0, x, y);
    }
    // The pointer comes to (x1, y1), presses there and drags to (x2, y2), as a hand does.
    void drag(int index, int button, double x1, double y1, double x2, double y2) {
        move(index, 0, x1, y1);
        press(index, button, x1, y1);
        move(index, button, x2, y2);
    }
    Color pixel(int x, int y) { return master().pixel(x, y); }
};

}  // namespace kv::test
