// The toolbar's dispatch and the commands that only open or close windows.
#include <QHash>

#include "app/AboutBox.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/PictureFiles.h"
#include "program/Program.h"
#include "app/TiledView.h"
#include "app/UndoHistory.h"
#include "platform/runtime/Guard.h"
#include "app/ToolbarKeys.h"

namespace kv {

namespace {

// Unloads a shown window, or shows an unloaded one; an empty flag counts as shown.
void toggleWindow(AnyFormSlot& window, TriState& hidden) {
    Program& p = program();
    // The flag alone decides; the window itself is not asked. From an empty flag the first click
    // unloads and sets True, the second shows and sets False. The flag changes after the call, so
    // an exception from the call leaves it as it was.
    if (!hidden.isTrue()) {
        window.unload();
        hidden = TriState::True;
    } else {
        p.Show(window);
        hidden = TriState::False;
    }
}

using Command = void (*)();

const QHash<QString, Command>& commands() {
    // Built on the first lookup and kept from then on. The lambdas capture nothing, which lets
    // them convert to plain function pointers, and they fetch program() at each click, so the
    // table outlives any one Program object.
    static const QHash<QString, Command> table{
        {ToolbarKey::New, [] { program().Show(program().newTileDialog); }},
        {ToolbarKey::Open, OpenPictureFile},
        {ToolbarKey::Save, SavePictureFile},
        {ToolbarKey::About, [] { program().Show(program().aboutBox); }},
        {ToolbarKey::Quit, [] { program().mainWindow().Quit(); }},
        {ToolbarKey::Undo, [] { program().history().UndoStep(); }},
        {ToolbarKey::Redo, [] { program().history().RedoStep(); }},
        {ToolbarKey::ToggleTextWindow, [] { toggleWindow(program().textEditWindow, program().TextWindowHidden); }},
        {ToolbarKey::ToggleOptionsWindow, [] { toggleWindow(program().optionsWindow, program().OptionWindowHidden); }},
        {ToolbarKey::ToggleZoomWindow, [] { toggleWindow(program().zoomWindow, program().ZoomWindowHidden); }},
        {ToolbarKey::ViewPicture, [] { program().tiledView.show(nullptr); }},
        {ToolbarKey::CopyImage, CopyImage},
        {ToolbarKey::PasteImage, PasteImage},
        {ToolbarKey::CaptureScreen,
         [] {
             Program& p = program();
             ResumeNext step;
             step([&] {
                 p.dialogs.msgBox(QStringLiteral("If you are ready to capture press the capture icon in the traybar"),
                                  MsgOkOnly, QStringLiteral("Capture"));
             });
             // Comes after the message box has returned, so the user has read where to click
             // before the window shrinks and the tray icon appears.
             step([&] { p.mainWindow().showMinimized(); });
             step([&] { p.mainWindow().trayIcon->setTrayIconVisible(true); });
         }},
    };
    return table;
}

}  // namespace

void MainWindow::toolbarButtonClick(const QString& key) {
    // Set before the command runs, and for an unknown key too.
    program().IgnoreNextCanvasMouse = true;
    ResumeNext step;
    // value() gives a null pointer for a key that is not in the table, and such a click runs no
    // command.
    if (const Command command = commands().value(key)) step(command);
}

void MainWindow::Quit() {
    Program& p = program();
    // Only MsgYes ends the program; any other answer returns with nothing changed.
    if (p.dialogs.msgBox(QStringLiteral("Are you sure you want to quit?"), MsgYesNo, QStringLiteral("Kelvora")) == MsgYes)
        p.EndProgram();
}

}  // namespace kv
