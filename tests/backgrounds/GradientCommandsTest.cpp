#include <QImage>
#include <cmath>
#include <QSet>
#include <vector>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxButtons.h"
#include "app/ToolboxWindow.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {
namespace {

constexpr Color Old = rgb(0, 255, 0);  // the picture before the click
constexpr Color grey(int level) { return rgb(level, level, level); }

struct Pixel {
    int x, y;
    Color color;
};

class GradientClick : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    void newTile(const QString& width, const QString& height) { test::newTile(*prog, width, height); }
    // A known picture under the figure, a solid fill that only some commands change, and the swatches.
    void prepare(Color first = grey(0), Color second = grey(255)) {
        PictureBox& master = prog->MasterTile();
        QImage old(master.pixelWidth(), master.pixelHeight(), QImage::Format_RGB32);
        old.fill(QColor(0, 255, 0));
        master.setPicture(old);
        master.setFillStyle(FillSolid);
        prog->toolColors().firstSwatch.setBackColor(first);
        prog->toolColors().secondSwatch.setBackColor(second);
    }
    void click(int button) {
        ASSERT_NE(prog->toolboxCommands.find(button), nullptr) << button;
        clickToolbox(button);
    }
    void expectPixels(const std::vector<Pixel>& pixels, const std::string& what) {
        for (const Pixel& p : pixels)
            EXPECT_EQ(prog->MasterTile().pixel(p.x, p.y), p.color) << what << " at " << p.x << ", " << p.y;
    }
};

struct PixelCase {
    int button;
    const char* tile;  // square, in twips
    std::vector<Pixel> pixels;
};

