// The toolbar's dispatch and the commands that only open or close windows. "View picture" (key k)
// has no command until the tiled view exists: its click only sets IgnoreNextCanvasMouse.
#include <QHash>

#include "app/AboutBox.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/PictureFiles.h"
#include "app/Program.h"
#include "app/UndoHistory.h"
#include "platform/Guard.h"

namespace kv {

namespace {

// Unloads a shown window, or shows an unloaded one; an empty flag counts as shown.
void toggleWindow(AnyFormSlot& window, TriState& hidden) {
    Program& p = program();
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
    static const QHash<QString, Command> table{
        {QStringLiteral("a"), [] { program().Show(program().newTileDialog); }},
        {QStringLiteral("b"), OpenPictureFile},
        {QStringLiteral("c"), SavePictureFile},
        {QStringLiteral("d"), [] { program().Show(program().aboutBox); }},
        {QStringLiteral("e"), [] { program().mainWindow().Quit(); }},
        {QStringLiteral("f"), UndoStep},
        {QStringLiteral("g"), RedoStep},
        {QStringLiteral("h"), [] { toggleWindow(program().textEditWindow, program().TextWindowHidden); }},
        {QStringLiteral("i"), [] { toggleWindow(program().optionsWindow, program().OptionWindowHidden); }},
        {QStringLiteral("j"), [] { toggleWindow(program().zoomWindow, program().ZoomWindowHidden); }},
        {QStringLiteral("l"), CopyImage},
        {QStringLiteral("m"), PasteImage},
        {QStringLiteral("n"),
         [] {
             Program& p = program();
             ResumeNext step;
             step([&] {
                 p.dialogs.msgBox(QStringLiteral("If you are ready to capture press the capture icon in the traybar"),
                                  MsgOkOnly, QStringLiteral("Capture"));
             });
             step([&] { p.mainWindow().showMinimized(); });
             step([&] { p.mainWindow().trayIcon->setTrayIconVisible(true); });
         }},
    };
    return table;
}

}  // namespace

void MainWindow::toolbarButtonClick(const QString& key) {
    program().IgnoreNextCanvasMouse = true;
    ResumeNext step;
    if (const Command command = commands().value(key)) step(command);
}

void MainWindow::Quit() {
    Program& p = program();
    if (p.dialogs.msgBox(QStringLiteral("Are you sure you want to quit?"), MsgYesNo, QStringLiteral("Kelvora")) == MsgYes)
        p.EndProgram();
}

}  // namespace kv
