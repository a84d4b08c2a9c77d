#pragma once
// A started program whose tile has the largest size (3000 x 3000 twips, 200 x 200 pixels), showing
// a picture with a different colour at every pixel, with known swatch colours.
#include <QCoreApplication>
#include <QImage>
#include <memory>

#include "program/MakeProgram.h"
#include "app/CommandFrame.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/UserActions.h"

namespace kv::bench {

inline Color markedPixel(int x, int y) { return rgb((7 * x) % 256, (3 * y) % 256, (x + y) % 256); }

inline QImage markedPicture() {
    QImage image(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) image.setPixel(x, y, toQRgb(markedPixel(x, y)));
    return image;
}

struct LargestTile {
    test::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program = makeProgram(dialogs);
    LargestTile() {
        program->start();
        test::newTile(*program, 3000, 3000);
        program->toolColors().firstSwatch.setBackColor(rgb(20, 40, 160));
        program->toolColors().secondSwatch.setBackColor(rgb(250, 220, 90));
        test::paintTile(*program, markedPicture());
    }
    // What a click gives its figure, for timing the figure alone: no snapshot, no closing copy.
    FigureContext figureContext(ResumeNext& step) {
        return {program->MasterTile(), program->ScratchTile(), program->random, rgb(20, 40, 160), rgb(250, 220, 90),
                step, [](Color) {}, [] {}};
    }
    ~LargestTile() {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace kv::bench
