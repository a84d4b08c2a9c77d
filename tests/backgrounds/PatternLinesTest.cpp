#include "backgrounds/PatternFixture.h"

#include "app/ToolboxButtons.h"

namespace kv::test {
namespace {

int mod4(int v) { return ((v % 4) + 4) % 4; }

struct LineCase {
    int button;
    const char* name;
    // The colour of pixel (x, y) on a tile of w x h pixels.
    Color (*expected)(int x, int y, int w, int h);
};

const LineCase lineCases[] = {
    {HorizontalStripes, "two-colour rows", [](int, int y, int, int) { return mod4(y) < 2 ? First : Second; }},
    {VerticalStripes, "two-colour columns", [](int x, int, int, int) { return mod4(x) < 2 ? First : Second; }},
    {HorizontalStripesOverPicture, "one-colour rows", [](int, int y, int, int) { return mod4(y) < 2 ? First : Old; }},
    {VerticalStripesOverPicture, "one-colour columns", [](int x, int, int, int) { return mod4(x) < 2 ? First : Old; }},
    {BottomRightDiagonalStripes, "two-colour diagonals from the bottom right",
     [](int x, int y, int w, int h) {
         const int t = w + h - x - y;
         if (t > 4 * w) return Old;
         return mod4(t) == 0 || mod4(t) == 3 ? First : Second;
     }},
    {TopRightDiagonalStripes, "two-colour diagonals from the top right",
     [](int x, int y, int w, int) {
         const int t = w - x + y;
         if (t > 4 * w + 3) return Old;
         return mod4(t) < 2 ? First : Second;
     }},
    {BottomRightDiagonalsOverPicture, "one-colour diagonals from the bottom right",
     [](int x, int y, int w, int h) {
         const int t = w + h - x - y;
         return t <= 4 * w && (mod4(t) == 0 || mod4(t) == 3) ? First : Old;
     }},
    {TopRightDiagonalsOverPicture, "one-colour diagonals from the top right",
     [](int x, int y, int w, int) {
         const int t = w - x + y;
         return t <= 4 * w + 1 && mod4(t) < 2 ? First : Old;
     }},
};

}  // namespace

class PatternLines : public PatternTest {};

// The default tile, a wide one whose sides are multiples of 4, and one more than three times as
// high as wide, where the diagonals leave the far corner's old picture.
TEST_F(PatternLines, PaintEveryPixelByItsRowColumnOrDiagonal) {
    for (const TileSize& size : {DefaultTile, WideOf128By80, TallOf50By200}) {
        for (const LineCase& c : lineCases) {
            SCOPED_TRACE(::testing::Message() << c.name << " on " << size.pixelsWide << " x " << size.pixelsHigh);
            newTile(size);
            click(c.button);
            EXPECT_TRUE(matches([&](int x, int y) { return c.expected(x, y, size.pixelsWide, size.pixelsHigh); }));
            EXPECT_EQ(master().scaleMode(), ScaleMode::Pixels);
            EXPECT_EQ(master().drawWidth(), 1);
            expectUndoRestoresTheOldPicture();
        }
    }
}

TEST_F(PatternLines, ContinueAcrossTheTileEdgesWhenTheSidesAreMultiplesOfFour) {
    newTile(WideOf128By80);
    for (const LineCase& c : lineCases) {
        click(c.button);
        EXPECT_TRUE(continuesAcrossEdges(4, 4)) << c.name;
    }
}

TEST_F(PatternLines, ShortTileEndsInACutGroup) {
    newTile({3000, 50, 200, 3});
    click(HorizontalStripes);
    EXPECT_EQ(at(0, 0), First);
    EXPECT_EQ(at(199, 1), First);
    EXPECT_EQ(at(100, 2), Second);
}

// The curve's falling pass starts from the quarter width with its fraction, so on a width of 4q + 2
// its lines take the other colour: the bottom-left pixel, on the left edge (line 0) and on line
// SH - 1, shows the later of the two.
TEST_F(PatternLines, StringArtFillsTheCornerBelowItsArcOnly) {
    struct Case {
        TileSize size;
        Color bottomLeft;
    };
    for (const Case& c : {Case{SquareOf128, First}, Case{DefaultTile, Second}}) {
        SCOPED_TRACE(c.size.pixelsWide);
        newTile(c.size);
        click(StringArt);
        const int w = c.size.pixelsWide, h = c.size.pixelsHigh;
        EXPECT_EQ(at(0, 0), First);
        EXPECT_EQ(at(0, h - 1), c.bottomLeft);
        EXPECT_EQ(at(w - 1, 0), Old);
        EXPECT_EQ(at(w / 2, h / 4), Old);  // beyond the arc
        EXPECT_NE(at(5, h - 5), Old);
        EXPECT_TRUE(matches([&](int x, int y) {
            const Color c = at(x, y);
            return c == First || c == Second ? c : Old;
        }));
        EXPECT_EQ(master().scaleMode(), ScaleMode::Pixels);
        expectUndoRestoresTheOldPicture();
    }
}

TEST_F(PatternLines, StringArtStopsAtTheLastLine) {
    newTile(WideOf128By80);
    click(StringArt);
    for (int y = 0; y < 80; ++y)
        for (int x = 80; x < 128; ++x) ASSERT_EQ(at(x, y), Old) << x << ", " << y;
    // A tall tile's lines end at t = SW + 3: inside the arc but right of the last line stays old.
    newTile(TallOf50By200);
    click(StringArt);
    EXPECT_EQ(at(45, 150), Old);
    EXPECT_NE(at(5, 195), Old);
}

}  // namespace kv::test
