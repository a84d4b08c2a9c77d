/*
 * Drives the text tool through its two steps: a first press on a tile places a label that follows
 * the pointer, and a second press, or a left click on the label itself, prints the text into the
 * master tile. ShapeStepOrCellIndex is 1 while a text is pending and 0 once it is printed. The
 * tests change the text window's font or the master tile between steps, then compare images of the
 * master from before and after. Coordinates are twips, 15 to the pixel.
 */
#include <QTest>

#include "CanvasFixture.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxButtons.h"
#include "tools/TextEditWindow.h"

namespace kv::test {

namespace {

constexpr Color Green = rgb(0, 160, 0);

// The pixel rectangle whose pixels differ between two images; null when none does.
QRect changedPixels(const QImage& before, const QImage& after) {
    // Each differing pixel joins as a 1x1 rectangle, so the result is the bounding box:
    // differences at (3, 4) and (6, 5) give x 3, y 4, 4 wide and 2 high. The scan uses the size of
    // after, so before must be at least as large.
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

bool imageHolds(const QImage& image, Color c) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == toQRgb(c)) return true;
    return false;
}

}  // namespace

class TextTool : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        colors().firstSwatch.setBackColor(Blue);
        clickToolbox(Text);
    }
    TextBox& textBox() { return *prog->textEditWindow().textBox; }
    Label& label() { return *draw().textLabel; }
    // The text's box in pixels when printed at (x, y) twips in the master tile's font.
    QRect textBoxAt(double x, double y) {
        // The size depends on the master's current font, which the commit changes, so call this
        // after the text is printed.
        return QRect(QPoint(master().toPixel(x), master().toPixel(y)),
                     QSize(master().toPixel(master().textWidth("ABC")), master().toPixel(master().textHeight("ABC"))));
    }
};

TEST_F(TextTool, APressOnAnOuterTilePlacesTheLabelItFollowsThePointerAndASecondPressPrints) {
    textBox().setFontBold(true);
    const QImage blank = master().image();
    move(3, 0, 300, 300);
    press(3, LeftButton, 300, 300);
    EXPECT_FALSE(label().isHidden());
    EXPECT_EQ(label().caption(), "ABC");
    EXPECT_EQ(label().foreColor(), Blue);
    EXPECT_EQ(label().geometry.left(), 300);
    EXPECT_EQ(label().geometry.top(), 300);
    EXPECT_TRUE(label().font().bold());
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    EXPECT_EQ(master().image(), blank);

    prog->ZoomWindowHidden = TriState::True;
    // Set after the placement, so the move must read the text box's font again for the label to be
    // underlined.
    textBox().setFontUnderline(true);
    move(7, 0, 600, 450);
    EXPECT_EQ(label().geometry.left(), 600);
    EXPECT_EQ(label().geometry.top(), 450);
    EXPECT_TRUE(label().font().underline());
    EXPECT_TRUE(prog->ZoomWindowHidden == TriState::False);

    press(2, LeftButton, 600, 450);
    EXPECT_TRUE(label().isHidden());
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
    EXPECT_TRUE(master().fontBold());
    EXPECT_TRUE(master().fontUnderline());
    EXPECT_EQ(master().foreColor(), Blue);
    const QRect changed = changedPixels(blank, master().image());
    EXPECT_FALSE(changed.isNull());
    EXPECT_TRUE(textBoxAt(600, 450).contains(changed)) << changed.x() << "," << changed.y() << " "
                                                        << changed.width() << "x" << changed.height();
    EXPECT_TRUE(imageHolds(master().image(), Blue));
    EXPECT_TRUE(tilesAlike(*prog));

    // Two snapshots stand behind the text: the first Undo takes it away, the second shows no change.
    EXPECT_EQ(prog->history().UndoIndex, 2);
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(master().image(), blank);
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(master().image(), blank);
}

