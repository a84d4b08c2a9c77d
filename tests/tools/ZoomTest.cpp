#include "CanvasFixture.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxButtons.h"
#include "app/UndoHistory.h"
#include "tools/ZoomView.h"
#include "tools/ZoomWindow.h"
#include "platform/raster/Raster.h"
#include "platform/raster/Units.h"
#include "support/UserActions.h"

namespace kv::test {

namespace {

// Every pixel of a marked picture tells where it lies.
Color marked(int x, int y) { return rgb(x, y, 77); }

QImage markedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, toQRgb(marked(x, y)));
    return image;
}

constexpr int Centre = 10;  // the view's row and column of the sample at the centre point

}  // namespace

class Zoom : public CanvasTest {
protected:
    void markTile(int widthTwips, int heightTwips) {
        newTile(*prog, widthTwips, heightTwips);
        paintTile(*prog, markedPicture(master().pixelWidth(), master().pixelHeight()));
        // The toolbar's "New" leaves the next tile event to be ignored.
        move(0, 0, 0, 0);
    }
    ZoomWindow& zoom() { return prog->zoomWindow(); }
    // The dot of row i, column j of the view (1 to 20 each).
    Color dot(int i, int j) { return zoom().surface.point(100 * j + 1, 100 * i + 1); }
    void pin(double x, double y) {
        clickToolbox(ToolboxButton::Zoom);
        press(0, LeftButton, x, y);
    }
};

TEST_F(Zoom, TheLiveViewShowsThePixelsAroundThePointerAndTheReadoutItsPixel) {
    markTile(1837, 1837);
    move(4, 0, 450, 675);
    EXPECT_EQ(zoom().position->caption(), "30 , 45");
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j)
            ASSERT_EQ(dot(i, j), marked(30 + j - Centre, 45 + i - Centre)) << "row " << i << " column " << j;
}

namespace {
// The view as plain dots of the surface's PSet width would paint it over the given picture, with
// dot (i, j) showing the tile's pixel (x + j, y + i) about the centre sample.
QImage dotsOver(QImage picture, int x, int y) {
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j)
            raster::dot(picture, QPoint(twipsToPixels(100 * j + 1), twipsToPixels(100 * i + 1)), 5,
                        toQRgb(marked(x + j - Centre, y + i - Centre)));
    return picture;
}
}  // namespace

TEST_F(Zoom, TheViewsDotsAreRoundFivePixelDotsAndTouchNothingElse) {
    markTile(1837, 1837);
    const QImage before = zoom().surface.image();
    move(0, 0, 450, 675);
    EXPECT_EQ(zoom().surface.image(), dotsOver(before, 30, 45));
    // A pixel on, every dot changes.
    move(0, 0, 465, 675);
    EXPECT_EQ(zoom().surface.image(), dotsOver(before, 31, 45));
    // Drawn over by anything else, the surface gets all its dots again, even where their colours
    // stayed the same.
    QImage scribbled = zoom().surface.image();
    scribbled.fill(qRgb(1, 2, 3));
    zoom().surface.setPicture(scribbled);
    DrawZoomView(prog->toolEnvironment, 465, 675);
    EXPECT_EQ(zoom().surface.image(), dotsOver(scribbled, 31, 45));
    scribbled.fill(qRgb(4, 5, 6));
    zoom().surface.bits().fill(qRgb(4, 5, 6));
    DrawZoomView(prog->toolEnvironment, 465, 675);
    EXPECT_EQ(zoom().surface.image(), dotsOver(scribbled, 31, 45));
}

TEST_F(Zoom, AMoveRepaintsOnlyTheDotsWhoseColourChanged) {
    markTile(1837, 1837);
    move(0, 0, 450, 675);
    std::vector<QRect> repainted;
    const auto showRepaint = zoom().surface.onRepaint;
    zoom().surface.onRepaint = [&](const QRect& r) {
        repainted.push_back(r);
        showRepaint(r);
    };
    auto dotBox = [](int i, int j) {
        QImage scratch(300, 300, QImage::Format_RGB32);
        return raster::dot(scratch, QPoint(twipsToPixels(100 * j + 1), twipsToPixels(100 * i + 1)), 5, 0);
    };
    // The pixels under dots (3, 4) and (3, 5), side by side, and (12, 17) change.
    for (auto [i, j] : {std::pair{3, 4}, std::pair{3, 5}, std::pair{12, 17}})
        master().setPixel(30 + j - Centre, 45 + i - Centre, rgb(1, 2, 3));
    move(0, 0, 450, 675);
    EXPECT_EQ(repainted, (std::vector<QRect>{dotBox(3, 4) | dotBox(3, 5), dotBox(12, 17)}));
    EXPECT_EQ(dot(12, 17), rgb(1, 2, 3));
}

