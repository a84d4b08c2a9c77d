/*
 * Checks the grey conversions from the bottom up: the level as a rounded third of the channel sum,
 * then the tint that puts a level into chosen channels, then the buttons that apply both over a
 * whole tile. The first two tests call the functions directly, while the others start the program,
 * paint the tile and click.
 */
#include "app/ColorSplit.h"
#include "app/ToolboxButtons.h"
#include "filters/FilterTest.h"

namespace kv::test {
namespace {

// A third of a whole number never lies exactly halfway, so rounding to the nearest needs no rule
// for ties.
TEST(GreyLevel, RoundsAThirdDownAndTwoThirdsUp) {
    EXPECT_EQ(GreyLevel(10, 20, 31), 20);  // 61 / 3 = 20.33
    EXPECT_EQ(GreyLevel(0, 0, 1), 0);
    EXPECT_EQ(GreyLevel(0, 0, 2), 1);
    EXPECT_EQ(GreyLevel(30, 30, 30), 30);
    EXPECT_EQ(GreyLevel(255, 255, 255), 255);
    EXPECT_EQ(GreyLevel(rgb(10, 20, 31)), 20);
    EXPECT_EQ(GreyLevel(rgb(0, 0, 2)), 1);
    EXPECT_EQ(GreyLevel(-1), 0);  // read outside a picture: black
}

TEST(GreyTint, CarriesTheLevelInItsOwnChannels) {
    EXPECT_EQ(GreyTint(Tint::Purple, 20), rgb(20, 0, 20));
    EXPECT_EQ(GreyTint(Tint::Gray, 20), rgb(20, 20, 20));
    EXPECT_EQ(GreyTint(Tint::Yellow, 255), rgb(255, 255, 0));
    EXPECT_EQ(GreyTint(Tint::Green, 255), rgb(0, 255, 0));
    EXPECT_EQ(GreyTint(Tint::Red, 7), rgb(7, 0, 0));
    EXPECT_EQ(GreyTint(Tint::Blue, 255), rgb(0, 0, 255));
    EXPECT_EQ(GreyTint(Tint::Gray, 0), rgb(0, 0, 0));
}

using GreyConversions = FilterTest;

TEST_F(GreyConversions, EveryPixelBecomesTheTintOfItsGreyLevel) {
    struct Case {
        int button;
        Color ofSample, ofWhite;  // of RGB(10, 20, 31), of white
    };
    const Case cases[] = {
        {ConvertImagePurple, rgb(20, 0, 20), rgb(255, 0, 255)}, {ConvertImageGray, rgb(20, 20, 20), rgb(255, 255, 255)},
        {ConvertImageYellow, rgb(20, 20, 0), rgb(255, 255, 0)}, {ConvertImageGreen, rgb(0, 20, 0), rgb(0, 255, 0)},
        {ConvertImageRed, rgb(20, 0, 0), rgb(255, 0, 0)},       {ConvertImageBlue, rgb(0, 0, 20), rgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        paintTile([](int x, int) { return x == 0 ? rgb(10, 20, 31) : x == 1 ? rgb(255, 255, 255) : rgb(0, 0, 0); });
        click(c.button);
        EXPECT_EQ(at(0, 7), c.ofSample) << "button " << c.button;
        EXPECT_EQ(at(1, 7), c.ofWhite) << "button " << c.button;
        EXPECT_EQ(at(2, 7), rgb(0, 0, 0)) << "button " << c.button;
        // The pass sets units and pen on the tile it reads as well as on the one it writes, so
        // both are checked.
        for (PictureBox* tile : {&prog->MasterTile(), &prog->ScratchTile()}) {
            EXPECT_EQ(tile->scaleMode(), ScaleMode::Pixels);
            EXPECT_EQ(tile->drawWidth(), 1);
        }
    }
}

// White turned green is (0, 255, 0), whose sum of 255 gives level 85 the second time. Purple keeps
// two channels, 510 / 3 = 170, and gray keeps all three and stays at 255.
TEST_F(GreyConversions, ASecondPassSeesTheFirstOnesTint) {
    struct Case {
        int button;
        Color twiceOnWhite;
    };
    for (const Case& c : {Case{ConvertImageGreen, rgb(0, 85, 0)}, Case{ConvertImagePurple, rgb(170, 0, 170)},
                          Case{ConvertImageGray, rgb(255, 255, 255)}}) {
        fillTile(rgb(255, 255, 255));
        click(c.button);
        click(c.button);
        EXPECT_EQ(at(3, 3), c.twiceOnWhite) << "button " << c.button;
    }
}

TEST_F(GreyConversions, ATileThatIsNotSquareIsConvertedEverywhere) {
    // At 15 twips to the pixel this is 200 x 100, so a loop with width and height swapped would
    // miss columns.
    newTile(3000, 1500);
    fillTile(rgb(0, 0, 2));
    click(ConvertImageGray);
    ASSERT_EQ(tileWidth(), 200);
    ASSERT_EQ(tileHeight(), 100);
    const QImage shown = prog->MasterTile().image();
    // The sum 2 rounds up to level 1, so a pixel left out still shows (0, 0, 2). ASSERT stops at
    // the first one.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(fromQRgb(shown.pixel(x, y)), rgb(1, 1, 1)) << x << ", " << y;
}

}  // namespace
}  // namespace kv::test
