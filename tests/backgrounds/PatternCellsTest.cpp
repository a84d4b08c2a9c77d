#include <cmath>

#include "backgrounds/PatternFixture.h"

#include "app/ToolboxButtons.h"

namespace kv::test {
namespace {

int cellStart(int cell, int side) { return int(std::nearbyint(cell * side / 8.0)); }

// Boxes include both corners, so on the two-colour board the later cell covers the shared edge and
// a pixel belongs to the last cell that starts at or before it.
int cellOf(int pixel, int side) {
    int cell = 0;
    for (int c = 0; c <= 8; ++c)
        if (cellStart(c, side) <= pixel) cell = c;
    return cell;
}

// On the one-colour board nothing covers the shared edges: a box reaches one pixel into the cells
// after it.
bool inSomeOnBox(int x, int y, const TileSize& size) {
    for (int col = 0; col <= 8; ++col)
        for (int row = (col % 2); row <= 8; row += 2)
            if (cellStart(col, size.pixelsWide) <= x && x <= cellStart(col + 1, size.pixelsWide) &&
                cellStart(row, size.pixelsHigh) <= y && y <= cellStart(row + 1, size.pixelsHigh))
                return true;
    return false;
}

}  // namespace

class PatternCells : public PatternTest {
protected:
    static Expected twoColorBoard(const TileSize& size) {
        return [size](int x, int y) {
            return (cellOf(x, size.pixelsWide) + cellOf(y, size.pixelsHigh)) % 2 == 0 ? First : Second;
        };
    }
    static Expected oneColorBoard(const TileSize& size) {
        return [size](int x, int y) { return inSomeOnBox(x, y, size) ? First : Old; };
    }
    void expectSplitOf(Color c) {
        EXPECT_EQ(prog->SplitRed.toDouble(), redOf(c));
        EXPECT_EQ(prog->SplitGreen.toDouble(), greenOf(c));
        EXPECT_EQ(prog->SplitBlue, blueOf(c));
    }
};

TEST_F(PatternCells, CheckerboardsCoverTheCellsOfAnEighthOfTheTile) {
    struct Case {
        int button;
        Expected (*board)(const TileSize&);
        Color split;
    };
    for (const TileSize& size : {DefaultTile, SquareOf128, WideOf128By80}) {
        for (const Case& c :
             {Case{Checkerboard, twoColorBoard, Second}, Case{OneColorCheckerboard, oneColorBoard, First}}) {
            SCOPED_TRACE(::testing::Message() << "button " << c.button << " on " << size.pixelsWide);
            newTile(size);
            const int fillStyle = master().fillStyle();
            click(c.button);
            EXPECT_TRUE(matches(c.board(size)));
            EXPECT_EQ(master().scaleMode(), ScaleMode::Points);
            EXPECT_EQ(master().drawWidth(), 1);
            EXPECT_EQ(master().fillStyle(), fillStyle);
            expectSplitOf(c.split);
            expectUndoRestoresTheOldPicture();
        }
    }
}

// Discs of radius 8 pixels on the 128 tile, centred 16i - 5 across (10 points left of the cell's
// centre) and 16j + 8 down; each disc is drawn after its box and covers part of the cell to its left.
TEST_F(PatternCells, DiscsSitTenPointsLeftOfTheCellCentre) {
    newTile(SquareOf128);
    click(CheckerboardWithDiscs);
    EXPECT_EQ(at(0, 8), Second);   // cell (0, 0)'s lens of the other colour at its left edge
    EXPECT_EQ(at(2, 8), Second);
    EXPECT_EQ(at(3, 8), First);    // the outline of disc (1, 0), drawn later
    EXPECT_EQ(at(16, 8), First);   // cell (1, 0) is second, its disc first
    EXPECT_EQ(at(20, 8), Second);
    EXPECT_EQ(at(0, 24), First);   // cell (0, 1) is second, its disc first
    EXPECT_EQ(master().fillStyle(), FillSolid);
    EXPECT_EQ(master().fillColor(), Second);
    expectSplitOf(Second);
    expectUndoRestoresTheOldPicture();

    newTile(DefaultTile);  // radius 7.6 pixels rounds to 8, the centres to -6 and 10
    click(CheckerboardWithDiscs);
    EXPECT_EQ(at(1, 8), Second);
    EXPECT_EQ(at(2, 8), First);
}

TEST_F(PatternCells, PolkaDotsFillEveryOtherCellOverThePicture) {
    newTile(SquareOf128);
    master().setFillStyle(FillTransparent);
    click(PolkaDots);
    EXPECT_EQ(at(11, 24), First);  // disc (1, 1)'s centre
    EXPECT_EQ(at(11, 8), Old);     // cell (1, 0) gets no disc
    EXPECT_EQ(at(0, 8), First);    // disc (0, 0), mostly beyond the left edge
    EXPECT_EQ(at(3, 8), First);
    EXPECT_EQ(at(4, 8), Old);
    EXPECT_EQ(master().scaleMode(), ScaleMode::Points);
    EXPECT_EQ(master().drawWidth(), 1);
    EXPECT_EQ(master().fillStyle(), FillSolid);
    EXPECT_EQ(master().fillColor(), First);
    expectSplitOf(First);
    expectUndoRestoresTheOldPicture();
}

// Rows of dots keep the width's pitch: on a tile 80 pixels high only rows 0 to 4 fall on it, and
// the lattice does not follow the height.
TEST_F(PatternCells, PolkaDotRowsTakeTheirPitchFromTheWidth) {
    newTile(WideOf128By80);
    click(PolkaDots);
    EXPECT_EQ(at(11, 24), First);
    EXPECT_EQ(at(27, 72), First);  // disc (2, 4)
    EXPECT_EQ(at(11, 15), Old);    // where cell (1, 1) would start at the height's pitch
}

// The one-colour board's boxes reach a pixel past their cells, which the tile's left and top edges
// cannot show. A dot is 2R + 1 pixels across at a pitch of 2R, and no row of dots lies above the
// tile to supply its bottom tip there, so the dots meet seamlessly across the right edge only.
TEST_F(PatternCells, SquareBoardsContinueAcrossTheTileEdges) {
    struct Case {
        int button;
        int periodY;
    };
    for (const Case& c : {Case{Checkerboard, 32}, Case{CheckerboardWithDiscs, 32}, Case{PolkaDots, 0}}) {
        newTile(SquareOf128);
        click(c.button);
        EXPECT_TRUE(continuesAcrossEdges(32, c.periodY)) << "button " << c.button;
    }
    newTile(DefaultTile);
    click(Checkerboard);
    EXPECT_TRUE(continuesAcrossEdges(30, 30));
}

}  // namespace kv::test
