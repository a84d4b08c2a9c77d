#pragma once
// The one program object: the shared state of the frame and the canvas, the windows, the random
// generator and the dialogs, reached through program(). Tests make a fresh one per test.
#include <functional>
#include <memory>

#include "app/FailureNotice.h"
#include "app/FrameState.h"
#include "app/PrivateFolder.h"
#include "app/UndoHistory.h"
#include "tools/CanvasState.h"
#include "tools/TileTools.h"
#include "app/ToolboxParts.h"
#include "app/ToolboxCommands.h"
#include "program/ProgramCommandSite.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormSlot.h"
#include "platform/files/ImgDll.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/ScreenGrab.h"

class QMdiArea;

namespace kv {

class MainWindow;
class DrawWindow;
class ToolboxWindow;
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
    TileTools tileTools;
    TileInput& tileInput() { return tileTools; }
    // The end-of-program statement: ends the program at once, without asking again.
    std::function<void()> EndProgram;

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

    // Photographs the whole screen for a capture; tests stand in a photograph of their own making.
    std::function<QImage()> screenGrab = CaptureScreen;

    // Shows a child window inside the main window's document area.
    void Show(AnyFormSlot& slot) { slot.show(mdiArea()); }
    QMdiArea* mdiArea();

    // What the command subsystems may use of the Toolbox window; reading it loads the window.
    ToolboxParts toolbox();

    PictureBox& MasterTile();
    PictureBox& ScratchTile();

    // The folder of this run's undo snapshots and staging files: private (mode 0700), never shared
    // with another copy of the program, made again when it went away, removed when the program ends.
    QString snapshotFolder() { return snapshots_.ready(); }
    UndoHistory& history() { return history_; }
    // Copy's failures to stage its picture, said once a run of them.
    FailureNotice copyFailures;

    // Gives each tool the pen width it starts with.
    void applyToolDefaults();

    // Loads the splash, the start-up window; its load runs the whole start-up.
    void start();

private:
    PrivateFolder snapshots_;
    // After the folder: its writer is done before the folder goes.
    UndoHistory history_;
};

Program& program();

}  // namespace kv
