#include "PatternFixture.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxButtons.h"
#include "patterneditor/PatternPictures.h"
#include "patterneditor/PatternTiling.h"

namespace kv::test {

namespace {

struct Size {
    int twipsWide, twipsHigh;
    int pixelsWide, pixelsHigh;
};
constexpr Size MultipleOf12{1800, 1800, 120, 120};
constexpr Size NotMultipleOf12{1950, 1837, 130, 122};

Color oldPixel(int x, int y) { return rgb((7 * x) % 256, (3 * y) % 256, (x + 5 * y) % 256); }

// A pattern of every kind of cell: colours (black included), "T", empty and text that is no colour.
PatternTexts mixedPattern() {
    PatternTexts cells;
    for (int k = 0; k < PatternSize; ++k) {
        switch (k % 5) {
            case 0:
                cells[k] = "T";
                break;
            case 1:
                cells[k] = QString::number(rgb(k, 255 - k, 3 * k % 256));
                break;
            case 2:
                cells[k] = k % 3 ? "" : "0";
                break;
            case 3:
                cells[k] = k % 2 ? "bad" : QString::number(0xFFFFFF);
                break;
            default:
                cells[k] = QString::number(rgb(255, 0, 0));
                break;
        }
    }
    return cells;
}

}  // namespace

class PatternTilingTest : public PatternEditorTest {
protected:
    PictureBox& master() { return prog->MasterTile(); }

    void newTile(const Size& size) {
        kv::test::newTile(*prog, size.twipsWide, size.twipsHigh);
        ASSERT_EQ(master().pixelWidth(), size.pixelsWide);
        ASSERT_EQ(master().pixelHeight(), size.pixelsHigh);
        QImage old(size.pixelsWide, size.pixelsHigh, QImage::Format_RGB32);
        for (int y = 0; y < old.height(); ++y)
            for (int x = 0; x < old.width(); ++x) old.setPixel(x, y, toQRgb(oldPixel(x, y)));
        paintTile(*prog, old);
    }

    // The click, with what every tiling leaves: one undo step more and the nine tiles alike.
    void tile(int button) {
        const auto undoIndex = prog->history().UndoIndex;
        click(button);
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1);
        EXPECT_TRUE(tilesAlike(*prog));
        EXPECT_EQ(master().scaleMode(), ScaleMode::Pixels);
        EXPECT_EQ(master().drawWidth(), 1);
    }

    ::testing::AssertionResult matches(const std::function<Color(int x, int y)>& expected) {
        for (int y = 0; y < master().pixelHeight(); ++y)
            for (int x = 0; x < master().pixelWidth(); ++x)
                if (master().pixel(x, y) != expected(x, y))
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << master().pixel(x, y)
                                                         << ", expected " << expected(x, y);
        return ::testing::AssertionSuccess();
    }
};

TEST(AverageColors, RoundsAHalfToTheEvenNeighbour) {
    EXPECT_EQ(averageColors(0xFFFFFF, 0), rgb(128, 128, 128));
    EXPECT_EQ(averageColors(rgb(255, 0, 0), rgb(0, 0, 255)), rgb(128, 0, 128));
    EXPECT_EQ(averageColors(rgb(1, 3, 2), 0), rgb(0, 2, 1));
    EXPECT_EQ(averageColors(rgb(10, 200, 7), rgb(20, 100, 8)), rgb(15, 150, 8));
}

TEST_F(PatternTilingTest, DrawAndMergeLayTheCellsUprightFromTheTopLeft) {
    const PatternTexts pattern = mixedPattern();
    auto cellAt = [&](int x, int y) { return cellColor(pattern[12 * (y % 12) + x % 12]); };
    for (const Size& size : {MultipleOf12, NotMultipleOf12}) {
        SCOPED_TRACE(size.pixelsWide);
        newTile(size);
        setCells(pattern);
        tile(67);  // "Draw pattern"
        EXPECT_TRUE(matches([&](int x, int y) { return cellAt(x, y).value_or(oldPixel(x, y)); }));

        newTile(size);
        tile(68);  // "Merge pattern into image"
        EXPECT_TRUE(matches([&](int x, int y) {
            const auto cell = cellAt(x, y);
            return cell ? averageColors(oldPixel(x, y), *cell) : oldPixel(x, y);
        }));
        // One undo step brings back the picture.
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        EXPECT_TRUE(matches(oldPixel));
        EXPECT_TRUE(tilesAlike(*prog));
    }
    EXPECT_EQ(cells(), pattern);
}

