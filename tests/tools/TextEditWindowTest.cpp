#include <QLineEdit>
#include <QTest>

#include "CanvasFixture.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "tools/TextEditWindow.h"
#include "platform/widgets/Screen.h"

namespace kv::test {

class TextEditWindowTest : public CanvasTest {
protected:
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
    for (int i = 14; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sizes.list(i), entries[i].first);
        sizes.setListIndex(i);
        EXPECT_EQ(textBox().fontSize(), entries[i].second);
    }
}

TEST_F(TextEditWindowTest, TypedSizesChangeNothing) {
    window().sizeBox->setListIndex(4);
    ASSERT_EQ(textBox().fontSize(), 14);
    window().sizeBox->setListIndex(3);
    for (const char* typed : {"abc", "0", "2000", "14"}) {
        SCOPED_TRACE(typed);
        QLineEdit* edit = window().sizeBox->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        EXPECT_EQ(textBox().fontSize(), 12);
    }
    EXPECT_TRUE(reportedErrors.empty());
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
        auto flag = [&] { return (textBox().*c.flag)(); };
        ASSERT_FALSE(flag());
        QTest::mousePress(c.box, Qt::LeftButton);
        EXPECT_TRUE(flag());
        EXPECT_EQ(c.box->value(), 0);
        QTest::mouseRelease(c.box, Qt::LeftButton);
        EXPECT_EQ(c.box->value(), 1);
        QTest::mouseClick(c.box, Qt::LeftButton);
        EXPECT_FALSE(flag());
        EXPECT_EQ(c.box->value(), 0);
        // Released outside the box.
        QTest::mousePress(c.box, Qt::LeftButton);
        QTest::mouseRelease(c.box, Qt::LeftButton, {}, QPoint(-20, -20));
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

TEST_F(TextEditWindowTest, TheNameBoxListsTheMachinesFontsAndSetsTheNameAsItIsTypedOrPicked) {
    ComboBox& names = *window().nameBox;
    const int fonts = std::min(Screen::FontCount(), 1000);
    ASSERT_EQ(names.listCount(), fonts);
    for (int i = 0; i < fonts; ++i) EXPECT_EQ(names.list(i), Screen::Fonts(i));
    EXPECT_EQ(names.text(), textBox().fontName());

    std::vector<QString> seen;
    names.Change = [&] {
        window().nameChange();
        seen.push_back(textBox().fontName());
    };
    names.lineEdit()->clear();
    seen.clear();
    QTest::keyClicks(names.lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(seen, (std::vector<QString>{"a", "ab", "abc"}));
    if (fonts > 0) {
        names.setListIndex(fonts - 1);
        EXPECT_EQ(textBox().fontName(), Screen::Fonts(fonts - 1));
    }
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(TextEditWindowTest, ReopeningBringsBackTheDesignValues) {
    const QFont design = textBox().font();
    textBox().setText("changed");
    window().sizeBox->setListIndex(0);
    QTest::mouseClick(window().boldBox, Qt::LeftButton);
    window().nameBox->setText("Nothing Like It");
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
    EXPECT_TRUE(textBox().isEnabled());
    QTest::qWait(60);
    EXPECT_FALSE(textBox().isEnabled());
    EXPECT_FALSE(toolButtons().lockTimer->enabled());
}

}  // namespace kv::test