// Black toward white over green, on the default tile (122 pixels, 91.5 points) and the largest
// (200 pixels, 150 points, where the band step is 1).
const std::vector<PixelCase> pixelCases = {
    // Bands one point thick on the default tile; each point edge rounds to the nearest pixel, so the
    // second band covers rows 1 to 3 and the third paints over row 3.
    {GradientBackgroundV,
     "1837",
     {{0, 0, grey(0)}, {60, 1, grey(3)}, {60, 2, grey(3)}, {60, 3, grey(6)}, {121, 121, grey(154)}}},
    {GradientBackgroundV,
     "3000",
     {{60, 0, Old}, {60, 1, grey(0)}, {60, 2, Old}, {60, 4, grey(2)}, {60, 199, grey(90)}}},
    {GradientBackgroundH, "1837", {{0, 0, grey(0)}, {1, 60, grey(3)}, {4, 60, grey(9)}, {121, 121, grey(154)}}},
    {GradientBackgroundH, "3000", {{0, 60, Old}, {1, 60, grey(0)}, {4, 60, grey(2)}, {199, 60, grey(90)}}},
    // The far band is the near one moved, so the far edge shows the first colour three pixels wide;
    // where the two series overlap the later pass shows, dipping to 99 in the middle.
    {MirroredVerticalBands,
     "1837",
     {{0, 5, grey(0)},
      {1, 5, grey(3)},
      {54, 5, grey(107)},
      {60, 5, grey(99)},
      {119, 5, grey(3)},
      {120, 5, grey(0)},
      {121, 5, grey(0)}}},
    {MirroredVerticalBands,
     "3000",
     {{0, 5, Old}, {1, 5, grey(0)}, {100, 5, grey(53)}, {101, 5, Old}, {198, 5, Old}, {199, 5, grey(0)}}},
    {MirroredHorizontalBands,
     "1837",
     {{5, 0, grey(0)}, {5, 1, grey(3)}, {5, 60, grey(99)}, {5, 119, grey(3)}, {5, 121, grey(0)}}},
    {MirroredHorizontalBands, "3000", {{5, 0, Old}, {5, 1, grey(0)}, {5, 198, Old}, {5, 199, grey(0)}}},
    // The fans never reach white: the far corner rests at 210, or 165 where the lines are two apart.
    {TopLeftFan, "1837", {{0, 0, grey(3)}, {1, 0, grey(6)}, {121, 121, grey(210)}}},
    {TopLeftFan, "3000", {{0, 0, grey(0)}, {100, 100, grey(91)}, {199, 199, grey(165)}}},
    {TopRightFan, "1837", {{121, 0, grey(3)}, {120, 0, grey(3)}, {0, 121, grey(210)}}},
    {TopRightFan, "3000", {{199, 0, grey(0)}, {0, 199, grey(165)}}},
    {TopLeftAndBottomRightFans,
     "1837",
     {{0, 0, grey(210)}, {61, 61, grey(156)}, {121, 0, grey(156)}, {121, 121, grey(210)}}},
    {TopLeftAndBottomRightFans, "3000", {{0, 0, grey(165)}, {100, 100, grey(91)}, {199, 199, grey(165)}}},
    {TopRightAndBottomLeftFans,
     "1837",
     {{0, 0, grey(155)}, {61, 61, grey(155)}, {121, 0, grey(210)}, {0, 121, grey(210)}}},
    {TopRightAndBottomLeftFans, "3000", {{199, 0, grey(165)}, {100, 100, grey(91)}, {0, 199, grey(165)}}},
    {ConcentricCircles,
     "1837",
     {{61, 61, grey(0)}, {62, 61, grey(0)}, {63, 61, grey(3)}, {64, 61, grey(6)}, {0, 0, grey(128)}}},
    {ConcentricCircles, "3000", {{100, 100, grey(0)}, {101, 100, grey(0)}, {102, 100, grey(2)}, {0, 0, grey(121)}}},
    {ConcentricSquares, "1837", {{61, 61, grey(0)}, {63, 61, grey(3)}, {0, 61, grey(99)}, {0, 0, grey(99)}}},
    {ConcentricSquares, "3000", {{100, 100, grey(0)}, {102, 100, grey(2)}, {0, 100, grey(91)}, {0, 0, grey(91)}}},
    // The diamonds stop at 100 points from the centre: the big tile's corners keep the old picture.
    {ConcentricDiamonds, "1837", {{61, 61, grey(0)}, {62, 61, grey(3)}, {61, 0, grey(101)}, {0, 0, grey(156)}}},
    {ConcentricDiamonds,
     "3000",
     {{100, 100, grey(0)}, {101, 100, grey(2)}, {100, 0, grey(91)}, {0, 0, Old}, {199, 199, Old}}},
    // The last rays cross the default tile corner to corner; on the big tile the first ones lie on
    // the old picture in the corners.
    {DiamondsWithCornerRays, "1837", {{61, 61, grey(163)}, {30, 30, grey(163)}, {0, 0, grey(163)}, {64, 61, grey(9)}}},
    {DiamondsWithCornerRays, "3000", {{100, 100, grey(115)}, {0, 0, grey(0)}, {100, 0, grey(91)}, {3, 10, Old}}},
    // The diagonal rays lie over the edge rays; the middle of the big tile's edges gets no ray.
    {TwelveRays,
     "1837",
     {{0, 0, grey(0)}, {10, 10, grey(21)}, {20, 20, grey(39)}, {61, 61, grey(107)}, {0, 61, grey(99)}}},
    {TwelveRays, "3000", {{0, 0, grey(0)}, {10, 10, grey(14)}, {100, 100, grey(65)}, {100, 0, Old}}},
    {EightRays,
     "1837",
     {{0, 0, grey(0)}, {10, 10, grey(0)}, {20, 20, grey(3)}, {61, 61, grey(107)}, {0, 61, grey(99)}}},
    {EightRays, "3000", {{0, 0, grey(0)}, {10, 10, grey(0)}, {100, 100, grey(65)}, {100, 0, Old}}},
    // Thirteen fans, four colour steps apart; the centre has the last one's colour.
    {PhasedSunburst, "1837", {{0, 0, Old}, {0, 2, grey(0)}, {2, 0, grey(0)}, {61, 61, grey(105)}}},
    {PhasedSunburst, "3000", {{0, 0, Old}, {100, 0, Old}, {100, 100, grey(64)}}},
    // Row k shows line k: the tile starts one step below white, 255 - 21.25 and 255 - 12.75 rounded,
    // and 255 - 2 x 21.25 = 212.5 rounds to 212.
    {HorizontalBandedGradient, "1837", {{5, 0, grey(234)}, {5, 11, grey(0)}, {5, 12, grey(234)}, {5, 121, grey(212)}}},
    {HorizontalBandedGradient, "3000", {{5, 0, grey(242)}, {5, 19, grey(0)}, {5, 20, grey(242)}, {5, 199, grey(0)}}},
    {VerticalBandedGradient, "1837", {{0, 5, grey(234)}, {11, 5, grey(0)}, {12, 5, grey(234)}, {121, 5, grey(212)}}},
    {VerticalBandedGradient, "3000", {{0, 5, grey(242)}, {19, 5, grey(0)}, {20, 5, grey(242)}, {199, 5, grey(0)}}},
};

