#pragma once
// A started program with known swatches over a known picture, for the pattern buttons: the tile is
// sized through the New dialog, the buttons run through the Toolbox's command table.
#include <QImage>
#include <functional>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxWindow.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

constexpr Color First = rgb(200, 30, 10);
constexpr Color Second = rgb(20, 60, 220);
constexpr Color Old = rgb(90, 200, 90);  // the picture the tile showed before the click

struct TileSize {
    int twipsWide, twipsHigh;
    int pixelsWide, pixelsHigh;
};
constexpr TileSize DefaultTile{1837, 1837, 122, 122};
constexpr TileSize SquareOf128{1920, 1920, 128, 128};
constexpr TileSize WideOf128By80{1920, 1200, 128, 80};
constexpr TileSize TallOf50By200{750, 3000, 50, 200};

using Expected = std::function<Color(int x, int y)>;

class PatternTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
        prog->toolColors().firstSwatch.setBackColor(First);
        prog->toolColors().secondSwatch.setBackColor(Second);
    }

    PictureBox& master() { return prog->MasterTile(); }
    Color at(int x, int y) { return master().pixel(x, y); }

    // A new tile through the New dialog, showing the old picture in all nine tiles.
    void newTile(const TileSize& size) {
        test::newTile(*prog, size.twipsWide, size.twipsHigh);
        ASSERT_EQ(master().pixelWidth(), size.pixelsWide);
        ASSERT_EQ(master().pixelHeight(), size.pixelsHigh);
        QImage old(size.pixelsWide, size.pixelsHigh, QImage::Format_RGB32);
        old.fill(toQRgb(Old));
        master().setPicture(old);
        PropagateTile(prog->drawWindow(), 0);
    }

    // Clicks the button and checks what every click must leave: the nine tiles alike and one undo
    // step more.
    void click(int button) {
        ASSERT_NE(prog->toolboxCommands.find(button), nullptr) << "button " << button;
        const auto undoIndex = prog->history().UndoIndex;
        clickToolbox(button);
        EXPECT_TRUE(tilesAlike(*prog)) << "button " << button;
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1) << "button " << button;
    }

    // Every pixel of the master tile against the expected colour; reports the first difference.
    ::testing::AssertionResult matches(const Expected& expected) {
        int wrong = 0;
        QString first;
        for (int y = 0; y < master().pixelHeight(); ++y)
            for (int x = 0; x < master().pixelWidth(); ++x)
                if (at(x, y) != expected(x, y) && wrong++ == 0)
                    first = QStringLiteral("(%1, %2) is %3, expected %4")
                                .arg(x).arg(y).arg(at(x, y), 6, 16, QChar('0')).arg(expected(x, y), 6, 16, QChar('0'));
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ, first " << first.toStdString();
    }

    // Laid edge to edge, the tile continues a pattern of the given period across its right and
    // bottom edges: the last period of columns (rows) repeats the first. A period of 0 skips that edge.
    ::testing::AssertionResult continuesAcrossEdges(int periodX, int periodY) {
        const int w = master().pixelWidth(), h = master().pixelHeight();
        for (int y = 0; y < h && periodX > 0; ++y)
            for (int x = w - periodX; x < w; ++x)
                if (at(x, y) != at(x + periodX - w, y))
                    return ::testing::AssertionFailure() << "right edge breaks at (" << x << ", " << y << ")";
        for (int y = h - periodY; y < h && periodY > 0; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != at(x, y + periodY - h))
                    return ::testing::AssertionFailure() << "bottom edge breaks at (" << x << ", " << y << ")";
        return ::testing::AssertionSuccess();
    }

    // Undo brings back the old picture.
    void expectUndoRestoresTheOldPicture() {
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        EXPECT_TRUE(matches([](int, int) { return Old; }));
        EXPECT_TRUE(tilesAlike(*prog));
    }
};

}  // namespace kv::test
