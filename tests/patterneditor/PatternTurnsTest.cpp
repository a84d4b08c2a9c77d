/*
 * Clicks the pattern editor's turn, mirror and tint buttons and checks the 12 x 12 cells twice: as
 * text through cell and as the colour of their boxes through box. The turns are driven by a table
 * that gives, for every new cell, the old cell it must take, so one loop covers all 144 cells of a
 * button. Each case loads its pattern anew with setCells, because the clicks of the case before
 * have changed the cells.
 */
#include "PatternFixture.h"

namespace kv::test {

namespace {

struct TurnCase {
    int button;
    std::function<int(int r, int c)> source;  // the old cell that new cell (r, c) takes
};

// Cells are numbered row by row as 12 * r + c, from 0 to 143. For button 96 the new cell (0, 0)
// takes 12 * 0 + 11 - 0 = 11, the old top right corner, and the new cell (0, 11) takes 12 * 11 +
// 11 - 0 = 143, the old bottom right one. Both half turns share a formula, since either way round
// ends in the same place.
const TurnCase turnCases[] = {
    {96, [](int r, int c) { return 12 * c + 11 - r; }},      // "Rotate left 90°"
    {97, [](int r, int c) { return 12 * (11 - c) + r; }},    // "Rotate right 90°"
    {101, [](int r, int c) { return 143 - (12 * r + c); }},  // "Rotate left 180°"
    {100, [](int r, int c) { return 143 - (12 * r + c); }},  // "Rotate right 180°"
    {99, [](int r, int c) { return 12 * (11 - r) + c; }},    // "Mirror V"
    {98, [](int r, int c) { return 12 * r + 11 - c; }},      // "Mirror H"
};

}  // namespace

TEST_F(PatternEditorTest, EachTurnMovesEveryCellByItsRule) {
    for (const TurnCase& t : turnCases) {
        SCOPED_TRACE(t.button);
        setCells(numberedPattern());
        click(t.button);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c) {
                EXPECT_EQ(cell(12 * r + c), numberedPattern()[t.source(r, c)]);
                EXPECT_EQ(box(12 * r + c), 1000 + t.source(r, c));
            }
    }
    // The corners of a lone cell, as a user sees them.
    PatternTexts one = allCells("T");
    one[11] = "255";
    setCells(one);
    click(96);
    EXPECT_EQ(cell(0), "255");
    EXPECT_EQ(box(0), 255);
    EXPECT_EQ(box(11), TransparentCellColor);
    EXPECT_EQ(prog->history().UndoIndex, 0);
}

TEST_F(PatternEditorTest, TurnsComeBackToWhereTheyStarted) {
    const std::vector<std::vector<int>> roundTrips{{96, 96, 96, 96}, {97, 97, 97, 97}, {96, 97}, {101, 101},
                                                   {100, 101},       {99, 99},         {98, 98}};
    for (const auto& clicks : roundTrips) {
        setCells(numberedPattern());
        for (int button : clicks) click(button);
        EXPECT_EQ(cells(), numberedPattern()) << clicks.front() << " x" << clicks.size();
    }
}

TEST_F(PatternEditorTest, TextThatIsNoColorMovesButItsNewBoxKeepsItsColor) {
    PatternTexts pattern = allCells("T");
    pattern[0] = "bad";
    pattern[1] = "";
    setCells(pattern);
    // These colours go on the two target boxes after the pattern is loaded and before the click,
    // so finding them again shows that the turn moved the text but did not repaint the box.
    toolbox().patternCells[11].setBackColor(0x00FF00);
    toolbox().patternCells[10].setBackColor(0x0000FF);
    click(98);  // "Mirror H": cell 0 to 11, cell 1 to 10
    EXPECT_EQ(cell(11), "bad");
    EXPECT_EQ(cell(10), "");
    EXPECT_EQ(box(11), 0x00FF00);
    EXPECT_EQ(box(10), 0x0000FF);
    EXPECT_EQ(box(0), TransparentCellColor);
}

TEST_F(PatternEditorTest, EachTintShadesTheColoredCellsOnly) {
    struct TintCase {
        int button;
        Color (*tint)(int a);
    };
    const TintCase tints[] = {
        {74, [](int a) { return rgb(0, 0, a); }}, {76, [](int a) { return rgb(a, 0, 0); }},
        {75, [](int a) { return rgb(0, a, 0); }}, {77, [](int a) { return rgb(a, a, 0); }},
        {79, [](int a) { return rgb(a, a, a); }}, {78, [](int a) { return rgb(a, 0, a); }},
    };
    // Grey levels: white 255, (1, 0, 0) rounds down to 0, (1, 1, 0) up to 1, (10, 20, 60) is 30.
    const std::pair<Color, int> colors[] = {
        {0xFFFFFF, 255}, {rgb(1, 0, 0), 0}, {rgb(1, 1, 0), 1}, {rgb(10, 20, 60), 30}};
    PatternTexts pattern = allCells("T");
    for (int i = 0; i < 4; ++i) pattern[i] = QString::number(colors[i].first);
    pattern[4] = "";
    pattern[5] = "-5";
    pattern[6] = "x1";
    for (const TintCase& t : tints) {
        SCOPED_TRACE(t.button);
        setCells(pattern);
        // Cells 4 to 6 hold an empty, a negative and a malformed text. Their boxes get a colour
        // that no tint here produces, so any repainting would show.
        for (int k = 4; k < 7; ++k) toolbox().patternCells[k].setBackColor(0x010203);
        click(t.button);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(cell(i), QString::number(t.tint(colors[i].second))) << i;
            EXPECT_EQ(box(i), t.tint(colors[i].second)) << i;
        }
        for (int k = 4; k < 7; ++k) {
            EXPECT_EQ(cell(k), pattern[k]);
            EXPECT_EQ(box(k), 0x010203);
        }
        for (int k = 7; k < PatternSize; ++k) ASSERT_EQ(cell(k), "T");
    }
    // Tints settle only in gray: blue (0, 0, 90) tinted blue again darkens to (0, 0, 30).
    pattern[0] = QString::number(rgb(0, 0, 90));
    setCells(pattern);
    click(74);
    EXPECT_EQ(cell(0), QString::number(rgb(0, 0, 30)));
}

}  // namespace kv::test
