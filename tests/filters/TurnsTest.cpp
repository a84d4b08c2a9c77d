/*
 * Checks the turns and mirrors by asking, for each pixel shown, which painted pixel it must have
 * come from. The fixture paints a picture that encodes its own coordinates and keeps a copy, so a
 * result can be compared with a mapping or with the start. Besides the pixels, the tests cover
 * tiles that are not square and the units and pens the commands find and leave behind.
 */
#include "filters/FilterTest.h"

#include "app/ToolboxButtons.h"

namespace kv::test {
namespace {

// A picture that no turn or mirror maps onto itself: every pixel tells where it came from.
Color marked(int x, int y) { return rgb(x, y, (7 * x + 3 * y) % 256); }

// Tests must call paintMarked before they use original, which is empty until then.
class Turns : public FilterTest {
protected:
    void paintMarked() {
        paintTile(marked);
        original = prog->MasterTile().image();
    }
    // Every pixel of the master tile shows the marked pixel that `from` names.
    ::testing::AssertionResult showsMarked(const std::function<QPoint(int x, int y)>& from) {
        // The image is fetched once and the loops take their bounds from it, so a changed tile
        // size is followed.
        const QImage shown = prog->MasterTile().image();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint s = from(x, y);
                // Compares with the formula and not with a stored picture, so from has to name a
                // point inside the painted tile.
                if (fromQRgb(shown.pixel(x, y)) != marked(s.x(), s.y()))
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") does not show (" << s.x()
                                                         << ", " << s.y() << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }
    QImage original;
};

TEST_F(Turns, EachCommandMovesEveryPixelExactly) {
    const int w = tileWidth(), h = tileHeight();
    struct Case {
        int button;
        std::function<QPoint(int, int)> from;
    };
    // Each mapping runs from the target back to the source. In a left turn the target (0, 0) takes
    // (w - 1, 0), so the top right corner moves to the top left.
    const Case cases[] = {
        {RotateLeft90, [&](int x, int y) { return QPoint(w - 1 - y, x); }},
        {RotateRight90, [&](int x, int y) { return QPoint(y, h - 1 - x); }},
        {RotateLeft180, [&](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        {RotateRight180, [&](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        {MirrorV, [&](int x, int y) { return QPoint(x, h - 1 - y); }},
        {MirrorH, [&](int x, int y) { return QPoint(w - 1 - x, y); }},
    };
    for (const Case& c : cases) {
        // Painted anew for each command, since the mappings start from the unturned picture.
        paintMarked();
        click(c.button);
        EXPECT_TRUE(showsMarked(c.from)) << "button " << c.button;
        EXPECT_TRUE(tilesAlike(*prog)) << "button " << c.button;
    }
}

// Both mirrors together make a half turn, so one more half turn restores the picture. The quarter
// turns give everything back only because the starting tile is square; otherwise part of the
// picture would be lost.
TEST_F(Turns, RepeatedTurnsAndMirrorsGiveThePictureBack) {
    const std::vector<std::vector<int>> sequences{{RotateLeft90, RotateLeft90, RotateLeft90, RotateLeft90},
                                                  {RotateRight90, RotateRight90, RotateRight90, RotateRight90},
                                                  {RotateLeft90, RotateRight90},
                                                  {RotateLeft180, RotateRight180},
                                                  {RotateLeft180, RotateLeft180},
                                                  {MirrorH, MirrorH},
                                                  {MirrorV, MirrorV},
                                                  {MirrorH, MirrorV, RotateLeft180}};
    for (const auto& sequence : sequences) {
        paintMarked();
        for (int button : sequence) click(button);
        EXPECT_TRUE(showsPicture(*prog, original)) << "starting with button " << sequence.front();
    }
}

TEST_F(Turns, QuarterTurnsOfATileThatIsNotSquareKeepWhatHasNoSource) {
    newTile(3000, 1500);  // 200 x 100 pixels
    const int w = tileWidth(), h = tileHeight();
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 100);
    paintMarked();
    click(RotateLeft90);
    // A target column x needs source row x, and there are only 100 rows. Columns 100 to 199
    // therefore still show the pixel painted at the same place.
    EXPECT_TRUE(showsMarked([&](int x, int y) { return x < h ? QPoint(w - 1 - y, x) : QPoint(x, y); }));
    paintMarked();
    click(RotateRight90);
    EXPECT_TRUE(showsMarked([&](int x, int y) { return x < h ? QPoint(y, h - 1 - x) : QPoint(x, y); }));

    // The tile now stands upright, so it is the rows from 100 on that have no source: 99 - y would
    // be negative. The numbers are written out because w and h still hold the earlier size.
    newTile(1500, 3000);  // 100 x 200 pixels
    paintMarked();
    click(RotateLeft90);
    EXPECT_TRUE(showsMarked([](int x, int y) { return y < 100 ? QPoint(99 - y, x) : QPoint(x, y); }));
}

TEST_F(Turns, HalfTurnsAndMirrorsTakeTheWholeTileWhateverUnitsWereLeft) {
    paintMarked();
    click(RotateRight180);  // leaves the scratch tile in twips
    click(IncreaseRed);     // leaves the master tile in pixels
    // These two checks make sure the tiles really are in different units; without that the mirror
    // below would prove nothing about them.
    ASSERT_EQ(prog->MasterTile().scaleMode(), ScaleMode::Pixels);
    ASSERT_EQ(prog->ScratchTile().scaleMode(), ScaleMode::Twips);
    // The red step changed the colors, so the mirror is compared with this picture and not with
    // the marked one.
    const QImage stepped = prog->MasterTile().image();
    click(MirrorH);
    const int w = tileWidth();
    const QImage shown = prog->MasterTile().image();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(shown.pixel(x, y), stepped.pixel(w - 1 - x, y)) << x << ", " << y;
    prog->MasterTile().setScaleMode(ScaleMode::Points);
    click(MirrorV);
    // Two mirrors cancel out, so any part missed or scaled because of the units set above would
    // show as a difference.
    click(MirrorV);
    EXPECT_TRUE(showsPicture(*prog, shown));
}

TEST_F(Turns, UnitsAndPensAreLeftAsEachCommandSetsThem) {
    struct Case {
        int button;
        ScaleMode master, scratch;
        int masterPen, scratchPen;
    };
    // Quarter turns set the units and pens of both tiles. Of the other four only RotateRight180
    // changes anything, and that is the units of the scratch tile.
    const Case cases[] = {
        {RotateLeft90, ScaleMode::Pixels, ScaleMode::Twips, 2, 2},
        {RotateRight90, ScaleMode::Pixels, ScaleMode::Twips, 2, 2},
        {RotateRight180, ScaleMode::Points, ScaleMode::Twips, 5, 5},
        {RotateLeft180, ScaleMode::Points, ScaleMode::Points, 5, 5},
        {MirrorH, ScaleMode::Points, ScaleMode::Points, 5, 5},
        {MirrorV, ScaleMode::Points, ScaleMode::Points, 5, 5},
    };
    for (const Case& c : cases) {
        // Points and a pen of 5 are values none of these commands sets, so a setting left alone
        // can be told from one written. They are set again for each case because the command
        // before may have changed them.
        for (PictureBox* tile : {&prog->MasterTile(), &prog->ScratchTile()}) {
            tile->setScaleMode(ScaleMode::Points);
            tile->setDrawWidth(5);
        }
        click(c.button);
        EXPECT_EQ(prog->MasterTile().scaleMode(), c.master) << "button " << c.button;
        EXPECT_EQ(prog->ScratchTile().scaleMode(), c.scratch) << "button " << c.button;
        EXPECT_EQ(prog->MasterTile().drawWidth(), c.masterPen) << "button " << c.button;
        EXPECT_EQ(prog->ScratchTile().drawWidth(), c.scratchPen) << "button " << c.button;
    }
}

}  // namespace
}  // namespace kv::test
