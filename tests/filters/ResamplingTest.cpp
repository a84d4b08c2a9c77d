/*
 * Checks the three filters that build a pixel from several others: the dot mosaic, the blur and
 * the shrink. The tests paint a picture whose outcome can be worked out by hand, click the button
 * and read single pixels, many of them at the edges. Tile sizes are chosen by their remainder on
 * division by three, since that decides whether the last dots or source columns fall inside the
 * picture.
 */
#include "filters/FilterTest.h"

#include "app/ToolboxButtons.h"

namespace kv::test {
namespace {

using Dots = FilterTest;
using Blur = FilterTest;
using Shrink = FilterTest;

// Red and green hold the position, so a color read back names the dot it came from.
Color marked(int x, int y) { return rgb(x, y, 77); }

TEST_F(Dots, EachPixelTakesTheColorOfTheLastDotOverIt) {
    paintTile(marked);  // 122 pixels: the last row and column of dots lie past the picture
    click(DotMosaic);
    EXPECT_EQ(at(0, 0), marked(3, 3));
    EXPECT_EQ(at(1, 1), marked(3, 3));
    EXPECT_EQ(at(2, 2), marked(3, 6));
    EXPECT_EQ(at(60, 60), marked(63, 63));
    // The dots centred past the picture read -1 and draw nothing, so the edge keeps the last real dots.
    EXPECT_EQ(at(121, 121), marked(120, 120));
    EXPECT_EQ(at(121, 0), marked(120, 3));
    for (PictureBox* tile : {&prog->MasterTile(), &prog->ScratchTile()}) {
        EXPECT_EQ(tile->scaleMode(), ScaleMode::Pixels);
        EXPECT_EQ(tile->drawWidth(), 8);
    }
}

// 118 / 3 rounds to 39, and 39 * 3 = 117 is the last pixel, so the dots reach the edge without
// leaving the picture.
TEST_F(Dots, ATileOfOneColorStaysWhenEveryDotFallsInside) {
    newTile(1770, 1770);  // 118 pixels
    fillTile(rgb(10, 200, 30));
    const QImage before = prog->MasterTile().image();
    click(DotMosaic);
    EXPECT_TRUE(showsPicture(*prog, before));
}

TEST_F(Blur, EachPixelIsTheMeanOfItselfAndItsFourNeighbours) {
    const Color c = rgb(101, 150, 200);
    fillTile(c);
    click(ToolboxButton::Blur);
    const int last = tileWidth() - 1;
    // The sum is divided by five even where neighbours are missing: 4 * 101 / 5 = 80.8 gives 81,
    // and 3 * 101 / 5 = 60.6 gives 61.
    const Color fourFifths = rgb(81, 120, 160), threeFifths = rgb(61, 90, 120);
    struct Case {
        int x, y;
        Color expected;
    };
    // A missing left, right or upper neighbour costs a fifth. The bottom row loses nothing for the
    // one below, so its middle keeps the full color.
    const Case cases[] = {{50, 50, c},          {50, last, c},          {0, 50, fourFifths},
                          {last, 50, fourFifths}, {50, 0, fourFifths},   {0, 0, threeFifths},
                          {last, 0, threeFifths}, {0, last, fourFifths}, {last, last, fourFifths}};
    for (const Case& k : cases) EXPECT_EQ(at(k.x, k.y), k.expected) << k.x << ", " << k.y;
}

TEST_F(Blur, APointSpreadsIntoItsFourNeighbours) {
    paintTile([](int x, int y) { return x == 10 && y == 10 ? rgb(255, 255, 255) : rgb(0, 0, 0); });
    click(ToolboxButton::Blur);
    // 255 / 5 = 51 at all five points. A blur that read its own output would miss this: the centre
    // would add a neighbour already at 51.
    for (const auto& [x, y] : {std::pair{10, 10}, {9, 10}, {11, 10}, {10, 9}, {10, 11}})
        EXPECT_EQ(at(x, y), rgb(51, 51, 51)) << x << ", " << y;
    EXPECT_EQ(at(11, 11), rgb(0, 0, 0));
}

TEST_F(Shrink, ATileOfOneColorCondensesIntoItsLeftThird) {
    const Color c = rgb(100, 100, 100);
    fillTile(c);  // 122 pixels
    click(ToolboxButton::Shrink);
    const int bottom = tileHeight() - 1;
    EXPECT_EQ(at(0, 5), rgb(1, 1, 1));  // its left pixel counts as black
    for (int x = 1; x <= 40; ++x) EXPECT_EQ(at(x, 5), c) << x;
    // The rows move up by one, so the bottom row is made from pixels below the tile, which count
    // as black.
    for (int x = 0; x <= 40; ++x) EXPECT_EQ(at(x, bottom), rgb(0, 0, 0)) << x;
    // 122 / 3 is 40.67, so column 40 is the last one written and the rest keep their color.
    for (int x = 41; x < tileWidth(); ++x) EXPECT_EQ(at(x, bottom), c) << x;
    EXPECT_EQ(prog->MasterTile().scaleMode(), ScaleMode::Pixels);
}

TEST_F(Shrink, ChannelsCombineThroughRoundedQuotientsAndSkipDivisionsByZero) {
    paintTile([](int x, int y) {
        if (y != 5) return rgb(100, 100, 100);
        switch (x) {
            case 2: return rgb(200, 100, 5);
            case 3: return rgb(50, 50, 1);
            case 4: return rgb(100, 200, 2);  // 2.5 rounds to the even 2
            case 5: return rgb(7, 255, 0);
            case 6: return rgb(1, 255, 0);
            case 7: return rgb(2, 0, 0);      // 255 / 0 is skipped, and 0 / 0 too
            default: return rgb(100, 100, 100);
        }
    });
    click(ToolboxButton::Shrink);
    // Columns 2 to 4 of row 5 make column 1 of row 4. Red is 200 / 100 = 2, then 50 / 2 = 25.
    EXPECT_EQ(at(1, 4), rgb(25, 25, 2));
    // Red is 7 / 2 = 3.5, rounded to the even 4, then 4 / 1. Green is 255 undivided, then 255 /
    // 255 = 1.
    EXPECT_EQ(at(2, 4), rgb(4, 1, 0));
}

TEST_F(Shrink, TheLastColumnReadsPastTheEdgeAsBlack) {
    newTile(1845, 1845);  // 123 pixels: the last output column is 41
    paintTile([](int x, int) { return x == 122 ? rgb(90, 90, 90) : rgb(100, 100, 100); });
    click(ToolboxButton::Shrink);
    // Column 41 reads 122, 123 and 124. The two zeros divide nothing, so 90 comes through
    // unchanged.
    EXPECT_EQ(at(41, 5), rgb(90, 90, 90));  // only its left pixel is inside
    EXPECT_EQ(at(42, 5), rgb(100, 100, 100));
}

TEST_F(Dots, TheLastRowAndColumnOfDotsColorTheEdgeWhenTheyFallInside) {
    newTile(1860, 1860);  // 124 pixels: the last dots sit on pixel 123
    paintTile(marked);
    click(DotMosaic);
    struct Case {
        int x, y;
        Color expected;
    };
    for (const Case& c : {Case{123, 60, marked(123, 63)}, Case{60, 123, marked(63, 123)},
                          Case{123, 123, marked(123, 123)}})
        EXPECT_EQ(at(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace kv::test
