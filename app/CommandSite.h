#pragma once
// What a Toolbox command acts on, handed to it when it is clicked: the tiles, the Toolbox's parts,
// the random generator, the history's snapshot step, the colour split, the dialogs and the few
// steps of the frame a command takes. The commands never see the program behind it. Each part is
// reached when it is asked for, so a window that a command does not use is never loaded for it.
#include "app/ToolboxParts.h"
#include "platform/raster/Color.h"

namespace kv {

class AnyFormSlot;
class CommonDialog;
class Dialogs;
class PictureBox;
class Random;
class ResumeNext;

class CommandSite {
public:
    virtual ~CommandSite() = default;

    virtual PictureBox& masterTile() = 0;
    virtual PictureBox& scratchTile() = 0;
    // Reading the Toolbox's parts loads the window.
    virtual ToolboxParts toolbox() = 0;
    virtual Random& random() = 0;
    virtual Dialogs& dialogs() = 0;
    // The main window's file open dialog.
    virtual CommonDialog& openDialog() = 0;

    // Keeps the master tile as the history's newest state.
    virtual void takeSnapshot() = 0;
    // Takes a colour apart into the shared SplitRed, SplitGreen and SplitBlue.
    virtual void splitColor(Color color) = 0;
    // The closing copies: the master tile into tiles 1 to 8, or the scratch tile over all the others.
    virtual void copyMasterIntoTiles(ResumeNext& step) = 0;
    virtual void propagateScratchTile() = 0;
    // The next press or move on the tiles is ignored: it belongs to a dialog's closing.
    virtual void ignoreNextCanvasMouse() = 0;
    // Shows a child window inside the main window's document area.
    virtual void show(AnyFormSlot& window) = 0;
};

}  // namespace kv
