#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/CaptureWindow.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "platform/widgets/Screen.h"
#include "support/PrivateScreen.h"
#include "support/TestProgram.h"

namespace kv::test {

namespace {

// A colour of its own at every pixel of a screen up to 4096 pixels wide and tall, and never white.
Color photographPixel(int x, int y) { return rgb(x & 255, y & 255, 128 + ((x >> 8) << 3) + (y >> 8)); }

QImage madePhotograph() {
    const QRect screen = Screen::Geometry();
    QImage image(screen.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, toQRgb(photographPixel(x, y)));
    return image;
}

}  // namespace

class Capture : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        prog->screenGrab = [this] { return photograph; };
        startUp();
    }
    // Arms the capture on the toolbar and clicks the tray icon, or the button standing in for it.
    void armAndClickTray() {
        prog->mainWindow().toolbar->click(ToolbarKey::CaptureScreen);
        TrayIcon& tray = *prog->mainWindow().trayIcon;
        ASSERT_TRUE(tray.TrayIconVisible());
        if (auto* standIn = qobject_cast<QPushButton*>(tray.standIn()))
            standIn->click();
        else
            tray.Click.raise();
    }
    void expectCaptureOver() {
        EXPECT_FALSE(prog->captureWindow.loaded());
        EXPECT_FALSE(prog->mainWindow().trayIcon->TrayIconVisible());
        EXPECT_TRUE(prog->mainWindow().isMaximized());
        EXPECT_TRUE(reportedErrors.empty());
    }

    QImage photograph = madePhotograph();
};

TEST_F(Capture, WindowCoversTheScreenWithThePhotographAndAFrameOfTheTileSize) {
    armAndClickTray();
    ASSERT_TRUE(prog->captureWindow.loaded());
    CaptureWindow& w = prog->captureWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.geometry(), Screen::Geometry());
    EXPECT_EQ(w.photographView->geometry(), QRect(QPoint(0, 0), Screen::Geometry().size()));
    EXPECT_EQ(w.photograph.image(), photograph);
    // The tray icon was still up when the screen was photographed; it goes once the window is open.
    EXPECT_FALSE(prog->mainWindow().trayIcon->TrayIconVisible());

    EXPECT_EQ(w.frame->geometry.width(), prog->MasterTile().width());
    EXPECT_EQ(w.frame->geometry.height(), prog->MasterTile().height());
    EXPECT_EQ(w.frame->QWidget::geometry(), QRect(32, 24, 122, 122));

    QTest::mouseMove(w.windowHandle(), QPoint(300, 200));
    EXPECT_EQ(w.frame->geometry.left(), 4500);
    EXPECT_EQ(w.frame->geometry.top(), 3000);
    // A dark-red outline three pixels wide, the photograph inside it.
    const QImage shown = w.photographView->grab().toImage();
    for (int inset : {0, 1, 2}) {
        EXPECT_EQ(fromQRgb(shown.pixel(300 + inset, 260)), rgb(64, 0, 0)) << inset;
        EXPECT_EQ(fromQRgb(shown.pixel(360, 200 + 121 - inset)), rgb(64, 0, 0)) << inset;
    }
    EXPECT_EQ(fromQRgb(shown.pixel(303, 260)), photographPixel(303, 260));
    EXPECT_EQ(fromQRgb(shown.pixel(299, 260)), photographPixel(299, 260));

    // There is no cancel key.
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(prog->captureWindow.loaded());
}

