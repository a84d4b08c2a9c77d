#include "filters/Turns.h"

#include <algorithm>
#include <cstring>

#include "app/CommandFrame.h"
#include "filters/SamplePicture.h"
#include "platform/raster/Units.h"

namespace kv {
namespace {

enum class Turn { Left, Right };

// Pixels a block is across: the source rows a block reads stay in the cache while it is written.
constexpr int Block = 16;

// The first `columns` pixels of the first `rows` target rows, pixel (x, y) read at
// origin + y * columnStep + x * rowStep: a source column walked along, block by block. Four pixels
// read are written with one store: a store a pixel, each just beside the strided reads, made the
// pass four times slower.
void copyColumnsToRows(const uchar* origin, qsizetype columnStep, qsizetype rowStep, uchar* target,
                       qsizetype targetStride, int rows, int columns) {
    for (int y0 = 0; y0 < rows; y0 += Block) {
        const int y1 = std::min(y0 + Block, rows);
        for (int x0 = 0; x0 < columns; x0 += Block) {
            const int x1 = std::min(x0 + Block, columns);
            for (int y = y0; y < y1; ++y) {
                auto* row = reinterpret_cast<QRgb*>(target + y * targetStride);
                const uchar* column = origin + y * columnStep;
                auto at = [column, rowStep](int x) { return *reinterpret_cast<const QRgb*>(column + x * rowStep); };
                int x = x0;
                for (; x + 4 <= x1; x += 4) {
                    const QRgb four[4] = {at(x), at(x + 1), at(x + 2), at(x + 3)};
                    std::memcpy(row + x, four, sizeof four);
                }
                for (; x < x1; ++x) row[x] = at(x);
            }
        }
    }
}

// An exact quarter turn, pixel for pixel. The tile keeps its size, so on a tile that is not square a
// pixel whose source lies outside the picture keeps the colour it had: only the first `source
// height` columns of the first `source width` rows receive one.
void quarterTurn(FigureContext& context, Turn turn) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(2);
    scratch.setDrawWidth(2);
    scratch.setScaleMode(ScaleMode::Pixels);
    QImage& out = scratch.bits();
    const QImage in = master.image();
    const int w = in.width(), h = in.height();
    const uchar* source = in.constBits();
    const qsizetype stride = in.bytesPerLine();
    const int rows = std::min(out.height(), w), columns = std::min(out.width(), h);
    // Left: (x, y) shows source (w - 1 - y, x); right: source (y, h - 1 - x).
    if (turn == Turn::Left)
        copyColumnsToRows(source + qsizetype(w - 1) * 4, -4, stride, out.bits(), out.bytesPerLine(), rows, columns);
    else
        copyColumnsToRows(source + qsizetype(h - 1) * stride, 4, -stride, out.bits(), out.bytesPerLine(), rows,
                          columns);
    scratch.touched(out.rect());
    scratch.setScaleMode(ScaleMode::Twips);
}

// The half turns and mirrors take the whole master tile, measured in pixels whatever units the two
// tiles were left in, and copy it row by row: a row comes from the same row or the mirrored one,
// straight or reversed. What lies beyond the master tile's size in the scratch tile is left alone.
void copyMirrored(FigureContext& context, bool topToBottom, bool leftToRight) {
    const QImage in = context.master.image();
    QImage& out = context.scratch.bits();
    const int w = in.width(), h = in.height();
    const int rows = std::min(h, out.height()), columns = std::min(w, out.width());
    for (int y = 0; y < rows; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(topToBottom ? h - 1 - y : y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (leftToRight)
            std::reverse_copy(from + w - columns, from + w, to);
        else
            std::copy(from, from + columns, to);
    }
    context.scratch.touched(QRect(0, 0, columns, rows));
}

void rotateLeft90(FigureContext& context) { quarterTurn(context, Turn::Left); }

void rotateRight90(FigureContext& context) { quarterTurn(context, Turn::Right); }

void rotateLeft180(FigureContext& context) { copyMirrored(context, true, true); }

void rotateRight180(FigureContext& context) {
    rotateLeft180(context);
    context.scratch.setScaleMode(ScaleMode::Twips);
}

// Mirror V: top to bottom.
void mirrorV(FigureContext& context) { copyMirrored(context, true, false); }

// Mirror H: left to right.
void mirrorH(FigureContext& context) { copyMirrored(context, false, true); }

struct TurnButton {
    int button;  // ToolboxWindow.Command<button>, whose click runs the figure
    void (*figure)(FigureContext&);
};

constexpr TurnButton turns[] = {
    {64, rotateLeft90}, {65, rotateRight90}, {60, rotateLeft180}, {62, rotateRight180}, {63, mirrorV}, {61, mirrorH},
};

}  // namespace

Figure turnFigure(int button) {
    for (const TurnButton& turn : turns)
        if (turn.button == button) return turn.figure;
    return {};
}

void registerTurns(ToolboxCommands& commands) {
    for (const TurnButton& turn : turns)
        registerTileCommand(commands, turn.button, {turn.figure, Snapshot::Take, CloseCopy::FromScratch},
                            samplePicture());
}

}  // namespace kv
