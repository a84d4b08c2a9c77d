/*
 * Owns a slot for each window together with the lambda that builds it; calling a slot, as in
 * drawWindow(), loads the window if need be. The draw window holds the document, with the master
 * in tile 0 and the scratch tile in tile 1. Undo reads and restores the master through the
 * callbacks given to history_. start() shows only the splash, and the destructor unloads the main
 * window last.
 */
#include "program/Program.h"

#include <QApplication>

#include "app/AboutBox.h"
#include "app/CaptureWindow.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/SplashWindow.h"
#include "app/TiledView.h"
#include "tools/OptionsWindow.h"
#include "tools/TextEditWindow.h"
#include "tools/ToolButtons.h"
#include "tools/ToolColors.h"
#include "tools/ToolTable.h"
#include "tools/ZoomWindow.h"

namespace kv {

// A window's lambda runs when that window is built, not here, so the main window's can name
// pictureFiles and history_, which are constructed later.
Program::Program(Dialogs& d)
    : dialogs(d),
      EndProgram([] { QApplication::exit(0); }),
      mainWindow([this] {
          // EndProgram is wrapped in a lambda and not copied, so a function assigned to it later
          // is the one that runs.
          return new MainWindow({dialogs, *this, *this, tile(), history_, pictureFiles, toolboxWindow, textEditWindow,
                                 optionsWindow, zoomWindow, newTileDialog, aboutBox, tiledView, captureWindow,
                                 [this] { applyToolDefaults(); }, [this] { EndProgram(); }});
      }),
      drawWindow([this] { return new DrawWindow(tileInput()); }),
      toolboxWindow([this] { return new ToolboxWindow(toolboxCommands, toolboxBuilders); }),
      newTileDialog([this] { return new NewTileDialog(tile()); }),
      zoomWindow([this] { return new ZoomWindow(toolEnvironment); }),
      aboutBox([] { return new AboutBox(); }),
      splashWindow([this] { return new SplashWindow(mainWindow); }),
      optionsWindow([this] { return new OptionsWindow(*this, random); }),
      textEditWindow([this] { return new TextEditWindow(toolEnvironment); }),
      captureWindow([this] { return new CaptureWindow(tile(), screenGrab, mainWindow); }),
      tiledView([this] { return new TiledView(tile()); }),
      toolEnvironment{*this, *this, random, tile(), toolboxWindow, optionsWindow, textEditWindow, zoomWindow},
      pictureFiles(dialogs, imageLibrary, snapshots_, tile()),
      history_(snapshots_,
               {[this] { return MasterTile().image(); },
                [this](const QImage& state) {
                    // The restored picture goes into the master first, because the propagation
                    // that follows starts from tile 0.
                    MasterTile().setPicture(state);
                    PropagateTile(drawWindow(), 0);
                },
                [this](const QString& text) { dialogs.msgBox(text, MsgOkOnly, QStringLiteral("Kelvora")); },
                [this](bool canUndo, bool canRedo) { mainWindow().showHistory(canUndo, canRedo); }}) {
}

Program::~Program() {
    // Child windows go before the frame that holds them.
    for (AnyFormSlot* slot : {openPatternWindow.get(), savePatternWindow.get()})
        if (slot) slot->unload();
    // The windows were built from members such as random and toolEnvironment. These are still
    // alive in the destructor's body, but not once member destruction begins.
    tiledView.unload();
    captureWindow.unload();
    textEditWindow.unload();
    optionsWindow.unload();
    splashWindow.unload();
    aboutBox.unload();
    zoomWindow.unload();
    newTileDialog.unload();
    toolboxWindow.unload();
    drawWindow.unload();
    mainWindow.unload();
    // deleteLater() only posts an event. Sending those events now deletes the waiting objects
    // before the members go, even when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QMdiArea* Program::mdiArea() { return mainWindow().area; }

ToolboxParts Program::toolbox() {
    // The Toolbox is loaded before its colours are asked for, because its builders create the
    // swatches.
    ToolboxWindow& w = toolboxWindow();
    ToolColors& colors = toolColors();
    return {colors.firstSwatch, colors.secondSwatch, w.subsystemControls};
}

ToolColors& Program::toolColors() { return toolEnvironment.colors(); }

// The dereference relies on the tools' builder having been registered before the Toolbox was
// built, as makeProgram() does.
ToolButtons& Program::toolButtons() { return *toolboxWindow().controlsOf<ToolButtons>(); }

// The tile belongs to the draw window, so the reference holds only while that window stays loaded.
PictureBox& Program::MasterTile() { return drawWindow().tiles[0]; }

PictureBox& Program::ScratchTile() { return drawWindow().tiles[1]; }

void Program::applyToolDefaults() {
    // A row with code 4 and default width 2 sets DrawWidths[4] to 2; a row with width 0 leaves its
    // entry untouched.
    for (const ToolRow& tool : toolTable())
        if (tool.defaultWidth != 0) DrawWidths[tool.code] = tool.defaultWidth;
    // "Options" opened before the defaults were set: it shows them, not what they replaced.
    if (OptionsWindow* options = optionsWindow.ifLoaded()) options->layOutAgain();
}

// The null area keeps the splash out of the main window. Show() would pass mdiArea(), which loads
// the main window.
void Program::start() { splashWindow.show(nullptr); }

}  // namespace kv