TEST_F(Capture, APressPastesTheFramedPartIntoAllNineTilesAsOneUndoStep) {
    const QSize screen = Screen::Geometry().size();
    struct Case {
        const char* where;
        std::optional<QPoint> pointer;  // none: the frame stays at its design place
        Qt::MouseButton button;
        int tileUnit;                   // the unit a command left on the master tile
    };
    const Case cases[] = {
        {"design place", std::nullopt, Qt::LeftButton, 1},
        {"inside", QPoint(100, 50), Qt::RightButton, 2},
        {"touching the bottom-right corner", QPoint(screen.width() - 122, screen.height() - 122), Qt::MiddleButton, 3},
        {"partly off the screen", QPoint(screen.width() - 50, screen.height() - 30), Qt::LeftButton, 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        prog->MasterTile().setScaleMode(c.tileUnit);
        armAndClickTray();
        ASSERT_TRUE(prog->captureWindow.loaded()) << c.where;
        // The photograph view fills the window from its top-left corner.
        QWindow* view = prog->captureWindow().windowHandle();
        if (c.pointer) QTest::mouseMove(view, *c.pointer);
        // Without a move the press lands where the frame already stands, (480, 360) twips.
        const QPoint at = c.pointer.value_or(QPoint(32, 24));
        QTest::mouseClick(view, c.button, {}, at);

        const PictureBox& tile = prog->MasterTile();
        int mismatches = 0;
        for (int y = 0; y < tile.pixelHeight(); ++y) {
            for (int x = 0; x < tile.pixelWidth(); ++x) {
                const int sx = at.x() + x, sy = at.y() + y;
                // Past the photograph's edge the tile keeps its own white.
                const Color expected = sx < screen.width() && sy < screen.height() ? photographPixel(sx, sy) : rgb(255, 255, 255);
                mismatches += tile.pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << c.where;
        EXPECT_TRUE(tilesAlike(*prog)) << c.where;
        expectCaptureOver();

        EXPECT_EQ(prog->history().UndoIndex, 1) << c.where;
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        QImage white(tile.pixelWidth(), tile.pixelHeight(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(prog->MasterTile().image(), white) << c.where;
    }
}

TEST_F(Capture, ARefusedPhotographOpensNoWindowAndBringsTheMainWindowBack) {
    for (const QImage& refused : {QImage(), QImage(0, 0, QImage::Format_RGB32)}) {
        TearDown();
        SetUp();
        prog->screenGrab = [refused] { return refused; };
        const QImage before = prog->MasterTile().image();
        armAndClickTray();
        expectCaptureOver();
        EXPECT_EQ(prog->MasterTile().image(), before);
        EXPECT_EQ(prog->history().UndoIndex, 0);
    }
}

// The real binary on a private X screen of 1024 x 768 pixels, driven with the pointer: arm the
// capture on the toolbar, click the button that stands in for the tray icon (there is no notification
// area), click once with the frame over the Toolbox, then save the tile through the Save dialog. The
// toolbar's buttons sit at fixed places (16-pixel pictures from the top-left: "c" Save at x 73,
// "n" Capturescreen at x 300); the stand-in is 40 x 40 pixels, 8 pixels in from the bottom-right.
TEST(CaptureBinary, PastesThePixelsOfTheScreenIntoTheTile) {
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    for (const char* tool : {"xvfb-run", "xdotool", "import"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString script = QStringLiteral(R"(
"$0" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
timeout 20 xdotool search --sync --onlyvisible --name '^Kelvora$' >/dev/null || exit 2
sleep 3
xdotool mousemove 300 15 click 1
timeout 10 xdotool search --sync --onlyvisible --name '^Capture$' >/dev/null || exit 3
xdotool key Return
sleep 1
xdotool mousemove 995 739
sleep 0.5
import -window root "$1/screen.png"
xdotool click 1
sleep 1.5
xdotool mousemove 620 80
sleep 0.5
xdotool click 1
sleep 1
xdotool mousemove 73 15 click 1
sleep 1.5
xdotool type "$1/tile.bmp"
xdotool key Return
for i in $(seq 1 50); do [ -s "$1/tile.bmp" ] && exit 0; sleep 0.2; done
exit 4
)");
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    run.setProcessEnvironment(env);
    run.start(xvfbRun, privateScreenArguments() + QStringList{"-s", "-screen 0 1024x768x24", "sh", "-c", script,
                                                         QStringLiteral(KELVORA_BINARY), out.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    const QImage tile = QImage(out.filePath("tile.bmp")).convertToFormat(QImage::Format_RGB32);
    const QImage screen = QImage(out.filePath("screen.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(tile.size(), QSize(122, 122));
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    int mismatches = 0, white = 0;
    for (int y = 0; y < 122; ++y) {
        for (int x = 0; x < 122; ++x) {
            mismatches += fromQRgb(tile.pixel(x, y)) != fromQRgb(screen.pixel(620 + x, 80 + y));
            white += fromQRgb(tile.pixel(x, y)) == rgb(255, 255, 255);
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_LT(white, 122 * 122);  // the tile no longer shows its starting white
}

}  // namespace kv::test
