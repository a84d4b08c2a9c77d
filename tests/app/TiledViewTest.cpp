/*
 * Checks the full-screen view that repeats the master tile a hundred times. The fixture starts the
 * program, newMarkedTile() gives it a tile whose pixels can be told apart, and open() brings up
 * the view through the toolbar as a user would. The tests then compare the copies' places and
 * pictures, and the pixels on screen, with the tile. They also check that the view keeps its first
 * picture and what closes it.
 */
#include <QApplication>
#include <QTest>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "app/TiledView.h"
#include "platform/widgets/Screen.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

namespace {

// 7 and 3 share no factor with 256, so neither channel repeats within 256 pixels, and a copy that
// is shifted or turned shows. Column 37, for example, has a red of 259 % 256 = 3.
Color markedPixel(int x, int y) { return rgb((7 * x) % 256, (3 * y) % 256, 90); }

QImage markedPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, toQRgb(markedPixel(x, y)));
    return image;
}

// Looks at the live widgets and not at prog->tiledView, so a second view, or a closed one not yet
// deleted, is counted too.
int openViews() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<TiledView*>(w) != nullptr;
    return n;
}

}  // namespace

class TiledViewTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    // A new tile of the given twips, showing a picture with a colour of its own at every pixel.
    void newMarkedTile(const char* width, const char* height) {
        // The tile must be made first, since the picture's size is read from it in pixels.
        newTile(*prog, width, height);
        const PictureBox& tile = prog->MasterTile();
        paintTile(*prog, markedPicture({tile.pixelWidth(), tile.pixelHeight()}));
    }
    TiledView& open() {
        prog->mainWindow().toolbar->click(ToolbarKey::ViewPicture);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return a view.
        EXPECT_TRUE(prog->tiledView.loaded());
        return prog->tiledView();
    }
};

TEST_F(TiledViewTest, HundredCopiesEdgeToEdgeFromTheScreensTopLeft) {
    struct Case {
        const char* width;
        const char* height;
        QSize pixels;
    };
    // At 15 twips to a pixel, 1837 gives 122 with the fraction dropped, and 3000 by 750 gives 200
    // by 50. The oblong tile catches a mix-up of width and height.
    for (const Case& c : {Case{"1837", "1837", {122, 122}}, Case{"3000", "750", {200, 50}}}) {
        // The fixture is already set up when the test begins, so it is torn down first to give
        // each case a fresh program.
        TearDown();
        SetUp();
        newMarkedTile(c.width, c.height);
        const QImage tile = prog->MasterTile().image();
        ASSERT_EQ(tile.size(), c.pixels);
        TiledView& view = open();
        EXPECT_TRUE(view.isVisible());
        EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(view.geometry(), Screen::Geometry());

        const int w = c.pixels.width(), h = c.pixels.height();
        // Picture 0 is not one of the hundred copies: it stays hidden, just above and to the left
        // of the view.
        EXPECT_FALSE(view.pictures[0]->isVisible());
        EXPECT_EQ(view.pictures[0]->QWidget::geometry(), QRect(-w, -h, w, h));
        for (int r = 1; r <= 10; ++r) {
            for (int col = 1; col <= 10; ++col) {
                // The copies are numbered 11 to 110. Here r counts across and col counts down: r =
                // 2 and col = 3 is number 23, at x = w and y = 2 * h.
                const ImageBox* copy = view.pictures[10 * r + col];
                ASSERT_TRUE(copy);
                EXPECT_EQ(copy->QWidget::geometry(), QRect((r - 1) * w, (col - 1) * h, w, h)) << r << "," << col;
                EXPECT_TRUE(copy->isVisible());
                EXPECT_EQ(copy->picture(), tile);
            }
        }
        // What the screen shows: the tile repeated, the window's own colour beyond the copies.
        const QImage shown = view.grab().toImage();
        // Each point is mapped back into the tile by remainder. For the 122 pixel tile, (250, 460)
        // must show the tile's pixel (6, 94).
        for (const QPoint at : {QPoint(0, 0), QPoint(w + 5, 3), QPoint(3 * w - 1, 2 * h + 7), QPoint(250, 460)}) {
            if (at.x() < 10 * w && at.y() < 10 * h) {
                EXPECT_EQ(fromQRgb(shown.pixel(at)), markedPixel(at.x() % w, at.y() % h)) << c.width << " " << at.x() << "," << at.y();
            }
        }
        // Only the tile 50 pixels high can leave room here, as its copies end at 500; copies of
        // the other reach down to 1220.
        if (10 * h < shown.height()) {
            EXPECT_EQ(shown.pixelColor(5, 10 * h + 5), view.palette().color(QPalette::Window));
        }
    }
}

TEST_F(TiledViewTest, IsAStillPictureOfTheTileWhenItOpened) {
    newMarkedTile("1837", "1837");
    const QImage atOpening = prog->MasterTile().image();
    TiledView& view = open();
    prog->MasterTile().line(0, 0, 600, 600, rgb(255, 0, 0));
    PropagateTile(prog->drawWindow(), 0);
    // If the tile had not changed, the next check would prove nothing.
    ASSERT_NE(prog->MasterTile().image(), atOpening);
    EXPECT_EQ(view.pictures[55]->picture(), atOpening);

    // "View picture" again only raises the open view, still showing its first picture.
    prog->mainWindow().toolbar->click(ToolbarKey::ViewPicture);
    EXPECT_EQ(&prog->tiledView(), &view);
    EXPECT_EQ(openViews(), 1);
    EXPECT_EQ(view.pictures[55]->picture(), atOpening);
}

TEST_F(TiledViewTest, OnlyALeftClickOnACopyClosesIt) {
    newMarkedTile("3000", "750");  // copies cover 2000 x 500 pixels: the screen has room below them
    TiledView& view = open();
    // Events go to the window and not to a chosen widget, so Qt itself finds what lies under each
    // point.
    QWindow* window = view.windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseClick(window, Qt::MiddleButton, {}, QPoint(30, 30));
    // The copies end at y = 500, so this left click falls on the bare window below them.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 520));
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(prog->tiledView.loaded());
    // With copies of 200 by 50 this point is in the second across and the third down, which is
    // picture 23.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(230, 130));
    EXPECT_FALSE(prog->tiledView.loaded());
    // A widget given to deleteLater() lives until its event is handled. Handling it here lets the
    // count below show that the view is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openViews(), 0);
    EXPECT_TRUE(reportedErrors.empty());
}

}  // namespace kv::test
