/*
 * Drives the program from its main window: a test calls startUp(), clicks toolbar keys or sends
 * events, then reads what the windows, the message boxes and the endCalls counter show. Answers
 * for message boxes are queued in dialogs beforehand, and the prompts are read back from it
 * afterwards. A form is reached through its holder on prog, whose loaded() tells whether the form
 * exists at that moment. The last test leaves this process and starts the built binary on an X
 * screen of its own.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>

#include "app/AboutBox.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "tools/OptionsWindow.h"
#include "tools/TextEditWindow.h"
#include "app/ToolboxWindow.h"
#include "tools/ZoomWindow.h"
#include "support/PrivateScreen.h"
#include "support/TestProgram.h"
#include "app/ToolbarKeys.h"

namespace kv::test {

using MainWindow = ProgramTest;

TEST_F(MainWindow, ToolbarHasItsTwentyOneEntries) {
    startUp();
    Toolbar& bar = *prog->mainWindow().toolbar;
    EXPECT_EQ(bar.entryCount(), 21);
    EXPECT_FALSE(bar.button("f")->isEnabled());
    EXPECT_FALSE(bar.button("g")->isEnabled());
    EXPECT_EQ(bar.button("j")->toolTip(), "Toglle zoom window");
    EXPECT_EQ(bar.button("d")->toolTip(), "About...");
}

TEST_F(MainWindow, AboutShowsTheProgramAndClosesOnOk) {
    startUp();
    prog->mainWindow().toolbar->click(ToolbarKey::About);
    EXPECT_TRUE(prog->IgnoreNextCanvasMouse);
    ASSERT_TRUE(prog->aboutBox.loaded());
    AboutBox& about = prog->aboutBox();
    EXPECT_EQ(about.caption(), "About...");
    EXPECT_EQ(about.titleLabel->caption(), "Kelvora");
    EXPECT_EQ(about.versionLabel->caption(), "Version:");
    EXPECT_EQ(about.versionNumber->caption(), "1.0.4");
    EXPECT_FALSE(about.authorName->caption().isEmpty());
    EXPECT_FALSE(about.credits->caption().isEmpty());
    about.okButton->click();
    EXPECT_FALSE(prog->aboutBox.loaded());
}

TEST_F(MainWindow, ClosingTheFrameAsksAndEndsOnlyOnYes) {
    startUp();
    // The answers are used up in order: the first close gets No and leaves endCalls at 0, the
    // second gets Yes and raises it to 1.
    dialogs.msgBoxAnswers = {MsgNo, MsgYes};
    QCloseEvent no;
    // sendEvent() delivers the event before it returns, so endCalls and the recorded message can
    // be checked straight away without running an event loop.
    QCoreApplication::sendEvent(&prog->mainWindow(), &no);
    EXPECT_EQ(endCalls, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Are you sure you want to quit?");
    EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
    EXPECT_EQ(dialogs.messages[0].style, MsgYesNo);
    QCloseEvent yes;
    QCoreApplication::sendEvent(&prog->mainWindow(), &yes);
    EXPECT_EQ(endCalls, 1);
}

// Whether any pixel of the icon's 16 x 16 picture can be seen.
bool iconShows(const QIcon& icon) {
    // An empty icon gives a null picture with height 0, so the loops do not run and the answer is
    // false.
    const QImage picture = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0) return true;
    return false;
}

TEST_F(MainWindow, EveryChildWindowHasTheCloseBoxAndIconOfItsDesign) {
    startUp();
    prog->mainWindow().toolbar->click(ToolbarKey::New);
    prog->mainWindow().toolbar->click(ToolbarKey::About);
    struct Case {
        Form* window;
        bool closeBox;
        bool icon;
    };
    const Case cases[] = {
        {&prog->drawWindow(), false, false}, {&prog->toolboxWindow(), false, false}, {&prog->newTileDialog(), true, true},
        {&prog->zoomWindow(), true, false},  {&prog->aboutBox(), true, false},  {&prog->optionsWindow(), true, false},
        {&prog->textEditWindow(), true, false},
    };
    for (const Case& c : cases) {
        // The cast gives null when a form is not framed by a sub-window, so the ASSERT on the next
        // line must come before the flags are read through the pointer.
        auto* frame = qobject_cast<QMdiSubWindow*>(c.window->frameWidget());
        ASSERT_TRUE(frame) << c.window->caption().toStdString();
        const Qt::WindowFlags flags = frame->windowFlags();
        const std::string name = c.window->caption().toStdString();
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << name;
        // The sub-window draws a close button only when it also has the system menu.
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox) << name;
        EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), c.closeBox) << name;
        // None of these windows can be resized, so none offers to minimise or maximise.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_EQ(iconShows(frame->windowIcon()), c.icon) << name;
    }
    // The close box unloads the window; a frame without one stays.
    for (QWidget* frame : {prog->drawWindow().frameWidget(), prog->toolboxWindow().frameWidget(), prog->zoomWindow().frameWidget()})
        frame->close();
    // All three frames were asked to close; only the zoom window, the one of them with closeBox
    // true above, may be gone.
    EXPECT_TRUE(prog->drawWindow.loaded());
    EXPECT_TRUE(prog->toolboxWindow.loaded());
    EXPECT_FALSE(prog->zoomWindow.loaded());
}

TEST_F(MainWindow, OffersItsIconInEveryDesktopSize) {
    const QList<QSize> sizes = prog->mainWindow().windowIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// The real binary, on a private X screen: its main window appears.
TEST(Binary, StartsAndShowsItsMainWindow) {
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    if (xvfbRun.isEmpty() || xwininfo.isEmpty()) GTEST_SKIP() << "xvfb-run or xwininfo missing";
    // Polls up to 50 times with 0.2 s between tries, so about 10 s when no window appears, well
    // inside the 30 s given to waitForFinished(). The quotes in the grep pattern match only a
    // window named exactly Kelvora, and both ways out kill the program first so that it does not
    // outlive the test.
    const QString script = QStringLiteral(
                               "'%1' & pid=$!; for i in $(seq 1 50); do "
                               "xwininfo -root -tree | grep -q '\"Kelvora\"' && { kill $pid; exit 0; }; sleep 0.2; done; "
                               "kill $pid; exit 1")
                               .arg(QStringLiteral(KELVORA_BINARY));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited platform choice such as offscreen would keep the binary off the X server, and
    // xwininfo would not list its window.
    env.remove("QT_QPA_PLATFORM");
    run.setProcessEnvironment(env);
    run.start(xvfbRun, privateScreenArguments() + QStringList{"sh", "-c", script});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}

}  // namespace kv::test
