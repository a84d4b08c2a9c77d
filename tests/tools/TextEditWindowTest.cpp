/*
 * Works the text window's controls as a user would, with keys, clicks and focus events, and checks
 * what they do to the font of its sample text box. The size list, the style boxes and the name box
 * each have their own moment of acting: on a pick, on the mouse press, and on each change of the
 * text. The last tests close and reopen the window through the toolbar, to see that its design
 * values return and that a pending tool lock still reaches the new text box.
 */
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "CanvasFixture.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "tools/TextEditWindow.h"
#include "platform/widgets/Screen.h"

namespace kv::test {

class TextEditWindowTest : public CanvasTest {
protected:
    // Asks the program anew at each call, so a test that reopens the window does not go on using
    // controls from before.
    TextEditWindow& window() { return prog->textEditWindow(); }
    TextBox& textBox() { return *window().textBox; }
};

TEST_F(TextEditWindowTest, EachSizeEntrySetsItsSize) {
    const std::pair<const char*, double> entries[] = {
        {"8", 8},   {"9 ", 9},  {"10", 10}, {"12", 12}, {"14", 14}, {"16", 16}, {"18", 18}, {"20", 20},
        {"22", 22}, {"24", 24}, {"26", 26}, {"28", 28}, {"36", 36}, {"48", 48}, {"72", 72},
    };
    ComboBox& sizes = *window().sizeBox;
    ASSERT_EQ(sizes.listCount(), 15);
    EXPECT_EQ(sizes.text(), "10");
    // The index pairs list and table: 14 is "72" and sets 72, while 1 is "9 ", whose trailing
    // space must survive in the list and still give 9.
    for (int i = 14; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sizes.list(i), entries[i].first);
        sizes.setListIndex(i);
        EXPECT_EQ(textBox().fontSize(), entries[i].second);
    }
}

// Typing ends with Enter or with the focus leaving; neither takes a typed text from the list, even
// where it matches an entry.
TEST_F(TextEditWindowTest, TypedSizesChangeNothing) {
    ComboBox& sizes = *window().sizeBox;
    // Picking 14 and then 12 shows that the list does set the size, so the 12 expected below is a
    // picked value and not one left from the start.
    sizes.setListIndex(4);
    ASSERT_EQ(textBox().fontSize(), 14);
    sizes.setListIndex(3);
    const std::function<void()> endings[] = {
        [&] { QTest::keyClick(&sizes, Qt::Key_Return); },
        [&] { QTest::keyClick(&sizes, Qt::Key_Enter); },
        [&] {
            // Sent straight to the box, the event needs neither a real change of focus nor an
            // active window. sendEvent handles it before returning, so it may live on the stack.
            QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&sizes, &leaving);
        },
    };
    // The first three match no entry; "14" and "9 " do, and must be ignored just the same.
    for (const char* typed : {"abc", "0", "2000", "14", "9 "}) {
        for (std::size_t ending = 0; ending < std::size(endings); ++ending) {
            SCOPED_TRACE(std::string(typed) + ", ending " + std::to_string(ending));
            sizes.lineEdit()->clear();
            QTest::keyClicks(sizes.lineEdit(), QString::fromLatin1(typed));
            // Checked before and after the ending, so a failure tells whether the typing or its
            // end changed the size.
            EXPECT_EQ(textBox().fontSize(), 12);
            endings[ending]();
            EXPECT_EQ(textBox().fontSize(), 12);
        }
    }
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(TextEditWindowTest, TheMouseAndTheArrowKeysPickASize) {
    ComboBox& sizes = *window().sizeBox;
    sizes.setListIndex(3);
    // The keys step through the list from index 3: down to 14, then up twice past 12 to 10.
    QTest::keyClick(&sizes, Qt::Key_Down);
    EXPECT_EQ(textBox().fontSize(), 14);
    QTest::keyClick(&sizes, Qt::Key_Up);
    QTest::keyClick(&sizes, Qt::Key_Up);
    EXPECT_EQ(textBox().fontSize(), 10);
    sizes.showPopup();
    QAbstractItemView& list = *sizes.view();
    // The popup must be on screen before the click, which is aimed at the place its row 6, the
    // entry "18", has there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(6, 0)).center());
    EXPECT_EQ(textBox().fontSize(), 18);
}

// Each box acts on the press, before its own toggle: a press released elsewhere changes the font
// and not the box, a toggle from the keyboard the box and not the font.
TEST_F(TextEditWindowTest, TheStyleBoxesActOnThePress) {
    struct Case {
        CheckBox* box;
        bool (TextBox::*flag)() const;
    };
    const Case cases[] = {
        {window().boldBox, &TextBox::fontBold},
        {window().italicBox, &TextBox::fontItalic},
        {window().underlineBox, &TextBox::fontUnderline},
    };
    for (const Case& c : cases) {
        // Reads the flag afresh at each call through the case's member pointer.
        auto flag = [&] { return (textBox().*c.flag)(); };
        ASSERT_FALSE(flag());
        QTest::mousePress(c.box, Qt::LeftButton);
        EXPECT_TRUE(flag());
        // The button is still down: the font has changed already, but the box takes its new value
        // at the release.
        EXPECT_EQ(c.box->value(), 0);
        QTest::mouseRelease(c.box, Qt::LeftButton);
        EXPECT_EQ(c.box->value(), 1);
        QTest::mouseClick(c.box, Qt::LeftButton);
        EXPECT_FALSE(flag());
        EXPECT_EQ(c.box->value(), 0);
        // Released outside the box.
        QTest::mousePress(c.box, Qt::LeftButton);
        QTest::mouseRelease(c.box, Qt::LeftButton, {}, QPoint(-20, -20));
        // From here the two differ: the press set the font, but the release outside left the box
        // unchecked. The space key then checks the box without touching the font, so both are on.
        EXPECT_TRUE(flag());
        EXPECT_EQ(c.box->value(), 0);
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_Space);
        EXPECT_EQ(c.box->value(), 1);
        EXPECT_TRUE(flag());
        // The next press brings them into step again.
        QTest::mouseClick(c.box, Qt::LeftButton);
        EXPECT_FALSE(flag());
        EXPECT_EQ(c.box->value(), 0);
    }
}

