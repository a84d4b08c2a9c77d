#pragma once
// The main window: a multiple-document frame with the toolbar, the common dialogs and the tray icon.
// Its load is the whole start-up of the program; its toolbar opens the other windows, moves the
// tile's picture in and out and walks the history.
#include <QMdiArea>
#include <functional>

#include "app/CanvasState.h"
#include "app/FrameState.h"
#include "app/TileSite.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormSlot.h"
#include "platform/widgets/Toolbar.h"
#include "platform/widgets/TrayIcon.h"

namespace kv {

class CaptureWindow;
class PictureFiles;
class UndoHistory;

// What the main window acts on, handed to it when it is built.
struct MainWindowSite {
    Dialogs& dialogs;
    FrameState& frame;
    CanvasState& canvas;
    TileSite tile;
    UndoHistory& history;
    PictureFiles& pictureFiles;
    // The windows it opens, places and closes, seen as plain windows.
    AnyFormSlot& toolboxWindow;
    AnyFormSlot& textEditWindow;
    AnyFormSlot& optionsWindow;
    AnyFormSlot& zoomWindow;
    AnyFormSlot& newTileDialog;
    AnyFormSlot& aboutBox;
    AnyFormSlot& tiledView;
    FormSlot<CaptureWindow>& captureWindow;
    // Gives each tool the pen width it starts with.
    std::function<void()> applyToolDefaults;
    // The end-of-program statement.
    std::function<void()> endProgram;
};

class MainWindow : public Form {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowSite& site);
    void Form_Load() override;  // the whole start-up of the program
    void showIn(QMdiArea* area) override;  // always maximised, on the screen

    QMdiArea* area;
    Toolbar* toolbar;
    CommonDialog openDialog;
    CommonDialog saveDialog;
    TrayIcon* trayIcon;

    void toolbarButtonClick(const QString& key);
    // The history's Undo and Redo buttons, open as far as it can step.
    void showHistory(bool canUndo, bool canRedo);
    // Asks "Are you sure you want to quit?" and ends the program on Yes.
    void Quit();
    // The armed tray icon was clicked: photograph the screen and open the capture window over it.
    // When the screen refuses the photograph, the capture ends at once and the main window comes back.
    void trayIconClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildToolbar();
    // Shows a child window inside the document area.
    void showChild(AnyFormSlot& window) { window.show(area); }
    // Unloads a shown window, or shows an unloaded one; an empty flag counts as shown.
    void toggleWindow(AnyFormSlot& window, TriState& hidden);
    void captureScreen();

    MainWindowSite site_;
};

}  // namespace kv
