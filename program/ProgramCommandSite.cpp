/*
 * Forwards each request of a Toolbox command to the Program and keeps no state of its own. Asking
 * for a tile, the Toolbox or the open dialog goes through a window slot, and so can load the
 * window that holds it.
 */
#include "program/ProgramCommandSite.h"

#include "app/ColorSplit.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/UndoHistory.h"
#include "program/Program.h"

namespace kv {

PictureBox& ProgramCommandSite::masterTile() { return program_.MasterTile(); }
PictureBox& ProgramCommandSite::scratchTile() { return program_.ScratchTile(); }
ToolboxParts ProgramCommandSite::toolbox() { return program_.toolbox(); }
Random& ProgramCommandSite::random() { return program_.random; }
Dialogs& ProgramCommandSite::dialogs() { return program_.dialogs; }
CommonDialog& ProgramCommandSite::openDialog() { return program_.mainWindow().openDialog; }
// Uses the same history as the callback in Program::tile(), so commands and tools share one undo
// sequence.
void ProgramCommandSite::takeSnapshot() { program_.history().SaveUndoSnapshot(); }
void ProgramCommandSite::splitColor(Color color) { SplitColor(program_, color); }
void ProgramCommandSite::copyMasterIntoTiles(ResumeNext& step) { CopyMasterIntoTiles(program_.drawWindow(), step); }
// 1 is the index of the scratch tile, as in ScratchTile(); 0 would propagate the master.
void ProgramCommandSite::propagateScratchTile() { PropagateTile(program_.drawWindow(), 1); }
void ProgramCommandSite::ignoreNextCanvasMouse() { program_.IgnoreNextCanvasMouse = true; }
void ProgramCommandSite::show(AnyFormSlot& window) { program_.Show(window); }

}  // namespace kv