TEST_F(GradientClick, PaintsTheMasterTileShowsItNineTimesAndTakesOneUndoStep) {
    for (const PixelCase& c : pixelCases) {
        const std::string what = "button " + std::to_string(c.button) + " on " + c.tile;
        newTile(c.tile, c.tile);
        prepare();
        const auto undoIndex = prog->history().UndoIndex;
        click(c.button);
        expectPixels(c.pixels, what);
        EXPECT_TRUE(tilesAlike(*prog)) << what;
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1) << what;
        EXPECT_EQ(prog->history().UndoTop, prog->history().UndoIndex) << what;
    }
}

TEST_F(GradientClick, UndoBringsBackThePictureFromBeforeTheClick) {
    for (int button : {GradientBackgroundV, GradientBackgroundH, MirroredVerticalBands, MirroredHorizontalBands,
                       TopLeftFan, TopRightFan, TopLeftAndBottomRightFans, TopRightAndBottomLeftFans, ConcentricCircles,
                       ConcentricSquares, ConcentricDiamonds, TwelveRays, EightRays, DiamondsWithCornerRays,
                       PhasedSunburst, HorizontalBandedGradient, VerticalBandedGradient}) {
        prepare();
        const QImage before = prog->MasterTile().image();
        click(button);
        EXPECT_NE(prog->MasterTile().image(), before) << button;
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        EXPECT_EQ(prog->MasterTile().image(), before) << button;
        EXPECT_TRUE(tilesAlike(*prog)) << button;
    }
}

