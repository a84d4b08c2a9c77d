#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>

#include "app/AboutBox.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "canvas/ToolboxWindow.h"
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
    dialogs.msgBoxAnswers = {MsgNo, MsgYes};
    QCloseEvent no;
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

TEST_F(MainWindow, DrawAndToolboxHaveNoCloseBox) {
    startUp();
    for (QWidget* w : {static_cast<QWidget*>(&prog->drawWindow()), static_cast<QWidget*>(&prog->toolboxWindow())}) {
        QWidget* frame = w->parentWidget();
        ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(frame));
        EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
        frame->close();
    }
    EXPECT_TRUE(prog->drawWindow.loaded());
    EXPECT_TRUE(prog->toolboxWindow.loaded());
}

// The real binary, on a private X screen: its main window appears.
TEST(Binary, StartsAndShowsItsMainWindow) {
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    if (xvfbRun.isEmpty() || xwininfo.isEmpty()) GTEST_SKIP() << "xvfb-run or xwininfo missing";
    const QString script = QStringLiteral(
                               "'%1' & pid=$!; for i in $(seq 1 50); do "
                               "xwininfo -root -tree | grep -q '\"Kelvora\"' && { kill $pid; exit 0; }; sleep 0.2; done; "
                               "kill $pid; exit 1")
                               .arg(QStringLiteral(KELVORA_BINARY));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    run.setProcessEnvironment(env);
    run.start(xvfbRun, {"-a", "sh", "-c", script});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}

}  // namespace kv::test
