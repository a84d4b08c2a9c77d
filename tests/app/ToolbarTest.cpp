/*
 * Clicks the toolbar's buttons by key and checks the effect of each command on the program. The
 * fixture starts the program, and its click() also checks that the click set
 * IgnoreNextCanvasMouse. Questions, file choices and the clipboard go through the scripted
 * dialogs, which record what was asked and hand back prepared answers. The other tests follow
 * commands over several clicks: windows that close and return, quitting, and buttons that are
 * disabled.
 */
#include <functional>

#include "app/AboutBox.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/TiledView.h"
#include "app/UndoHistory.h"
#include "tools/OptionsWindow.h"
#include "tools/TextEditWindow.h"
#include "tools/ZoomWindow.h"
#include "support/TestProgram.h"
#include "app/ToolbarKeys.h"

namespace kv::test {

class ToolbarClicks : public ProgramTest {
   protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    // The flag is cleared first, so that one left set by an earlier click cannot pass for the work
    // of this one. A button that is disabled must not be clicked through here, as the check would
    // fail.
    void click(const QString& key) {
        prog->IgnoreNextCanvasMouse = false;
        prog->mainWindow().toolbar->click(key);
        EXPECT_TRUE(prog->IgnoreNextCanvasMouse) << key.toStdString();
    }
};

TEST_F(ToolbarClicks, EachKeyRunsItsCommand) {
    struct Case {
        const char* key;
        std::function<void(Program&, ScriptedDialogs&)> before;
        std::function<bool(Program&, ScriptedDialogs&)> ran;
    };
    auto nothing = [](Program&, ScriptedDialogs&) {};
    // Makes a check for one filter text. The pointer is kept by value and is given string
    // literals, which outlive the returned function.
    auto askedForFile = [](const char* filter) {
        return [filter](Program&, ScriptedDialogs& d) {
            return !d.fileRequests.empty() && d.fileRequests.back().filter == filter;
        };
    };
    // In each entry, before prepares a fresh program, the key is clicked, and ran tells whether
    // the command took effect. Undo, redo and paste need such preparation; the others start from
    // the program as it comes up.
    const Case cases[] = {
        {"a", nothing, [](Program& p, ScriptedDialogs&) { return p.newTileDialog.loaded() && p.newTileDialog().isVisible(); }},
        {"b", nothing, askedForFile("Picture Files(*.bmp,*.gif,*.jpg)|*.jpg; *.gif; *.bmp;")},
        {"c", nothing, askedForFile("Jpeg Files(*.jpg)|*.jpg|BMP Files(*.BMP)|*.bmp")},
        {"d", nothing, [](Program& p, ScriptedDialogs&) { return p.aboutBox.loaded() && p.aboutBox().isVisible(); }},
        {"e", nothing,
         [](Program&, ScriptedDialogs& d) {
             return !d.messages.empty() && d.messages.back().prompt == "Are you sure you want to quit?";
         }},
        {"f", [](Program& p, ScriptedDialogs&) { p.history().SaveUndoSnapshot(); },
         [](Program& p, ScriptedDialogs&) { return p.history().UndoIndex == 0 && p.history().UndoTop == 1; }},
        {"g",
         [](Program& p, ScriptedDialogs&) {
             // Redo needs something undone. The snapshot takes UndoIndex to 1 and the undo takes
             // it back to 0, so finding 1 afterwards is the redo's doing.
             p.history().SaveUndoSnapshot();
             p.mainWindow().toolbar->click(ToolbarKey::Undo);
         },
         [](Program& p, ScriptedDialogs&) { return p.history().UndoIndex == 1; }},
        {"h", nothing, [](Program& p, ScriptedDialogs&) { return !p.textEditWindow.loaded() && p.TextWindowHidden.isTrue(); }},
        {"i", nothing, [](Program& p, ScriptedDialogs&) { return !p.optionsWindow.loaded() && p.OptionWindowHidden.isTrue(); }},
        {"j", nothing, [](Program& p, ScriptedDialogs&) { return !p.zoomWindow.loaded() && p.ZoomWindowHidden.isTrue(); }},
        {"k", nothing, [](Program& p, ScriptedDialogs&) { return p.tiledView.loaded() && p.tiledView().isVisible(); }},
        {"l", nothing, [](Program& p, ScriptedDialogs& d) { return d.clipboard == p.MasterTile().image(); }},
        {"m",
         [](Program&, ScriptedDialogs& d) {
             // The tile starts white, so red at (3, 3), which lies within the 7 by 5 picture, can
             // only come from the paste. tilesAlike() checks that the paste reached the other
             // tiles too.
             d.clipboard = QImage(7, 5, QImage::Format_RGB32);
             d.clipboard.fill(Qt::red);
         },
         [](Program& p, ScriptedDialogs&) { return p.MasterTile().pixel(3, 3) == rgb(255, 0, 0) && tilesAlike(p); }},
        {"n", nothing,
         [](Program& p, ScriptedDialogs& d) {
             return !d.messages.empty() &&
                    d.messages.back().prompt == "If you are ready to capture press the capture icon in the traybar" &&
                    d.messages.back().title == "Capture" && d.messages.back().style == MsgOkOnly &&
                    p.mainWindow().isMinimized() && p.mainWindow().trayIcon->TrayIconVisible();
         }},
    };
    for (const Case& c : cases) {
        // A fresh program for each key.
        TearDown();
        SetUp();
        c.before(*prog, dialogs);
        click(c.key);
        EXPECT_TRUE(c.ran(*prog, dialogs)) << c.key;
    }
}

TEST_F(ToolbarClicks, TogglesCloseThenBringTheWindowBackAsDesigned) {
    // Closing unloads the window, so this text is lost. The second click makes a new window, which
    // starts with "ABC" again.
    prog->textEditWindow().textBox->setText("typed");
    click(ToolbarKey::ToggleTextWindow);
    EXPECT_FALSE(prog->textEditWindow.loaded());
    EXPECT_TRUE(prog->TextWindowHidden.isTrue());
    click(ToolbarKey::ToggleTextWindow);
    ASSERT_TRUE(prog->textEditWindow.loaded());
    EXPECT_TRUE(prog->textEditWindow().isVisible());
    EXPECT_EQ(prog->textEditWindow().textBox->text(), "ABC");
    // Compared with False itself, because !isTrue() would also accept any third state.
    EXPECT_TRUE(prog->TextWindowHidden == TriState::False);

    // The first click closes the window and the second brings it back.
    for (const QString& key : {ToolbarKey::ToggleOptionsWindow, ToolbarKey::ToggleZoomWindow}) {
        click(key);
        click(key);
    }
    EXPECT_TRUE(prog->optionsWindow.loaded() && prog->optionsWindow().isVisible());
    EXPECT_TRUE(prog->zoomWindow.loaded() && prog->zoomWindow().isVisible());
    EXPECT_TRUE(prog->OptionWindowHidden == TriState::False);
    EXPECT_TRUE(prog->ZoomWindowHidden == TriState::False);
}

TEST_F(ToolbarClicks, AWindowClosedElsewhereNeedsTwoClicksToComeBack) {
    // Closes the window without going through the toolbar, so ZoomWindowHidden is not set. The
    // button goes by that flag and not by the window: the first click only sets it, and the second
    // opens the window.
    prog->zoomWindow.unload();
    click(ToolbarKey::ToggleZoomWindow);
    EXPECT_FALSE(prog->zoomWindow.loaded());
    EXPECT_TRUE(prog->ZoomWindowHidden.isTrue());
    click(ToolbarKey::ToggleZoomWindow);
    EXPECT_TRUE(prog->zoomWindow.loaded());
}

TEST_F(ToolbarClicks, QuitEndsOnlyOnYes) {
    // The answers are used in order, one for each question: the first click is refused and the
    // second accepted.
    dialogs.msgBoxAnswers = {MsgNo, MsgYes};
    click(ToolbarKey::Quit);
    // The fixture counts the calls that would end the program, so the test can go on after a Yes.
    EXPECT_EQ(endCalls, 0);
    click(ToolbarKey::Quit);
    EXPECT_EQ(endCalls, 1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].style, MsgYesNo);
    EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
}

TEST_F(ToolbarClicks, UndoAndRedoCannotBeClickedWhileDisabled) {
    // Goes to the toolbar directly, because the fixture's click() expects the flag to be set,
    // while here it must stay clear.
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    prog->mainWindow().toolbar->click(ToolbarKey::Redo);
    EXPECT_FALSE(prog->IgnoreNextCanvasMouse);
    EXPECT_EQ(prog->history().UndoIndex, 0);
    EXPECT_EQ(prog->history().UndoTop, 0);
}

}  // namespace kv::test
