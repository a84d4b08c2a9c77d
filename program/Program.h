#pragma once
// The one program object: the shared state of the frame and the canvas, the windows, the random
// generator and the dialogs. It hands each window, tool and command what it acts on when it is
// built; nothing below it includes it. Tests make a fresh one per test.
#include <functional>
#include <memory>
#include <vector>

#include "app/CanvasState.h"
#include "app/FrameState.h"
#include "app/PictureFiles.h"
#include "app/PrivateFolder.h"
#include "app/TileSite.h"
#include "app/ToolboxCommands.h"
#include "app/ToolboxParts.h"
#include "app/ToolboxWindow.h"
#include "app/UndoHistory.h"
#include "platform/files/ImgDll.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormSlot.h"
#include "platform/widgets/ScreenGrab.h"
#include "program/ProgramCommandSite.h"
#include "tools/TileTools.h"
#include "tools/ToolButtons.h"
#include "tools/ToolColors.h"
#include "tools/ToolEnvironment.h"

class QMdiArea;

namespace kv {

class MainWindow;
class NewTileDialog;
class ZoomWindow;
class AboutBox;
class SplashWindow;
class OptionsWindow;
class TextEditWindow;
class CaptureWindow;
class TiledView;
class PictureBox;
struct PatternEditor;

class Program : public FrameState, public CanvasState {
public:
    explicit Program(Dialogs& dialogs);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Dialogs& dialogs;
    Random random;
    ImageLibrary imageLibrary;
    // What the Toolbox's commands act on, handed to each click by the command table.
    ProgramCommandSite commandSite{*this};
    ToolboxCommands toolboxCommands{commandSite};
    // The builders of the subsystems' own controls on the Toolbox, run when it is built.
    std::vector<ToolboxWindow::Builder> toolboxBuilders;
    // The end-of-program statement: ends the program at once, without asking again.
    std::function<void()> EndProgram;
    // Photographs the whole screen for a capture; tests stand in a photograph of their own making.
    std::function<QImage()> screenGrab = CaptureScreen;

    FormSlot<kv::MainWindow> mainWindow;
    FormSlot<kv::DrawWindow> drawWindow;
    FormSlot<kv::ToolboxWindow> toolboxWindow;
    FormSlot<kv::NewTileDialog> newTileDialog;
    FormSlot<kv::ZoomWindow> zoomWindow;
    FormSlot<kv::AboutBox> aboutBox;
    FormSlot<kv::SplashWindow> splashWindow;
    FormSlot<kv::OptionsWindow> optionsWindow;
    FormSlot<kv::TextEditWindow> textEditWindow;
    FormSlot<kv::CaptureWindow> captureWindow;
    FormSlot<kv::TiledView> tiledView;
    // The pattern editor's state and its "Open pattern" and "Save pattern" windows. They belong to a
    // command subsystem, which the frame does not know: the program's factory gives them.
    std::shared_ptr<PatternEditor> patternEditor;
    std::unique_ptr<AnyFormSlot> openPatternWindow;
    std::unique_ptr<AnyFormSlot> savePatternWindow;

    // The document as the windows and the tools change it, and what the tools act on.
    TileSite tile() { return {drawWindow, [this] { history_.SaveUndoSnapshot(); }}; }
    ToolEnvironment toolEnvironment;
    TileTools tileTools{toolEnvironment};
    TileInput& tileInput() { return tileTools; }
    PictureFiles pictureFiles;

    // Shows a child window inside the main window's document area.
    void Show(AnyFormSlot& slot) { slot.show(mdiArea()); }
    QMdiArea* mdiArea();

    // What the command subsystems may use of the Toolbox window; reading it loads the window.
    ToolboxParts toolbox();
    // The tools' controls on the Toolbox; reading them loads it.
    ToolColors& toolColors();
    ToolButtons& toolButtons();

    PictureBox& MasterTile();
    PictureBox& ScratchTile();

    // The folder of this run's undo snapshots and staging files: private (mode 0700), never shared
    // with another copy of the program, made again when it went away, removed when the program ends.
    QString snapshotFolder() { return snapshots_.ready(); }
    UndoHistory& history() { return history_; }

    // Gives each tool the pen width it starts with.
    void applyToolDefaults();

    // Loads the splash, the start-up window; its load runs the whole start-up.
    void start();

private:
    PrivateFolder snapshots_;
    // After the folder: its writer is done before the folder goes.
    UndoHistory history_;
};

}  // namespace kv
