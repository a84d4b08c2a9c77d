/*
 * Drives the pattern editor through its cells, its mode check boxes and the fill button, and reads
 * back both sides of a cell: its text, which holds a decimal colour or T, and the colour of its
 * box. Clicks go either through cellMouseUp or through the real widgets. The last test takes the
 * text parser alone, which decides what a pick accepts as a colour.
 */
#include <QTest>

#include "PatternFixture.h"

#include "app/ToolboxButtons.h"

namespace kv::test {

namespace {

// The click test turns these into the editor's three flags: Paint clears all of them, Frozen sets
// all of them, and the others set the one or two they name.
enum Mode { Paint, Transparent, Pick, TransparentAndPick, Frozen };

struct CellClick {
    const char* name;
    Mode mode;
    int button;
    QString before;     // cell 5's text before the click
    QString after;      // and after it
    Color box;          // cell 5's box after the click; Unchanged when it keeps its colour
    Color firstSwatch;  // the first swatch after the click
};

// Put in the box before each click, so finding it afterwards proves that the click did not write
// the box. It must differ from the colours a click can put there.
constexpr Color Unchanged = 0x123456;

const QString T = QStringLiteral("T");
const QString Red = QString::number(rgb(255, 0, 0));

}  // namespace

TEST_F(PatternEditorTest, StartsAllTransparentWithEveryModeOff) {
    for (int k = 0; k < PatternSize; ++k) {
        EXPECT_EQ(cell(k), T) << k;
        EXPECT_EQ(box(k), TransparentCellColor) << k;
    }
    // Index 144 lies past the pattern's cells; it can be read, but is empty rather than T.
    EXPECT_TRUE(cell(144).isEmpty());
    EXPECT_FALSE(editor().PatternTransparent || editor().PatternGetColor || editor().TransparentGetColor);
}

// The cells are the Toolbox's controls: a Toolbox loaded again starts them transparent, while the
// editor's modes, which are its own, stay as they were.
TEST_F(PatternEditorTest, AToolboxLoadedAgainStartsItsCellsTransparentAndKeepsTheModes) {
    cellMouseUp(5, LeftButton);
    // Turns the mode on after the cell is painted, as a transparent click would have left T.
    controls().transparentBox->click();
    ASSERT_EQ(cell(5), QString::number(First));
    prog->toolboxWindow.unload();
    // The Toolbox is used again after the unload, so this reads the newly loaded controls.
    EXPECT_EQ(box(5), TransparentCellColor);
    EXPECT_EQ(cell(5), T);
    EXPECT_TRUE(editor().PatternTransparent);
    // The new check box starts unticked although the mode is still on, so its value does not tell
    // the mode after a reload.
    EXPECT_EQ(controls().transparentBox->value(), 0);
}

TEST_F(PatternEditorTest, ACellClickFollowsTheButtonAndTheModes) {
    // A pick reads the cell into the first swatch and leaves the cell alone, whichever button is
    // used. Text that is no colour leaves the swatch at First; the padded text loses its white
    // space and leading zeros and gives 42. 16777216 is 2^24, one past the largest colour.
    const CellClick cases[] = {
        {"left paints the first colour", Paint, LeftButton, T, QString::number(First), First, First},
        {"right paints the second colour", Paint, RightButton, T, QString::number(Second), Second, First},
        {"middle paints nothing", Paint, MiddleButton, T, T, Unchanged, First},
        {"transparent left", Transparent, LeftButton, Red, T, TransparentCellColor, First},
        {"transparent right", Transparent, RightButton, Red, T, TransparentCellColor, First},
        {"transparent middle", Transparent, MiddleButton, Red, Red, Unchanged, First},
        {"pick with any button", Pick, MiddleButton, Red, Red, Unchanged, rgb(255, 0, 0)},
        {"pick from a transparent cell", Pick, LeftButton, T, T, Unchanged, First},
        {"pick from an empty cell", Pick, LeftButton, "", "", Unchanged, First},
        {"pick from text that is no colour", Pick, LeftButton, "12x", "12x", Unchanged, First},
        {"pick from a colour past 24 bits", Pick, LeftButton, "16777216", "16777216", Unchanged, First},
        {"pick from a padded colour", Pick, LeftButton, " \t0042 ", " \t0042 ", Unchanged, 42},
        {"transparent wins over pick", TransparentAndPick, LeftButton, Red, T, TransparentCellColor, First},
        {"frozen", Frozen, LeftButton, Red, Red, Unchanged, First},
    };
    for (const CellClick& c : cases) {
        SCOPED_TRACE(c.name);
        // The swatch, modes, text and box are all set anew, so no row depends on the one before
        // it.
        prog->toolColors().firstSwatch.setBackColor(First);
        editor().PatternTransparent = c.mode == Transparent || c.mode == TransparentAndPick || c.mode == Frozen;
        editor().PatternGetColor = c.mode == Pick || c.mode == TransparentAndPick || c.mode == Frozen;
        editor().TransparentGetColor = c.mode == Frozen;
        editor().PatternCells[5] = c.before;
        // Writing the cell's text directly does not go through a click, so the box gets its colour
        // separately.
        controls().cells[5].setBackColor(Unchanged);
        cellMouseUp(5, c.button);
        EXPECT_EQ(cell(5), c.after);
        EXPECT_EQ(prog->toolColors().firstSwatch.backColor(), c.firstSwatch);
        EXPECT_EQ(box(5), c.box);
    }
}

TEST_F(PatternEditorTest, BlackIsAColorNotTransparency) {
    // Black is the number 0, so code that takes 0 for an unset colour would fail here.
    prog->toolColors().firstSwatch.setBackColor(0);
    cellMouseUp(0, LeftButton);
    EXPECT_EQ(cell(0), "0");
    EXPECT_EQ(box(0), 0);
}

TEST_F(PatternEditorTest, TheToolboxControlsReachTheEditor) {
    // A right button released over a cell paints it in the second colour.
    QTest::mouseClick(controls().cellViews[17], Qt::RightButton);
    EXPECT_EQ(cell(17), QString::number(Second));
    EXPECT_EQ(box(17), Second);
    // Each check box flips its mode, and a second click flips it back.
    struct Box {
        CheckBox* control;
        // A pointer to the member lets one loop pair each check box with the flag it must flip.
        bool PatternEditor::*flag;
    };
    for (const Box& b : {Box{controls().transparentBox, &PatternEditor::PatternTransparent},
                         Box{controls().getColorBox, &PatternEditor::PatternGetColor},
                         Box{controls().transparentGetColorBox, &PatternEditor::TransparentGetColor}}) {
        b.control->click();
        EXPECT_TRUE(editor().*b.flag);
        EXPECT_EQ(b.control->value(), 1);
        b.control->click();
        EXPECT_FALSE(editor().*b.flag);
    }
    EXPECT_FALSE(controls().transparentBox->icon().isNull());
    EXPECT_EQ(controls().transparentBox->toolTip(), "Transparent");
    EXPECT_EQ(controls().getColorBox->toolTip(), "Get color");
}

TEST_F(PatternEditorTest, FillUsesTheSecondColorOrTransparency) {
    prog->toolColors().secondSwatch.setBackColor(0xFFFFFF);
    click(FillPattern);
    for (int k = 0; k < PatternSize; ++k) {
        EXPECT_EQ(cell(k), "16777215") << k;
        EXPECT_EQ(box(k), 0xFFFFFF) << k;
    }
    // The mode wins over the second swatch, which is still white during this fill.
    editor().PatternTransparent = true;
    click(FillPattern);
    for (int k = 0; k < PatternSize; ++k) {
        EXPECT_EQ(cell(k), T) << k;
        EXPECT_EQ(box(k), TransparentCellColor) << k;
    }
    // Neither of the two fills takes an undo snapshot.
    EXPECT_EQ(prog->history().UndoIndex, 0);
}

TEST(CellColor, TakesOnlyPlainDigitsWithinTwentyFourBits) {
    // An empty optional means refused. White space is dropped at the ends but not inside, and
    // leading zeros do not count against the limit. The last text is too large even for 64 bits,
    // so it must be refused rather than wrap round to a small number.
    const std::pair<QString, std::optional<Color>> cases[] = {
        {"0", 0},
        {"255", 255},
        {"16777215", 0xFFFFFF},
        {"000000000000000007", 7},
        {" 12\t", 12},
        {"16777216", {}},
        {"-1", {}},
        {"+5", {}},
        {"1.0", {}},
        {"1e3", {}},
        {"", {}},
        {"T", {}},
        {" ", {}},
        {"12 3", {}},
        {"\xD9\xA3", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(cellColor(text), color) << text.toStdString();
}

}  // namespace kv::test
