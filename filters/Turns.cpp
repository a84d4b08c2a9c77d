#include "filters/Turns.h"

#include "app/CommandFrame.h"
#include "app/ToolboxButtons.h"
#include "filters/SamplePicture.h"
#include "platform/raster/Units.h"

namespace kv {
namespace {

enum class Turn { Left, Right };

// An exact quarter turn, pixel for pixel. The tile keeps its size, so on a tile that is not square a
// pixel whose source lies outside the picture keeps the colour it had.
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
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int sx = turn == Turn::Left ? w - 1 - y : y;
            const int sy = turn == Turn::Left ? x : h - 1 - x;
            if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                row[x] = reinterpret_cast<const QRgb*>(source + sy * stride)[sx];
        }
    }
    scratch.touched(out.rect());
    scratch.setScaleMode(ScaleMode::Twips);
}

// The half turns and mirrors copy the whole master tile in one call, measured in pixels whatever
// units the two tiles were left in, so the whole tile turns.
void copyMirrored(FigureContext& context, double dx, double dw, double sx, double sy, double sw, double sh) {
    const PictureBox& master = context.master;
    const double h = master.pixelHeight();
    context.scratch.paintPictureIn(ScaleMode::Pixels, master.image(), dx, 0, dw, h, sx, sy, sw, sh);
}

void rotateLeft90(FigureContext& context) { quarterTurn(context, Turn::Left); }

void rotateRight90(FigureContext& context) { quarterTurn(context, Turn::Right); }

void rotateLeft180(FigureContext& context) {
    const double w = context.master.pixelWidth(), h = context.master.pixelHeight();
    copyMirrored(context, 0, w, w, h, -w, -h);
}

void rotateRight180(FigureContext& context) {
    rotateLeft180(context);
    context.scratch.setScaleMode(ScaleMode::Twips);
}

// Mirror V: top to bottom.
void mirrorV(FigureContext& context) {
    const double w = context.master.pixelWidth(), h = context.master.pixelHeight();
    copyMirrored(context, w, -w, w, h, -w, -h);
}

// Mirror H: left to right.
void mirrorH(FigureContext& context) {
    const double w = context.master.pixelWidth(), h = context.master.pixelHeight();
    copyMirrored(context, 0, w, w, 0, -w, h);
}

void registerTurn(ToolboxCommands& commands, int button, Figure figure) {
    registerTileCommand(commands, button, {std::move(figure), Snapshot::Take, CloseCopy::FromScratch}, samplePicture());
}

}  // namespace

void registerTurns(ToolboxCommands& commands) {
    registerTurn(commands, RotateLeft90, rotateLeft90);
    registerTurn(commands, RotateRight90, rotateRight90);
    registerTurn(commands, RotateLeft180, rotateLeft180);
    registerTurn(commands, RotateRight180, rotateRight180);
    registerTurn(commands, MirrorV, mirrorV);
    registerTurn(commands, MirrorH, mirrorH);
}

}  // namespace kv