TEST_F(Zoom, TheViewWrapsAroundBothEdgesAsTheTilingDoes) {
    struct Case {
        int tileTwips;
        double pointer;                   // x and y, in twips
        std::vector<std::pair<int, int>> columnShows;  // column j shows pixel x of the tile
    };
    const Case cases[] = {
        // Two pixels from the left edge: the seven left-most columns come from the right-hand side.
        {1837, 30, {{1, 115}, {7, 121}, {8, 0}, {10, 2}}},
        // Near the right edge the high side takes off a twip more than the tile; where that still
        // falls past the last pixel, the view shows the first one rather than a hole.
        {1837, 1800, {{10, 120}, {11, 121}, {12, 0}, {13, 0}, {14, 1}}},
        {3000, 2955, {{10, 197}, {12, 199}, {13, 0}, {14, 1}, {15, 2}}},
        // A tile narrower than the view repeats inside it.
        {100, 45, {{1, 1}, {4, 4}, {5, 5}, {6, 6}, {10, 3}, {20, 6}}},
    };
    for (const Case& c : cases) {
        markTile(c.tileTwips, c.tileTwips);
        move(0, 0, c.pointer, c.pointer);
        const int width = master().pixelWidth();
        for (auto [column, x] : c.columnShows)
            EXPECT_EQ(dot(Centre, column), marked(x, static_cast<int>(std::lround(c.pointer / 15)) % width))
                << c.tileTwips << " twips, column " << column;
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 20; ++j)
                ASSERT_EQ(blueOf(dot(i, j)), 77) << c.tileTwips << " twips: a hole at " << i << ", " << j;
    }
}

TEST_F(Zoom, APinHoldsTheViewOnThePointWhichFollowsEveryChangeOfTheTile) {
    markTile(1837, 1837);
    move(0, 0, 450, 675);
    pin(450, 675);
    EXPECT_TRUE(prog->ZoomPinned);
    EXPECT_EQ(prog->ZoomX.toDouble(), 450);
    EXPECT_EQ(prog->ZoomY, 675);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    const ShapeControl& marker = *draw().zoomMarker;
    EXPECT_TRUE(marker.isVisibleTo(&draw()));
    EXPECT_EQ(marker.geometry.left(), 440);
    EXPECT_EQ(marker.geometry.top(), 665);
    EXPECT_EQ(marker.geometry.width(), 20);
    EXPECT_EQ(dot(Centre, Centre), marked(30, 45));

    // The readout and the view stay while the pointer moves elsewhere.
    move(0, 0, 1500, 1500);
    EXPECT_EQ(zoom().position->caption(), "30 , 45");
    EXPECT_EQ(dot(Centre, Centre), marked(30, 45));

    // A new picture, and its undo, show in the pinned view at once.
    QImage plain(master().pixelWidth(), master().pixelHeight(), QImage::Format_RGB32);
    plain.fill(qRgb(9, 9, 9));
    prog->history().SaveUndoSnapshot();
    paintTile(*prog, plain);
    EXPECT_EQ(dot(Centre, Centre), rgb(9, 9, 9));
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(dot(Centre, Centre), marked(30, 45));

    // The right button releases the point; the live view takes over again.
    move(0, 0, 450, 675);
    press(0, RightButton, 450, 675);
    EXPECT_FALSE(prog->ZoomPinned);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
    EXPECT_FALSE(marker.isVisibleTo(&draw()));
    move(0, 0, 150, 150);
    EXPECT_EQ(zoom().position->caption(), "10 , 10");
}

TEST_F(Zoom, TheNineButtonsCanBeClickedOnlyWhileThePointIsPinned) {
    auto enabled = [&] {
        bool all = zoom().stampButton->isEnabled(), none = !all;
        for (const CommandButton* b : zoom().panButtons) {
            all = all && b->isEnabled();
            none = none && !b->isEnabled();
        }
        return all ? 1 : none ? 0 : -1;
    };
    EXPECT_EQ(enabled(), 0);
    pin(300, 300);
    EXPECT_EQ(enabled(), 1);
    press(0, RightButton, 300, 300);
    EXPECT_EQ(enabled(), 0);
    // Clicked anyway, they change nothing.
    const QImage before = master().image();
    zoom().stampClick();
    zoom().panClick(1);
    EXPECT_EQ(master().image(), before);
    EXPECT_EQ(prog->ZoomX.toDouble(), 300);
}

