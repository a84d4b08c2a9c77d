/*
 * Pins down two routines that work on the program's shared state: splitting a packed colour into
 * channels, and copying one tile over the others. SplitColor() leaves its answer in SplitRed,
 * SplitGreen and SplitBlue, so each call overwrites the one before and the checks must follow it
 * directly.
 */
#include "app/ColorSplit.h"
#include "app/DrawWindow.h"
#include "support/TestProgram.h"

namespace kv::test {

using SharedProcedures = ProgramTest;

TEST_F(SharedProcedures, SplitColorTakesChannelsApartAndClampsNegatives) {
    struct Case {
        std::int32_t color;
        int r, g, b;
    };
    // Red is the low byte, green the next, and blue whatever lies above. Blue is not cut to a
    // byte: 512 * 65536 - 1 gives 255, 255 and 511.
    const Case cases[] = {
        {64 + 256 * 128 + 65536 * 255, 64, 128, 255},
        {0, 0, 0, 0},
        {0xFFFFFF, 255, 255, 255},
        {-1, 0, 0, 0},
        {static_cast<std::int32_t>(0x80000005), 0, 0, 0},
        {512 * 65536 - 1, 255, 255, 511},
    };
    for (const Case& c : cases) {
        SplitColor(*prog, c.color);
        EXPECT_EQ(prog->SplitRed.toDouble(), c.r) << c.color;
        EXPECT_EQ(prog->SplitGreen.toDouble(), c.g) << c.color;
        EXPECT_EQ(prog->SplitBlue, c.b) << c.color;
    }
    SplitColor(*prog, 0x102030);
    EXPECT_EQ(prog->SplitRed.kind(), Variant::Kind::Int32);
    // -1 keeps a green of 0 without clamping (the remainder -1 divides to 0); only red clamps.
    SplitColor(*prog, -1);
    EXPECT_EQ(prog->SplitRed.kind(), Variant::Kind::Int16);
    EXPECT_EQ(prog->SplitGreen.kind(), Variant::Kind::Int32);
    // Beyond whole multiples of 65536 this leaves -512, which is -2 in units of 256. Green is
    // therefore really negative and is clamped, which shows as Int16 instead of Int32.
    SplitColor(*prog, -65536 * 3 - 512);
    EXPECT_EQ(prog->SplitGreen.kind(), Variant::Kind::Int16);
}

TEST_F(SharedProcedures, PropagateTileCopiesOneTileIntoTheOthers) {
    auto& tiles = prog->drawWindow().tiles;
    tiles[1].pset(0, 0, 0x00FF00);
    PropagateTile(prog->drawWindow(), 1);
    EXPECT_EQ(tiles[0].pixel(0, 0), 0x00FF00);
    EXPECT_TRUE(tilesAlike(*prog));
    // pset() takes twips and pixel() takes pixels; at 15 twips to a pixel this is pixel 1.
    tiles[0].pset(15, 0, 0x0000FF);
    PropagateTile(prog->drawWindow(), 0);
    EXPECT_EQ(tiles[8].pixel(1, 0), 0x0000FF);
    // The copies share the master tile's pixels.
    EXPECT_EQ(tiles[8].image().constBits(), tiles[0].image().constBits());
    // The tiles are numbered 0 to 8, so 9 is the first number out of range.
    EXPECT_THROW(PropagateTile(prog->drawWindow(), 9), RuntimeError);
}

}  // namespace kv::test
