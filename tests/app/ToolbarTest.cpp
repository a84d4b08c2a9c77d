#include <functional>

#include "app/Form1.h"
#include "app/Form3.h"
#include "app/Form5.h"
#include "app/MDIForm1.h"
#include "app/UndoHistory.h"
#include "canvas/Form4.h"
#include "canvas/Form7.h"
#include "canvas/Form9.h"
#include "support/TestProgram.h"

namespace kv::test {

class ToolbarClicks : public ProgramTest {
   protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    void click(const QString& key) {
        prog->IgnoreNextCanvasMouse = false;
        prog->MDIForm1().Toolbar1->click(key);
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
    auto askedForFile = [](const char* filter) {
        return [filter](Program&, ScriptedDialogs& d) {
            return !d.fileRequests.empty() && d.fileRequests.back().filter == filter;
        };
    };
    const Case cases[] = {
        {"a", nothing, [](Program& p, ScriptedDialogs&) { return p.Form3.loaded() && p.Form3().isVisible(); }},
        {"b", nothing, askedForFile("Picture Files(*.bmp,*.gif,*.jpg)|*.jpg; *.gif; *.bmp;")},
        {"c", nothing, askedForFile("Jpeg Files(*.jpg)|*.jpg|BMP Files(*.BMP)|*.bmp")},
        {"d", nothing, [](Program& p, ScriptedDialogs&) { return p.Form5.loaded() && p.Form5().isVisible(); }},
        {"e", nothing,
         [](Program&, ScriptedDialogs& d) {
             return !d.messages.empty() && d.messages.back().prompt == "Are you sure you want to quit?";
         }},
        {"f", [](Program&, ScriptedDialogs&) { SaveUndoSnapshot(); },
         [](Program& p, ScriptedDialogs&) { return p.UndoIndex == 0 && p.UndoTop == 1; }},
        {"g",
         [](Program& p, ScriptedDialogs&) {
             SaveUndoSnapshot();
             p.MDIForm1().Toolbar1->click("f");
         },
         [](Program& p, ScriptedDialogs&) { return p.UndoIndex == 1; }},
        {"h", nothing, [](Program& p, ScriptedDialogs&) { return !p.Form9.loaded() && p.TextWindowHidden.isTrue(); }},
        {"i", nothing, [](Program& p, ScriptedDialogs&) { return !p.Form7.loaded() && p.OptionWindowHidden.isTrue(); }},
        {"j", nothing, [](Program& p, ScriptedDialogs&) { return !p.Form4.loaded() && p.ZoomWindowHidden.isTrue(); }},
        {"l", nothing, [](Program& p, ScriptedDialogs& d) { return d.clipboard == p.MasterTile().image(); }},
        {"m",
         [](Program&, ScriptedDialogs& d) {
             d.clipboard = QImage(7, 5, QImage::Format_RGB32);
             d.clipboard.fill(Qt::red);
         },
         [](Program& p, ScriptedDialogs&) { return p.MasterTile().pixel(3, 3) == rgb(255, 0, 0) && tilesAlike(p); }},
        {"n", nothing,
         [](Program& p, ScriptedDialogs& d) {
             return !d.messages.empty() &&
                    d.messages.back().prompt == "If you are ready to capture press the capture icon in the traybar" &&
                    d.messages.back().title == "Capture" && d.messages.back().style == MsgOkOnly &&
                    p.MDIForm1().isMinimized() && p.MDIForm1().ttt->TrayIconVisible();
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

TEST_F(ToolbarClicks, ViewPictureOnlySwallowsTheNextCanvasMouse) {
    const QImage before = prog->MasterTile().image();
    click("k");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(prog->MasterTile().image(), before);
}

TEST_F(ToolbarClicks, TogglesCloseThenBringTheWindowBackAsDesigned) {
    prog->Form9().Text1->setText("typed");
    click("h");
    EXPECT_FALSE(prog->Form9.loaded());
    EXPECT_TRUE(prog->TextWindowHidden.isTrue());
    click("h");
    ASSERT_TRUE(prog->Form9.loaded());
    EXPECT_TRUE(prog->Form9().isVisible());
    EXPECT_EQ(prog->Form9().Text1->text(), "ABC");
    EXPECT_TRUE(prog->TextWindowHidden == TriState::False);

    for (const char* key : {"i", "j"}) {
        click(key);
        click(key);
    }
    EXPECT_TRUE(prog->Form7.loaded() && prog->Form7().isVisible());
    EXPECT_TRUE(prog->Form4.loaded() && prog->Form4().isVisible());
    EXPECT_TRUE(prog->OptionWindowHidden == TriState::False);
    EXPECT_TRUE(prog->ZoomWindowHidden == TriState::False);
}

TEST_F(ToolbarClicks, AWindowClosedElsewhereNeedsTwoClicksToComeBack) {
    prog->Form4.unload();
    click("j");
    EXPECT_FALSE(prog->Form4.loaded());
    EXPECT_TRUE(prog->ZoomWindowHidden.isTrue());
    click("j");
    EXPECT_TRUE(prog->Form4.loaded());
}

TEST_F(ToolbarClicks, QuitEndsOnlyOnYes) {
    dialogs.msgBoxAnswers = {MsgNo, MsgYes};
    click("e");
    EXPECT_EQ(endCalls, 0);
    click("e");
    EXPECT_EQ(endCalls, 1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].style, MsgYesNo);
    EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
}

TEST_F(ToolbarClicks, UndoAndRedoCannotBeClickedWhileDisabled) {
    prog->MDIForm1().Toolbar1->click("f");
    prog->MDIForm1().Toolbar1->click("g");
    EXPECT_FALSE(prog->IgnoreNextCanvasMouse);
    EXPECT_EQ(prog->UndoIndex, 0);
    EXPECT_EQ(prog->UndoTop, 0);
}

}  // namespace kv::test
