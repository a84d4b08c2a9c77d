/*
 * Checks the state startUp() leaves behind: tool defaults, a white picture, the font list, the
 * places of the windows and the splash window. Most tests read that state straight from the
 * program the fixture holds, where window positions are in twips while Qt's own sizes are in
 * pixels. One test instead runs the built binary on a private X server and reads what it asked of
 * the screen. The splash tests close that window once by a click and once by its timer, and expect
 * the main window to stay.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "tools/OptionsWindow.h"
#include "tools/TextEditWindow.h"
#include "app/ToolboxWindow.h"
#include "tools/ZoomWindow.h"
#include "platform/widgets/Screen.h"
#include "support/PrivateScreen.h"
#include "support/TestProgram.h"
#include "patterneditor/PatternControls.h"
#include "patterneditor/PatternEditor.h"

namespace kv::test {

using StartUp = ProgramTest;

TEST_F(StartUp, GivesTheToolsTheirDefaults) {
    startUp();
    EXPECT_EQ(prog->CurrentTool, ToolDraw);
    EXPECT_EQ(prog->PolylineCount, 2);
    EXPECT_EQ(prog->PolylineSpacing, 3);
    EXPECT_EQ(prog->DrawWidths[ToolDraw], 10);
    EXPECT_EQ(prog->DrawWidths[ToolMultiPolyline], 1);
    EXPECT_EQ(prog->DrawWidths[ToolSpray], 0);
    EXPECT_EQ(prog->SprayDotCount, 100);
    EXPECT_EQ(prog->SprayRadius.toDouble(), 10);
    EXPECT_EQ(prog->SprayRadius.kind(), Variant::Kind::Int16);
    EXPECT_EQ(prog->SprayDotWidth.toDouble(), 2);
    EXPECT_FALSE(prog->IgnoreNextCanvasMouse);
    EXPECT_EQ(prog->patternEditor->PatternCells[0], "T");
    // Entry 143 is the last one filled and 144 the first left empty, so a fill that is one too
    // short or too long is caught.
    EXPECT_EQ(prog->patternEditor->PatternCells[143], "T");
    EXPECT_EQ(prog->patternEditor->PatternCells[144], "");
    EXPECT_EQ(prog->toolbox().controls<PatternControls>().cells[77].backColor(), rgb(50, 50, 100));
}

TEST_F(StartUp, PaintsTheMasterTileWhiteInAllNineTilesAndLeavesAThinPen) {
    startUp();
    PictureBox& master = prog->MasterTile();
    EXPECT_EQ(master.pixelWidth(), 122);
    const QImage img = master.image();
    // ASSERT stops at the first wrong pixel; EXPECT could print thousands of failures.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(master.pixel(x, y), 0xFFFFFF) << x << "," << y;
    EXPECT_TRUE(tilesAlike(*prog));
    // The tile's own pen is 1 wide, although the Draw tool starts with a width of 10.
    EXPECT_EQ(master.drawWidth(), 1);
}

TEST_F(StartUp, ListsEveryScreenFontFromTheFirst) {
    startUp();
    // At most 1000 names are compared. FontNames counts from 1 and Screen::Fonts() from 0, so
    // FontNames[1] is Fonts(0).
    const int count = std::min(Screen::FontCount(), 1000);
    ASSERT_GT(count, 0);
    for (int i = 1; i <= count; ++i) EXPECT_EQ(prog->FontNames[i], Screen::Fonts(i - 1)) << i;
    // The entry after the last font must be empty. With 1000 fonts or more that entry is not
    // looked at.
    if (count < 1000) {
        EXPECT_EQ(prog->FontNames[count + 1], "");
    }
}

TEST_F(StartUp, PlacesTheChildWindows) {
    startUp();
    auto& main = prog->mainWindow();
    EXPECT_EQ(main.Width(), Screen::AvailableWidth());
    auto& box = prog->toolboxWindow();
    EXPECT_EQ(box.Top(), 100);
    // Places the right edge 300 twips from the frame's: a frame 15000 wide and a toolbox 3000 wide
    // give a left of 11700.
    EXPECT_EQ(box.Left(), main.Width() - box.Width() - 300);
    EXPECT_EQ(prog->textEditWindow().Left(), main.Width() - prog->textEditWindow().Width() - 500);
    // The toolbox starts at 100, so this leaves a gap of 10 twips below it.
    EXPECT_EQ(prog->textEditWindow().Top(), 100 + 10 + box.Height());
    EXPECT_EQ(prog->optionsWindow().Top(), prog->drawWindow().Height());
    EXPECT_EQ(prog->zoomWindow().Left(), prog->drawWindow().Width() + 300);
    EXPECT_EQ(prog->zoomWindow().Top(), prog->drawWindow().Height() + 200);
    EXPECT_EQ(prog->drawWindow().Top(), 10);
    // The toolbox lands on screen, inside the frame.
    EXPECT_GT(box.Left(), 0);
    EXPECT_LE(box.Left() + box.Width(), main.Width());

    // Creation order does not change when windows are raised, so the list tells the order in which
    // they were made. Hidden windows are left out.
    QStringList shown;
    for (QMdiSubWindow* w : main.area->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible()) shown << w->windowTitle();
    EXPECT_EQ(shown, (QStringList{"Toolbox", "Text edit", "Options", "Zoom", "Draw"}));
    EXPECT_EQ(main.windowTitle(), "Kelvora");
}

TEST_F(StartUp, ShowsTheMainWindowMaximisedBeforeAndAfterTheSplashCloses) {
    startUp();
    EXPECT_TRUE(prog->mainWindow().isVisible());
    EXPECT_TRUE(prog->mainWindow().isMaximized());
    QTest::mouseClick(&prog->splashWindow(), Qt::LeftButton);
    ASSERT_FALSE(prog->splashWindow.loaded());
    EXPECT_TRUE(prog->mainWindow().isMaximized());
}

// The real binary on a private X screen. Without a window manager nothing resizes the window, so
// the state the program asks for is read from the window's property.
TEST(StartUpBinary, AsksTheXScreenForAMaximisedMainWindow) {
    for (const char* tool : {"xvfb-run", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    // The binary arrives as $0 and runs in the background, and the trap ends it however the script
    // leaves. The search waits up to 20 seconds for a visible window with exactly this title. If
    // none turns up the script exits with 2, which fails the exit code check below.
    const QString script = QStringLiteral(R"(
"$0" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvora$' | head -n 1)
[ -n "$id" ] || exit 2
xprop -id "$id" _NET_WM_STATE
)");
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test run would be inherited by the binary and could keep it off
    // the X screen.
    env.remove("QT_QPA_PLATFORM");
    run.setProcessEnvironment(env);
    run.start(QStandardPaths::findExecutable("xvfb-run"),
              privateScreenArguments() + QStringList{"sh", "-c", script, QStringLiteral(KELVORA_BINARY)});
    // Longer than the script's own 20 seconds, so a window that never appears is reported by the
    // script and not by this wait.
    ASSERT_TRUE(run.waitForFinished(40000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QString state = QString::fromUtf8(run.readAllStandardOutput());
    // A window may be maximised in one direction only, so both properties are needed.
    EXPECT_TRUE(state.contains("_NET_WM_STATE_MAXIMIZED_VERT")) << state.toStdString();
    EXPECT_TRUE(state.contains("_NET_WM_STATE_MAXIMIZED_HORZ")) << state.toStdString();
}

TEST_F(StartUp, SplashIsTopmostCentredAndClosesOnceOnAClick) {
    startUp();
    ASSERT_TRUE(prog->splashWindow.loaded());
    SplashWindow& splash = prog->splashWindow();
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.size(), QSize(395, 300));
    // Screen gives twips, and 15 of them make a pixel.
    const QSize screen(static_cast<int>(Screen::Width() / 15), static_cast<int>(Screen::Height() / 15));
    // The offsets are fixed at 200 and 149 and are not half of 395 and 300. nearbyint() rounds
    // halves to the even number by default: a screen 1025 wide gives 312.5 and so 312.
    EXPECT_EQ(splash.pos(), QPoint(static_cast<int>(std::nearbyint(screen.width() / 2.0 - 200)),
                                   static_cast<int>(std::nearbyint(screen.height() / 2.0 - 149))));
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_FALSE(prog->splashWindow.loaded());
    EXPECT_TRUE(prog->mainWindow().isVisible());
    QTest::qWait(2200);  // the timer died with the splash: nothing closes twice
    EXPECT_TRUE(reportedErrors.empty());
    EXPECT_FALSE(prog->splashWindow.loaded());
}

TEST_F(StartUp, SplashClosesOnItsTimer) {
    startUp();
    ASSERT_TRUE(prog->splashWindow.loaded());
    // Runs the event loop while it waits, without which the timer could not fire, and returns as
    // soon as the splash is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prog->splashWindow.loaded(); }, 4000));
    EXPECT_TRUE(prog->mainWindow().isVisible());
}

}  // namespace kv::test