// Unchecked, a box's letter stands on the plain button face; checked, the picture behind the letter
// turns far darker, so each state is plain at a glance.
TEST_F(TextEditWindowTest, TheStyleBoxesShowTheirStatePlainly) {
    const auto lightness = [](const QImage& shown, const QRect& area) {
        long sum = 0;
        // QRect's bottom() and right() are the last row and column inside it, so the loops include
        // them and cover exactly width times height pixels.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) sum += qGray(shown.pixel(x, y));
        return double(sum) / (area.width() * area.height());
    };
    for (CheckBox* box : {window().boldBox, window().italicBox, window().underlineBox}) {
        // The middle 16 by 16 pixels of the box, where its picture stands.
        const QRect picture(box->width() / 2 - 8, box->height() / 2 - 8, 16, 16);
        const QImage off = box->grab().toImage();
        box->setValue(1);
        const QImage on = box->grab().toImage();
        box->setValue(0);
        // The picture's corner is the face beside it.
        EXPECT_EQ(off.pixel(picture.left(), picture.top()), off.pixel(picture.left() - 3, picture.top()));
        // Grey values run from 0 to 255, so the checked picture must be darker by well over a
        // third of the scale on average. The box's left edge in the message tells which one
        // failed.
        EXPECT_GT(lightness(off, picture) - lightness(on, picture), 100) << box->geometry.left();
    }
}

TEST_F(TextEditWindowTest, TheNameBoxListsTheMachinesFontsAndSetsTheNameAsItIsTypedOrPicked) {
    ComboBox& names = *window().nameBox;
    // The list stops at 1000 names, however many fonts the machine has.
    const int fonts = std::min(Screen::FontCount(), 1000);
    ASSERT_EQ(names.listCount(), fonts);
    for (int i = 0; i < fonts; ++i) EXPECT_EQ(names.list(i), Screen::Fonts(i));
    EXPECT_EQ(names.text(), textBox().fontName());

    std::vector<QString> seen;
    // This takes the place of the box's own handler, so it must call nameChange itself, and before
    // the name is recorded; otherwise typing would no longer reach the font.
    names.Change = [&] {
        window().nameChange();
        seen.push_back(textBox().fontName());
    };
    names.lineEdit()->clear();
    // Emptying the box may raise a change too; what it recorded is dropped, so that one entry for
    // each key remains.
    seen.clear();
    QTest::keyClicks(names.lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(seen, (std::vector<QString>{"a", "ab", "abc"}));
    // On a machine without fonts there is no last entry to pick.
    if (fonts > 0) {
        names.setListIndex(fonts - 1);
        EXPECT_EQ(textBox().fontName(), Screen::Fonts(fonts - 1));
    }
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(TextEditWindowTest, ReopeningBringsBackTheDesignValues) {
    // A copy taken before the changes. Comparing whole fonts later covers name, size and style
    // together.
    const QFont design = textBox().font();
    textBox().setText("changed");
    window().sizeBox->setListIndex(0);
    QTest::mouseClick(window().boldBox, Qt::LeftButton);
    window().nameBox->setText("Nothing Like It");
    // The first click closes the window, the second opens it again.
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleTextWindow);
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleTextWindow);
    EXPECT_TRUE(window().isShown());
    EXPECT_EQ(textBox().text(), "ABC");
    EXPECT_EQ(textBox().font(), design);
    EXPECT_GT(textBox().fontSize(), 0);
    EXPECT_EQ(window().sizeBox->text(), "10");
    EXPECT_EQ(window().nameBox->text(), design.family());
    for (CheckBox* box : {window().boldBox, window().italicBox, window().underlineBox}) EXPECT_EQ(box->value(), 0);
}

TEST_F(TextEditWindowTest, AReloadedTextBoxTakesThePendingLockAtTheNextTick) {
    prog->CurrentTool = ToolText;
    press(0, LeftButton, 300, 300);
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleTextWindow);
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleTextWindow);
    // No events were waited for since the press, so the lock is still pending and the new text box
    // starts out enabled. The wait below lets the timer tick, which disables the box and stops the
    // timer.
    EXPECT_TRUE(textBox().isEnabled());
    QTest::qWait(60);
    EXPECT_FALSE(textBox().isEnabled());
    EXPECT_FALSE(toolButtons().lockTimer->enabled());
}

}  // namespace kv::test