TEST_F(PatternTilingTest, TheLastRowOfPatternsCoversAPartRow) {
    // 15 pixels high: 15 / 11 rounds to 1, so the second row of patterns covers rows 12 to 14.
    newTile({1500, 225, 100, 15});
    const Color red = rgb(255, 0, 0);
    setCells(allCells(QString::number(red)));
    tile(67);
    EXPECT_TRUE(matches([&](int, int) { return red; }));
}

TEST_F(PatternTilingTest, MergeByPixelsPaintsEveryOtherColoredCell) {
    newTile(NotMultipleOf12);
    const Color c = rgb(9, 99, 199);
    // Every cell coloured: odd columns of each tile painted, even ones kept.
    setCells(allCells(QString::number(c)));
    tile(57);
    EXPECT_TRUE(matches([&](int x, int y) { return x % 2 ? c : oldPixel(x, y); }));

    // Cells 0 and 2: two coloured cells a tile, so each tile starts afresh.
    newTile(NotMultipleOf12);
    PatternTexts two = allCells("T");
    two[0] = two[2] = QString::number(c);
    setCells(two);
    tile(57);
    EXPECT_TRUE(matches([&](int x, int y) { return x % 12 == 2 && y % 12 == 0 ? c : oldPixel(x, y); }));

    // Cells 0, 1 and 2, where "bad" is coloured text without a colour: the alternation runs on
    // across tiles, and on across tile rows: the 130-pixel tile is laid 13 tiles a row, the 13th
    // wholly outside the picture but counted. Visit v (from 0) of a coloured cell paints when odd.
    newTile(NotMultipleOf12);
    PatternTexts three = allCells("T");
    three[0] = QString::number(c);
    three[1] = "bad";
    three[2] = QString::number(c);
    setCells(three);
    tile(57);
    EXPECT_TRUE(matches([&](int x, int y) {
        if (y % 12 != 0 || x % 12 > 2) return oldPixel(x, y);
        const int visit = 3 * 13 * (y / 12) + 3 * (x / 12) + x % 12;
        return visit % 2 && x % 12 != 1 ? c : oldPixel(x, y);
    }));
}

TEST_F(PatternTilingTest, ATransparentPatternStillTakesItsStepAndCopies) {
    newTile(NotMultipleOf12);
    prog->drawWindow().tiles[4].setPicture(QImage());
    for (int button : {DrawPattern, MergePatternIntoImage, MergeByPixels}) {
        tile(button);
        EXPECT_TRUE(matches(oldPixel));
    }
}

TEST_F(PatternTilingTest, ATilingLeavesTheCanvasClickStateAlone) {
    newTile(MultipleOf12);
    setCells(mixedPattern());
    prog->ShapeStepOrCellIndex = 1;  // a two-click shape waits for its second point
    prog->toolButtons().lockTimerTick();
    ASSERT_FALSE(toolbox().buttons[Line]->isEnabled());
    for (int button : {DrawPattern, MergePatternIntoImage, MergeByPixels}) {
        tile(button);
        EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
        prog->toolButtons().lockTimerTick();
        EXPECT_FALSE(toolbox().buttons[Line]->isEnabled());
    }
    prog->ShapeStepOrCellIndex = 0;
    click(DrawPattern);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
}

TEST_F(PatternTilingTest, EachButtonPictureShowsItsOwnResultAndTouchesNothing) {
    const auto undoIndex = prog->history().UndoIndex;
    const QImage tileBefore = master().image();
    std::vector<QImage> pictures;
    for (int button : {DrawPattern, MergePatternIntoImage, MergeByPixels, PatternRotateLeft90, PatternRotateRight90,
                       PatternMirrorV, PatternMirrorH, TintPatternBlue, TintPatternGray}) {
        pictures.push_back(prog->toolboxCommands.find(button)->picture());
        EXPECT_EQ(pictures.back().size(), QSize(20, 20)) << button;
    }
    // The tilings lay a sample pattern of their own, not the program's transparent one.
    for (int i = 0; i < 3; ++i) EXPECT_NE(pictures[i].convertToFormat(QImage::Format_RGB32), sampleTile()) << i;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    EXPECT_EQ(prog->history().UndoIndex, undoIndex);
    EXPECT_EQ(master().image(), tileBefore);
    EXPECT_EQ(cells(), allCells("T"));
}

}  // namespace kv::test