TEST_F(Zoom, PansMoveThePointAPixelAndWrapEachAxisByItself) {
    newTile(*prog, 1500, 900);
    move(0, 0, 0, 0);
    const double W = 1500;
    const std::int16_t H = 900;
    struct Case {
        double x;
        std::int16_t y;
        ZoomWindow::Pan pan;
        double toX;
        std::int16_t toY;
    };
    using enum ZoomWindow::Pan;
    const Case cases[] = {
        {300, 0, Up, 300, 900},          {300, 15, Up, 300, 0},         {W - 15, 300, Right, W, 300},
        {W, 300, Right, 0, 300},         {0, 300, Left, W, 300},        {300, 890, Down, 300, 0},
        {300, 885, Down, 300, 900},      {W, 0, UpRight, 0, H},         {0, 900, DownLeft, W, 0},
        {15, 15, UpLeft, 0, 0},          {W, 900, DownRight, 0, 0},     {600, 600, DownRight, 615, 615},
    };
    for (const Case& c : cases) {
        pin(c.x, c.y);
        zoom().panClick(static_cast<int>(c.pan));
        EXPECT_EQ(prog->ZoomX.toDouble(), c.toX) << c.x << ", " << c.y << " pan " << static_cast<int>(c.pan);
        EXPECT_EQ(prog->ZoomY, c.toY) << c.x << ", " << c.y << " pan " << static_cast<int>(c.pan);
        // The marker stays where the point was pinned.
        EXPECT_EQ(draw().zoomMarker->geometry.left(), c.x - 10);
    }
}

TEST_F(Zoom, TheCentreStampsAnUndoableDotOfTheFirstColorInAllNineTiles) {
    colors().firstSwatch.setBackColor(rgb(200, 0, 0));
    pin(450, 675);
    ASSERT_EQ(prog->DrawWidths[ToolZoom], 0);
    const QImage before = master().image();
    zoom().stampClick();
    EXPECT_EQ(prog->DrawWidths[ToolZoom], 1);
    EXPECT_EQ(pixel(30, 45), rgb(200, 0, 0));
    EXPECT_EQ(pixel(31, 45), 0xFFFFFF);
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(dot(Centre, Centre), rgb(200, 0, 0));
    const QImage stamped = master().image();
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(master().image(), before);
    prog->mainWindow().toolbar->click(ToolbarKey::Redo);
    EXPECT_EQ(master().image(), stamped);

    prog->DrawWidths[ToolZoom] = 6;
    zoom().stampClick();
    EXPECT_EQ(pixel(27, 45), rgb(200, 0, 0));
    EXPECT_EQ(pixel(32, 45), rgb(200, 0, 0));
    EXPECT_TRUE(tilesAlike(*prog));
}

// The marker is 20 twips square, a single pixel: that pixel shows its border.
TEST_F(Zoom, ThePinnedPointsMarkerShows) {
    pin(450, 675);
    const QImage shown = draw().tileView[0]->grab().toImage();
    EXPECT_EQ(fromQRgb(shown.pixel(29, 44)), Black);
    EXPECT_EQ(fromQRgb(shown.pixel(30, 45)), White);
}

TEST_F(Zoom, EachStampIsAnUndoStepOfItsOwn) {
    colors().firstSwatch.setBackColor(Red);
    pin(450, 675);
    zoom().stampClick();
    zoom().panClick(static_cast<int>(ZoomWindow::Pan::Right));
    zoom().stampClick();
    ASSERT_EQ(pixel(31, 45), Red);
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(pixel(30, 45), Red);
    EXPECT_EQ(pixel(31, 45), White);
}

TEST_F(Zoom, AClosedWindowIsNeitherShownNorFedByTheLiveView) {
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleZoomWindow);
    ASSERT_FALSE(prog->zoomWindow.loaded());
    move(0, 0, 450, 675);
    EXPECT_FALSE(prog->zoomWindow.loaded());
    // Pinned, every change of the tile still draws the view, on a hidden window.
    pin(450, 675);
    EXPECT_TRUE(prog->zoomWindow.loaded());
    EXPECT_FALSE(prog->zoomWindow().isVisible());
}

}  // namespace kv::test