TEST_F(GradientClick, LeavesItsDrawingStateOnTheMasterTile) {
    struct Case {
        int button;
        ScaleMode unit;
        int pen;
        int fill;  // the fill was solid before the click
    };
    const Case cases[] = {
        {GradientBackgroundV, ScaleMode::Points, 1, FillSolid},
        {GradientBackgroundH, ScaleMode::Points, 1, FillSolid},
        {MirroredVerticalBands, ScaleMode::Points, 1, FillSolid},
        {MirroredHorizontalBands, ScaleMode::Points, 1, FillSolid},
        {TopLeftFan, ScaleMode::Points, 2, FillSolid},
        {TopRightFan, ScaleMode::Points, 2, FillSolid},
        {TopLeftAndBottomRightFans, ScaleMode::Points, 2, FillSolid},
        {TopRightAndBottomLeftFans, ScaleMode::Points, 2, FillSolid},
        {ConcentricCircles, ScaleMode::Points, 3, FillTransparent},
        {ConcentricSquares, ScaleMode::Points, 3, FillTransparent},
        {ConcentricDiamonds, ScaleMode::Points, 3, FillTransparent},
        {TwelveRays, ScaleMode::Points, 3, FillTransparent},
        {EightRays, ScaleMode::Points, 3, FillTransparent},
        {DiamondsWithCornerRays, ScaleMode::Points, 3, FillTransparent},
        {PhasedSunburst, ScaleMode::Points, 1, FillTransparent},
        {HorizontalBandedGradient, ScaleMode::Pixels, 2, FillSolid},
        {VerticalBandedGradient, ScaleMode::Pixels, 2, FillSolid},
    };
    const Color first = rgb(200, 10, 90), second = rgb(40, 60, 80);
    for (const Case& c : cases) {
        prepare(first, second);
        prog->MasterTile().setScaleMode(ScaleMode::Twips);
        click(c.button);
        const PictureBox& master = prog->MasterTile();
        EXPECT_EQ(master.scaleMode(), c.unit) << c.button;
        EXPECT_EQ(master.drawWidth(), c.pen) << c.button;
        EXPECT_EQ(master.fillStyle(), c.fill) << c.button;
        // The walk's target, or for the repeating bands the larger value of each channel.
        const bool banded = c.unit == ScaleMode::Pixels;
        EXPECT_EQ(prog->SplitRed.toDouble(), banded ? 200 : 40) << c.button;
        EXPECT_EQ(prog->SplitGreen.toDouble(), 60) << c.button;
        EXPECT_EQ(prog->SplitBlue, banded ? 90 : 80) << c.button;
    }
}

TEST_F(GradientClick, CentredFiguresRoundAHalfPixelCentreToEven) {
    // 121 and 123 pixels put the centre at 60.5 and 61.5: the first circle's 3 x 3 core sits on
    // pixel 60 and on pixel 62.
    struct Case {
        const char* tile;
        int centre;
    };
    for (const Case& c : {Case{"1815", 60}, Case{"1845", 62}}) {
        newTile(c.tile, c.tile);
        prepare();
        click(ConcentricCircles);
        const int k = c.centre;
        expectPixels({{k - 1, k - 1, grey(0)}, {k + 1, k + 1, grey(0)}, {k - 2, k, grey(3)}, {k + 2, k, grey(3)},
                      {k, k - 2, grey(3)}, {k, k + 2, grey(3)}},
                     c.tile);
    }
}

TEST_F(GradientClick, FiguresThatStopShortLeaveTheOldPicture) {
    // 150 x 100 points: the top-left fan's 200 lines end short of the far corner at about 250.
    newTile("3000", "2000");
    prepare();
    click(TopLeftFan);
    expectPixels({{0, 0, grey(3)}, {199, 132, Old}, {199, 0, grey(205)}}, "fan");
    // 150 x 50 points: the vertical bands stop after 100 passes, two thirds across, and walk by a
    // fiftieth of the distance: the hundredth band is 219.
    newTile("3000", "1000");
    prepare();
    click(GradientBackgroundH);
    expectPixels({{132, 30, grey(219)}, {133, 30, grey(219)}, {134, 30, Old}, {199, 30, Old}}, "bands");
}

TEST_F(GradientClick, RepeatingBandsShowLineYOnRowY) {
    // 200 x 100 pixels: bands of 10 lines, from the height, in both directions. Row (column) k shows
    // line k: the grey 255 - (k mod 10 + 1) x 25.5, rounded half to even, so the tile starts at 230.
    newTile("3000", "1500");
    for (int button : {HorizontalBandedGradient, VerticalBandedGradient}) {
        prepare();
        click(button);
        const QImage& tile = prog->MasterTile().image();
        QImage expected(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                const int n = (button == HorizontalBandedGradient ? y : x) % 10 + 1;
                const int level = static_cast<int>(std::nearbyint(255 - n * 25.5));
                expected.setPixel(x, y, qRgb(level, level, level));
            }
        }
        EXPECT_EQ(tile.convertToFormat(QImage::Format_RGB32), expected) << button;
        EXPECT_EQ(prog->MasterTile().pixel(0, 0), grey(230)) << button;
        EXPECT_EQ(prog->MasterTile().pixel(9, 9), grey(0)) << button;
        EXPECT_TRUE(tilesAlike(*prog));
    }
}

