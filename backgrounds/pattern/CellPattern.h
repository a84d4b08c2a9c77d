#pragma once
// The checkerboards and polka dots: one running alternation over a 9 x 9 grid of cells an eighth of
// the tile each, in points. Column 8 and row 8 lie beyond the tile but take their turn, so with nine
// cells a column the alternation carries over and cell (col, row) is "on" exactly when col + row is
// even.
#include "app/CommandFrame.h"

namespace kv {

// Column by column, top to bottom; `on` starts true and flips every cell.
template <class PaintCell>
void alternatingCells(PaintCell&& paint) {
    bool on = true;
    for (int col = 0; col <= 8; ++col) {
        for (int row = 0; row <= 8; ++row) {
            paint(col, row, on);
            on = !on;
        }
    }
}

// The cell's box, filled with `colour` whatever the fill style.
void cellBox(PictureBox& tile, int col, int row, Color color);
// A solid disc of radius ScaleWidth / 16 on a square lattice of pitch ScaleWidth / 8, its centre
// 10 points left of the cell's centre; it leaves the tile's FillColor at `colour`.
void cellDisc(PictureBox& tile, int col, int row, Color color);

// The two-colour board (with the other colour's disc after every box when `discs`), and the
// one-colour board of boxes or discs on the "on" cells only.
TileCommand twoColorCheckerboard(bool discs);
TileCommand oneColorCheckerboard();
TileCommand oneColorPolkaDots();

}  // namespace kv
