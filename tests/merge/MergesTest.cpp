/*
 * Runs the merge buttons against pictures and tiles painted by formula, so that the expected
 * colour of any point can be computed. A test sizes and paints the tile, opens a picture, presses
 * a button and compares the tile with a rule. Most then undo the merge, which must bring the
 * painted tile back. The alternation also keeps a toggle from one merge to the next, so the order
 * of the passes decides what its tests expect.
 */
#include <array>

#include "app/ColorSplit.h"
#include "app/ToolboxButtons.h"
#include "app/UndoHistory.h"
#include "app/ToolboxWindow.h"
#include "merge/BlendColors.h"
#include "merge/MergeFixture.h"

namespace kv::test {
namespace {

// The buttons that merge; OpenImageToMerge is left out because it opens a dialog.
constexpr std::array MergeButtons{MergeImagesBlended, MergeImagesAlternating, MergeImageBlue, MergeImageRed, MergeImageGreen, MergeImageYellow, MergeImageGray, MergeImagePurple};

// The factors make neighbouring pixels differ, so a shifted read shows up. Values wrap at 256:
// (60, 10) gives red 300 - 256 = 44, green 30 and blue 600 - 512 = 88.
Color tilePixel(int x, int y) { return rgb((5 * x) % 256, (3 * y) % 256, (x * y) % 256); }
Color picturePixel(int x, int y) { return rgb(255 - x % 256, (x + y) % 256, 40); }

class Merges : public MergeTest {
protected:
    // Coordinates come from loops that start at 0, so only the upper bounds are tested.
    bool inPicture(int x, int y) const { return x < pictureWidth && y < pictureHeight; }
    static bool inBox(int x, int y) { return x < MergeBoxWidth && y < MergeBoxHeight; }
    // The merge picture's colour where the box has one.
    Color mergeColor(int x, int y) const { return inPicture(x, y) ? picturePixel(x, y) : MergeBoxBackColor; }

    void openSized(int width, int height) {
        pictureWidth = width;
        pictureHeight = height;
        openPicture(paintedPicture(width, height, picturePixel));
    }

    // Set by openSized alone. After a plain openPicture they keep their old values, and mergeColor
    // would not match the picture.
    int pictureWidth = 0;
    int pictureHeight = 0;
};

struct Size {
    int tileTwips;  // the tile is square
    int pictureWidth, pictureHeight;
};

// Smaller than, as large as and larger than the box, on the default tile and the largest one.
const Size sizes[] = {
    {1837, 40, 30}, {1837, 201, 193}, {1837, 260, 250}, {3000, 40, 30}, {3000, 201, 193}, {3000, 260, 250},
};

// At 15 twips a pixel the tiles are 122 and 200 pixels square. The box covers the small one
// entirely and leaves rows 193 to 199 of the large one untouched.
TEST_F(Merges, TheBlendMixesTheTileHalfAndHalfWithWhatTheBoxShows) {
    for (const Size& s : sizes) {
        newTile(s.tileTwips, s.tileTwips);
        paintTile(tilePixel);
        openSized(s.pictureWidth, s.pictureHeight);
        const int undoIndex = prog->history().UndoIndex;
        clickToolbox(MergeImagesBlended);
        EXPECT_TRUE(tileIs(*prog,
                           [&](int x, int y) {
                               // At (0, 0) the tile is (0, 0, 0) and the picture (255, 0, 40), so
                               // the blend is (127, 0, 20).
                               return inBox(x, y) ? BlendColors(tilePixel(x, y), mergeColor(x, y)) : tilePixel(x, y);
                           }))
            << s.tileTwips << " twips, picture " << s.pictureWidth << " x " << s.pictureHeight;
        EXPECT_TRUE(tilesAlike(*prog));
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1);
        // One step back must be enough, because a merge takes a single snapshot.
        prog->history().UndoStep();
        EXPECT_TRUE(tileIs(*prog, tilePixel));
    }
}

// With the toggle at s before the pass, the point numbered k in the pass's order takes the merge
// picture's colour when s + k is even; the pass counts the column and the row outside the tile too.
TEST_F(Merges, TheAlternationTakesEveryOtherPointFromThePicture) {
    for (const Size& s : sizes) {
        newTile(s.tileTwips, s.tileTwips);
        paintTile(tilePixel);
        openSized(s.pictureWidth, s.pictureHeight);
        // Each pass here has (W + 1) x (H + 1) points, an odd number, so the toggle ends flipped.
        const int before = (&s - sizes) % 2;
        const int W = tileWidth();
        const int undoIndex = prog->history().UndoIndex;
        clickToolbox(MergeImagesAlternating);
        EXPECT_TRUE(tileIs(*prog,
                           [&](int x, int y) {
                               // With W = 122 a row counts 123 points. From a toggle of 0, (0, 0)
                               // is number 0 and comes from the picture, while (1, 0) is 1 and (0,
                               // 1) is 123, so both keep the tile: a checkerboard.
                               const bool fromPicture = (before + y * (W + 1) + x) % 2 == 0;
                               return fromPicture && inBox(x, y) ? mergeColor(x, y) : tilePixel(x, y);
                           }))
            << s.tileTwips << " twips, picture " << s.pictureWidth << " x " << s.pictureHeight;
        EXPECT_TRUE(tilesAlike(*prog));
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1);
        // Undo restores the pixels but not the toggle, which is why the next size starts from the
        // other value.
        prog->history().UndoStep();
        EXPECT_TRUE(tileIs(*prog, tilePixel));
    }
}