TEST_F(GradientClick, RepeatingBandsIgnoreTheSwatchesOrder) {
    prepare(rgb(255, 0, 0), rgb(0, 0, 255));
    click(HorizontalBandedGradient);
    const QImage redFirst = prog->MasterTile().image();
    EXPECT_EQ(prog->MasterTile().pixel(5, 0), rgb(234, 0, 234));
    EXPECT_EQ(prog->MasterTile().pixel(5, 11), rgb(0, 0, 0));
    EXPECT_EQ(prog->MasterTile().pixel(5, 12), rgb(234, 0, 234));
    prepare(rgb(0, 0, 255), rgb(255, 0, 0));
    click(HorizontalBandedGradient);
    EXPECT_EQ(prog->MasterTile().image(), redFirst);
}

TEST_F(GradientClick, RepeatingBandsOnALowTileFillWithTheLargerValues) {
    struct Case {
        const char* height;
        Color expected;
    };
    // 5 pixels: no band length, so no step; 6 pixels: bands of one line, each at the smaller values.
    for (const Case& c : {Case{"75", rgb(100, 200, 60)}, Case{"90", rgb(10, 50, 30)}}) {
        for (int button : {HorizontalBandedGradient, VerticalBandedGradient}) {
            newTile("1837", c.height);
            prepare(rgb(10, 200, 30), rgb(100, 50, 60));
            click(button);
            const PictureBox& master = prog->MasterTile();
            for (int y = 0; y < master.pixelHeight(); ++y)
                EXPECT_EQ(master.pixel(y * 20, y), c.expected) << c.height << " button " << button;
            EXPECT_TRUE(tilesAlike(*prog));
        }
    }
}

TEST_F(GradientClick, ButtonPicturesTouchNoSharedState) {
    prepare();
    prog->SplitRed = Variant(std::int32_t{7});
    const QImage tile = prog->MasterTile().image();
    const auto undoIndex = prog->history().UndoIndex;
    const auto unit = prog->MasterTile().scaleMode();
    for (int button : {GradientBackgroundV, GradientBackgroundH, MirroredVerticalBands, MirroredHorizontalBands,
                       TopLeftFan, TopRightFan, TopLeftAndBottomRightFans, TopRightAndBottomLeftFans, ConcentricCircles,
                       ConcentricSquares, ConcentricDiamonds, TwelveRays, EightRays, DiamondsWithCornerRays,
                       PhasedSunburst, HorizontalBandedGradient, VerticalBandedGradient}) {
        const QImage picture = prog->toolboxCommands.find(button)->picture();
        EXPECT_EQ(picture.size(), QSize(20, 20)) << button;
        QSet<QRgb> colors;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) colors.insert(picture.pixel(x, y));
        EXPECT_GT(colors.size(), 1) << button << " shows a figure";
    }
    EXPECT_EQ(prog->MasterTile().image(), tile);
    EXPECT_EQ(prog->MasterTile().scaleMode(), unit);
    EXPECT_EQ(prog->history().UndoIndex, undoIndex);
    EXPECT_EQ(prog->SplitRed.toDouble(), 7);
}

TEST_F(GradientClick, BandsEndingOnTheFarEdgeColorItsLastPixelsFromTheLastBand) {
    // 100 pixels are 75 points: the 75th band runs from 74 to 75, onto the edge, after 74 steps.
    newTile("1500", "1500");
    struct Case {
        int button;
        Pixel last;
    };
    for (const Case& c :
         {Case{GradientBackgroundH, {99, 50, grey(157)}}, Case{GradientBackgroundV, {50, 99, grey(157)}}}) {
        prepare();
        click(c.button);
        expectPixels({c.last}, "button " + std::to_string(c.button));
    }
}

}  // namespace
}  // namespace kv::test
