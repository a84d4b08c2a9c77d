#pragma once
// A started program with a picture of the test's own on the master tile, and the Toolbox buttons
// clicked as a user clicks them.
#include <QImage>
#include <functional>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "program/Program.h"
#include "app/ToolbarKeys.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

class FilterTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }

    // Sets the tile size through the "New" dialog, in twips.
    void newTile(int widthTwips, int heightTwips) { test::newTile(*prog, widthTwips, heightTwips); }

    // Paints the master tile pixel by pixel and shows it in all nine tiles.
    void paintTile(const std::function<Color(int x, int y)>& colorAt) {
        PictureBox& master = prog->MasterTile();
        QImage image(master.pixelWidth(), master.pixelHeight(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, toQRgb(colorAt(x, y)));
        test::paintTile(*prog, image);
    }

    void fillTile(Color c) {
        paintTile([c](int, int) { return c; });
    }

    void click(int button) {
        ASSERT_NE(prog->toolboxCommands.find(button), nullptr) << "button " << button;
        clickToolbox(button);
    }

    Color at(int x, int y) { return prog->MasterTile().pixel(x, y); }
    int tileWidth() { return prog->MasterTile().pixelWidth(); }
    int tileHeight() { return prog->MasterTile().pixelHeight(); }
};

// Every pixel of the master tile equals the picture's.
inline ::testing::AssertionResult showsPicture(Program& p, const QImage& expected) {
    const QImage shown = p.MasterTile().image();
    if (shown.size() != expected.size()) return ::testing::AssertionFailure() << "the sizes differ";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