TEST_F(Merges, TheAlternationCarriesOverAndLeavesTheToolsAlone) {
    const Color white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    openPicture(paintedPicture(MergeBoxWidth, MergeBoxHeight, [&](int, int) { return black; }));
    struct Case {
        int widthTwips;
        bool fromPictureAtOrigin;
        bool columns;  // else a checkerboard
    };
    // 122 x 122 pixels: a checkerboard, and the toggle ends flipped; 121 x 122: columns, unflipped.
    const Case cases[] = {{1837, true, false}, {1837, false, false}, {1815, true, true}, {1815, true, true}};
    // Each case makes three passes, two in the inner loop and one after it. In the first case they
    // start at 0, 1 and 0, so the last takes the origin from the picture; the toggle ends at 1,
    // and the second case runs 1, 0, 1. The narrower tile has 122 x 123 points, an even number, so
    // its passes all start at 0.
    for (const Case& c : cases) {
        newTile(c.widthTwips, 1837);
        paintTile([&](int, int) { return white; });
        for (std::int16_t shapeStep : {0, 1}) {
            prog->ShapeStepOrCellIndex = shapeStep;
            clickToolbox(MergeImagesAlternating);
            // The alternation has its own toggle, so this shared value must come out of the merge
            // as it went in.
            EXPECT_EQ(prog->ShapeStepOrCellIndex, shapeStep);
            // The tick is called by hand. It enables Draw only while ShapeStepOrCellIndex is 0, so
            // a merge that changed the value would lock or free the tools.
            prog->toolButtons().lockTimerTick();
            EXPECT_EQ(prog->toolboxWindow().buttons[Draw]->isEnabled(), shapeStep == 0);
            prog->history().UndoStep();
        }
        prog->ShapeStepOrCellIndex = 0;
        clickToolbox(MergeImagesAlternating);
        const bool origin = c.fromPictureAtOrigin;
        EXPECT_EQ(at(0, 0), origin ? black : white) << c.widthTwips;
        EXPECT_EQ(at(1, 0), origin ? white : black) << c.widthTwips;
        // With columns a row counts 122 points, so (0, 1) has the same parity as the origin; in
        // the checkerboard it has the other one.
        EXPECT_EQ(at(0, 1), (origin == c.columns) ? black : white) << c.widthTwips;
        prog->history().UndoStep();
    }
}

TEST_F(Merges, EachTintBlendsTheGreyLevelOfThePictureInItsOwnColor) {
    struct Case {
        int button;
        Color tile, picture, written;
    };
    const Color white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    // The picture's grey level, its channel sum / 3 rounded to the nearest, goes into the channels
    // of the tint and 0 into the others; the result is then averaged with the tile. For yellow,
    // (30 + 60 + 90) / 3 = 60, so the tile (100, 50, 200) meets (60, 60, 0) and becomes (80, 55,
    // 100).
    const Case cases[] = {
        {MergeImageGray, white, rgb(10, 20, 31), rgb(137, 137, 137)},  // grey level 61 / 3 rounds down to 20
        {MergeImageBlue, white, white, rgb(127, 127, 255)},
        {MergeImageRed, black, white, rgb(127, 0, 0)},
        {MergeImageGreen, black, rgb(0, 0, 2), rgb(0, 0, 0)},  // two thirds round up to 1: (0 + 1) / 2
        {MergeImageGreen, rgb(0, 1, 0), rgb(0, 0, 2), rgb(0, 1, 0)},
        {MergeImageGreen, rgb(0, 1, 0), rgb(0, 0, 1), rgb(0, 0, 0)},  // a third rounds down to 0
        {MergeImageYellow, rgb(100, 50, 200), rgb(30, 60, 90), rgb(80, 55, 100)},
        {MergeImagePurple, rgb(100, 50, 200), rgb(30, 60, 90), rgb(80, 25, 130)},
        {MergeImageGray, rgb(100, 50, 200), rgb(30, 60, 90), rgb(80, 55, 130)},
    };
    for (const Case& c : cases) {
        // Painted again for each case, since the merge before has changed the tile.
        paintTile([&](int, int) { return c.tile; });
        openPicture(paintedPicture(20, 20, [&](int, int) { return c.picture; }));
        clickToolbox(c.button);
        EXPECT_EQ(at(5, 5), c.written) << "button " << c.button;
        EXPECT_TRUE(tilesAlike(*prog));
    }
}

