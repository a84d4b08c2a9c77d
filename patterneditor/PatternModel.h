#pragma once
// The 12 x 12 pattern: 144 cell texts ("T" transparent, the decimal text of a packed colour, or
// anything a pattern file held) and the boxes that show them. Every change of a cell goes through
// setCell, which keeps its box in step.
#include <QString>
#include <array>
#include <optional>

#include "platform/raster/Color.h"
#include "platform/raster/PictureBox.h"

namespace kv {

constexpr int PatternSide = 12;
constexpr int PatternSize = PatternSide * PatternSide;
constexpr Color TransparentCellColor = rgb(50, 50, 100);

inline QString transparentCell() { return QStringLiteral("T"); }

// The cell texts as the program keeps them (entries past the pattern stay empty) and the pattern
// alone, as the turns, the files and the tiling pass it around.
using PatternTexts = std::array<QString, PatternSize>;

// The colour a cell's text stands for: one or more ASCII digits, blanks and tabs around them
// allowed, at most 16777215. Any other text stands for no colour.
std::optional<Color> cellColor(const QString& text);

// Whether the tiling counts the cell: neither "T" nor empty.
inline bool isColoredCell(const QString& text) { return !text.isEmpty() && text != transparentCell(); }

// The box shows the cell: its colour, the transparent colour for "T", and for any other text the
// colour it showed before.
void showCell(PictureBox& box, const QString& text);

// Sets cell k's text and shows it in its box.
template <class Cells, class Boxes>
void setCell(Cells& cells, Boxes& boxes, int k, const QString& text) {
    cells[k] = text;
    showCell(boxes[k], text);
}

}  // namespace kv