TEST_F(TextTool, ALeftClickOnTheLabelPrintsThereWithOneSnapshotBehindIt) {
    const QImage blank = master().image();
    press(0, LeftButton, 300, 300);
    // The click lands 2 pixels inside the label, yet the box expected below starts at the label's
    // own corner.
    QTest::mouseClick(&label(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(label().isHidden());
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
    EXPECT_TRUE(toolButtons().lockTimer->enabled());
    const QRect changed = changedPixels(blank, master().image());
    EXPECT_FALSE(changed.isNull());
    EXPECT_TRUE(textBoxAt(300, 300).contains(changed));
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(prog->history().UndoIndex, 1);
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(master().image(), blank);
}

TEST_F(TextTool, ARightOrMiddleClickOnTheLabelDoesNothing) {
    press(0, LeftButton, 300, 300);
    const QImage placed = master().image();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(&label(), button, {}, QPoint(2, 2));
        EXPECT_FALSE(label().isHidden());
        EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
        EXPECT_EQ(master().image(), placed);
        // The index is already 1 from the placement, so a rise would mean that the click saved a
        // snapshot.
        EXPECT_EQ(prog->history().UndoIndex, 1);
    }
}

TEST_F(TextTool, MovingInsideTheLabelMakesItJumpUnderThePointer) {
    press(0, LeftButton, 300, 300);
    QTest::mouseMove(&label(), QPoint(4, 6));
    // The pointer's place inside the label counts from its corner: 4 pixels right and 6 down give
    // 300 + 60 = 360 and 300 + 90 = 390 twips.
    EXPECT_EQ(label().geometry.left(), 300 + 4 * 15);
    EXPECT_EQ(label().geometry.top(), 300 + 6 * 15);
}

TEST_F(TextTool, ARightCommitPrintsInTheTextBoxsBackgroundColor) {
    // Without the green ground, a tile already in the text box's background color would pass the
    // search below with nothing printed.
    master().line(0, 0, 1837, 1837, Green, LineFilledBox);
    PropagateTile(prog->drawWindow(), 0);
    press(0, LeftButton, 300, 300);
    EXPECT_EQ(label().foreColor(), Blue);
    press(0, RightButton, 300, 300);
    EXPECT_EQ(master().foreColor(), textBox().backColor());
    EXPECT_TRUE(imageHolds(master().image(), textBox().backColor()));
    EXPECT_FALSE(imageHolds(master().image(), Blue));
}

TEST_F(TextTool, ARightPlacementSizesTheLabelInTheMasterTilesPreviousFontAndALeftOneKeepsIt) {
    master().setFontSize(30);
    const double width = master().textWidth("ABC"), height = master().textHeight("ABC");
    press(0, RightButton, 300, 300);
    // The label's size is rounded to whole pixels: a width of 1000 twips is 66.67 pixels, which
    // gives 67 pixels or 1005 twips.
    EXPECT_DOUBLE_EQ(label().geometry.width(), std::round(width / 15) * 15);
    EXPECT_DOUBLE_EQ(label().geometry.height(), std::round(height / 15) * 15);
    // Esc (27) drops the pending text, so that the next press places a label instead of printing
    // one.
    draw().tileKeyDown(0, 27, 0);
    press(0, LeftButton, 600, 600);
    EXPECT_DOUBLE_EQ(label().geometry.width(), std::round(width / 15) * 15);
}

TEST_F(TextTool, AMiddlePressWhileATextIsPendingLeavesItPending) {
    press(0, LeftButton, 300, 300);
    // The tick is called by hand to apply the lock at once; the last two checks show that the
    // middle press does not lift it.
    toolButtons().lockTimerTick();
    const QImage placed = master().image();
    press(0, MiddleButton, 600, 600);
    EXPECT_FALSE(label().isHidden());
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    EXPECT_EQ(master().image(), placed);
    EXPECT_FALSE(toolbox().buttons[Text]->isEnabled());
    EXPECT_FALSE(textBox().isEnabled());
}

TEST_F(TextTool, WithTextEditClosedTheToolReadsItsDesignValuesAndLeavesItHidden) {
    // Neither value is the design's, so a leftover from the closed window would show in the label.
    textBox().setText("XYZ");
    textBox().setFontBold(true);
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleTextWindow);
    ASSERT_FALSE(prog->textEditWindow.loaded());
    move(0, 0, 300, 300);  // the toolbar's click leaves the next tile event to be ignored
    press(0, LeftButton, 300, 300);
    EXPECT_EQ(label().caption(), "ABC");
    EXPECT_FALSE(label().font().bold());
    // Closed again while the text waits: the commit loads it hidden once more.
    prog->textEditWindow.unload();
    press(0, LeftButton, 300, 300);
    EXPECT_FALSE(master().fontBold());
    // The commit needs the window's values and so loads it, but the window has to stay closed for
    // the user: it is not shown, and the hidden flag is still true.
    ASSERT_TRUE(prog->textEditWindow.loaded());
    EXPECT_FALSE(prog->textEditWindow.ifLoaded()->isShown());
    EXPECT_TRUE(prog->TextWindowHidden.isTrue());
}

}  // namespace kv::test
