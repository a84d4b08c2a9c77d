/*
 * Computes turned, mirrored and tinted copies of a pattern, and moves patterns between the editor
 * and the functions that work on them. A turn is a small linear rule giving the source of each new
 * cell, so one loop serves them all. Only `setCurrentPattern` changes the editor, and it updates
 * the Toolbox boxes with it.
 */
#include "patterneditor/PatternTurns.h"

#include <algorithm>

#include "app/ToolboxParts.h"
#include "patterneditor/PatternControls.h"
#include "patterneditor/PatternEditor.h"

namespace kv {

namespace {

// Where new cell (r, c) comes from: row = rowR * r + rowC * c + rowBase, and column likewise.
struct TurnRule {
    int rowR, rowC, rowBase;
    int colR, colC, colBase;
};

constexpr int Last = PatternSide - 1;

TurnRule ruleOf(PatternTurn turn) {
    switch (turn) {
        case PatternTurn::Left90:
            // New cell (0, 0) takes old (0, 11): the top right corner moves to the top left.
            return {0, 1, 0, -1, 0, Last};
        case PatternTurn::Right90:
            return {0, -1, Last, 1, 0, 0};
        case PatternTurn::Half:
            return {-1, 0, Last, 0, -1, Last};
        case PatternTurn::MirrorV:
            // `MirrorV` swaps top and bottom, keeping columns; `MirrorH` below swaps left and
            // right, keeping rows.
            return {-1, 0, Last, 0, 1, 0};
        case PatternTurn::MirrorH:
            return {1, 0, 0, 0, -1, Last};
    }
    // The identity rule, reached only by a value outside the enumerators.
    return {1, 0, 0, 0, 1, 0};
}

}  // namespace

PatternTexts turned(const PatternTexts& cells, PatternTurn turn) {
    const TurnRule rule = ruleOf(turn);
    PatternTexts result;
    for (int r = 0; r < PatternSide; ++r)
        for (int c = 0; c < PatternSide; ++c) {
            const int fromRow = rule.rowR * r + rule.rowC * c + rule.rowBase;
            const int fromCol = rule.colR * r + rule.colC * c + rule.colBase;
            // Every rule must keep both source indices within 0 to 11, or this reads a wrong cell
            // or past the array.
            result[PatternSide * r + c] = cells[PatternSide * fromRow + fromCol];
        }
    return result;
}

PatternTexts tinted(const PatternTexts& cells, Tint tint) {
    PatternTexts result = cells;
    for (QString& text : result)
        if (const auto color = cellColor(text)) text = QString::number(GreyTint(tint, GreyLevel(*color)));
    return result;
}

PatternTexts currentPattern(const PatternEditor& editor) {
    PatternTexts cells;
    // The editor's array has 301 entries; only the first 144 are the pattern.
    std::copy_n(editor.PatternCells.begin(), PatternSize, cells.begin());
    return cells;
}

void setCurrentPattern(PatternEditor& editor, const ToolboxParts& toolbox, const PatternTexts& cells) {
    PatternControls& controls = toolbox.controls<PatternControls>();
    for (int k = 0; k < PatternSize; ++k) setCell(editor.PatternCells, controls.cells, k, cells[k]);
}

}  // namespace kv