TEST_F(Merges, TintsSeeTheBoxBackgroundBeyondThePictureAndKeepTheTileBeyondTheBox) {
    newTile(3000, 3000);
    const Color white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    paintTile([&](int x, int) { return x < 100 ? black : white; });
    openPicture(paintedPicture(20, 20, [](int, int) { return rgb(0, 0, 0); }));
    clickToolbox(MergeImageGray);
    // The background's grey level is 224: black becomes 224 / 2 = 112 and white (255 + 224) / 2 =
    // 239.
    EXPECT_EQ(at(50, 50), rgb(112, 112, 112));
    EXPECT_EQ(at(150, 50), rgb(239, 239, 239));
    // Rows from 193 on lie below the box, so the tile keeps its colour there.
    EXPECT_EQ(at(150, 195), white);
    EXPECT_EQ(at(50, 199), black);
    prog->history().UndoStep();
    clickToolbox(MergeImagePurple);
    // Purple has no green, so that channel is (255 + 0) / 2 = 127.
    EXPECT_EQ(at(150, 50), rgb(239, 127, 239));
    EXPECT_EQ(at(150, 199), white);
    prog->history().UndoStep();
    EXPECT_TRUE(tileIs(*prog, [&](int x, int) { return x < 100 ? black : white; }));
}

TEST_F(Merges, ATintedMergeLeavesTheLastPictureColorSplit) {
    // One colour over the whole box makes the result independent of which point the merge reads
    // last.
    openPicture(paintedPicture(MergeBoxWidth, MergeBoxHeight, [](int, int) { return rgb(10, 20, 31); }));
    clickToolbox(MergeImageBlue);
    EXPECT_EQ(prog->SplitRed, Variant(10));
    EXPECT_EQ(prog->SplitGreen, Variant(20));
    EXPECT_EQ(prog->SplitBlue, 31);
}

TEST_F(Merges, WithoutAMergePictureAMergeOnlyTakesItsSnapshot) {
    paintTile(tilePixel);
    for (int button : MergeButtons) {
        const int undoIndex = prog->history().UndoIndex;
        clickToolbox(button);
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1) << "button " << button;
        EXPECT_TRUE(tileIs(*prog, tilePixel)) << "button " << button;
        EXPECT_TRUE(tilesAlike(*prog));
        // A scratch tile not switched to pixels shows that the merge stopped before preparing the
        // tiles, unlike the merges with a picture in the next test.
        EXPECT_NE(prog->ScratchTile().scaleMode(), ScaleMode::Pixels) << "button " << button;
        prog->history().UndoStep();
        EXPECT_TRUE(tileIs(*prog, tilePixel)) << "button " << button;
    }
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
}

TEST_F(Merges, AMergeLeavesBothTilesInPixelsWithAOnePixelPen) {
    openPicture(paintedPicture(10, 10, picturePixel));
    for (int button : MergeButtons) {
        // Both settings are upset before each button, so that values left by the previous merge
        // cannot pass the checks.
        prog->MasterTile().setScaleMode(ScaleMode::Twips);
        prog->ScratchTile().setDrawWidth(3);
        clickToolbox(button);
        for (PictureBox* tile : {&prog->MasterTile(), &prog->ScratchTile()}) {
            EXPECT_EQ(tile->scaleMode(), ScaleMode::Pixels) << "button " << button;
            EXPECT_EQ(tile->drawWidth(), 1) << "button " << button;
        }
    }
}

TEST_F(Merges, TwoBlendsMoveEachPixelHalfwayTwice) {
    paintTile([](int, int) { return rgb(0, 0, 0); });
    openPicture(paintedPicture(20, 20, [](int, int) { return rgb(200, 100, 40); }));
    clickToolbox(MergeImagesBlended);
    clickToolbox(MergeImagesBlended);
    // Red goes from 0 to 100 and then to (100 + 200) / 2 = 150. Beyond the picture the background
    // does the same: 0, 112, then (112 + 224) / 2 = 168.
    EXPECT_EQ(at(3, 3), rgb(150, 75, 30));
    EXPECT_EQ(at(30, 3), rgb(168, 168, 168));
}

TEST_F(Merges, EveryButtonHasItsPictureAndItsTooltip) {
    for (int button : {OpenImageToMerge, MergeImagesBlended, MergeImagesAlternating, MergeImageBlue, MergeImageRed,
                       MergeImageGreen, MergeImageYellow, MergeImageGray, MergeImagePurple}) {
        const ToolboxCommand* command = prog->toolboxCommands.find(button);
        // Stops the test here, because the pointer is used on the next line.
        ASSERT_NE(command, nullptr) << "button " << button;
        const QImage picture = command->picture();
        EXPECT_EQ(picture.size(), QSize(20, 20)) << "button " << button;
        EXPECT_FALSE(prog->toolboxWindow().buttons[button]->toolTip().isEmpty()) << "button " << button;
    }
    // Images compare by content, so two buttons that share one icon would fail.
    EXPECT_NE(prog->toolboxCommands.find(MergeImagesBlended)->picture(),
              prog->toolboxCommands.find(MergeImagesAlternating)->picture());
    EXPECT_NE(prog->toolboxCommands.find(MergeImageBlue)->picture(),
              prog->toolboxCommands.find(MergeImageRed)->picture());
}

}  // namespace
}  // namespace kv::test
