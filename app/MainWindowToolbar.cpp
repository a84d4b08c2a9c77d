// The main window's toolbar: its dispatch and the commands that only open or close windows.
#include <QHash>

#include "app/MainWindow.h"
#include "app/PictureFiles.h"
#include "app/ToolbarKeys.h"
#include "app/UndoHistory.h"
#include "platform/runtime/Guard.h"

namespace kv {

// The flag starts empty, which is not True, so the first press unloads the window and sets True;
// the second shows it and sets False. The flag changes only after the call, so a call that throws
// leaves it as it was.
void MainWindow::toggleWindow(AnyFormSlot& window, TriState& hidden) {
    if (!hidden.isTrue()) {
        window.unload();
        hidden = TriState::True;
    } else {
        showChild(window);
        hidden = TriState::False;
    }
}

// The message has to be answered before the frame is minimised. The tray icon then waits for the
// click that trayIconClick handles. Each step has its own guard, so one that fails does not keep
// the icon from appearing.
void MainWindow::captureScreen() {
    ResumeNext step;
    step([&] {
        site_.dialogs.msgBox(QStringLiteral("If you are ready to capture press the capture icon in the traybar"),
                             MsgOkOnly, QStringLiteral("Capture"));
    });
    step([&] { showMinimized(); });
    step([&] { trayIcon->setTrayIconVisible(true); });
}

void MainWindow::toolbarButtonClick(const QString& key) {
    using Command = void (*)(MainWindow&);
    // Built once and shared, so the lambdas capture nothing and get the window as an argument.
    static const QHash<QString, Command> commands{
        {ToolbarKey::New, [](MainWindow& w) { w.showChild(w.site_.newTileDialog); }},
        {ToolbarKey::Open, [](MainWindow& w) { w.site_.pictureFiles.open(w.openDialog); }},
        {ToolbarKey::Save, [](MainWindow& w) { w.site_.pictureFiles.save(w.saveDialog); }},
        {ToolbarKey::About, [](MainWindow& w) { w.showChild(w.site_.aboutBox); }},
        {ToolbarKey::Quit, [](MainWindow& w) { w.Quit(); }},
        {ToolbarKey::Undo, [](MainWindow& w) { w.site_.history.UndoStep(); }},
        {ToolbarKey::Redo, [](MainWindow& w) { w.site_.history.RedoStep(); }},
        {ToolbarKey::ToggleTextWindow,
         [](MainWindow& w) { w.toggleWindow(w.site_.textEditWindow, w.site_.frame.TextWindowHidden); }},
        {ToolbarKey::ToggleOptionsWindow,
         [](MainWindow& w) { w.toggleWindow(w.site_.optionsWindow, w.site_.frame.OptionWindowHidden); }},
        {ToolbarKey::ToggleZoomWindow,
         [](MainWindow& w) { w.toggleWindow(w.site_.zoomWindow, w.site_.frame.ZoomWindowHidden); }},
        {ToolbarKey::ViewPicture, [](MainWindow& w) { w.site_.tiledView.show(nullptr); }},
        {ToolbarKey::CopyImage, [](MainWindow& w) { w.site_.pictureFiles.copyImage(); }},
        {ToolbarKey::PasteImage, [](MainWindow& w) { w.site_.pictureFiles.pasteImage(); }},
        {ToolbarKey::CaptureScreen, [](MainWindow& w) { w.captureScreen(); }},
    };
    // Set before the lookup, so it holds for every key, even when the command fails or the key is
    // unknown.
    site_.frame.IgnoreNextCanvasMouse = true;
    ResumeNext step;
    // An unknown key yields a null pointer and does nothing. The guard also ends a command whose
    // dialog was cancelled.
    if (const Command command = commands.value(key)) step([&] { command(*this); });
}

// Reached from the Quit button and from closeEvent; an answer other than Yes changes nothing.
void MainWindow::Quit() {
    if (site_.dialogs.msgBox(QStringLiteral("Are you sure you want to quit?"), MsgYesNo, QStringLiteral("Kelvora")) ==
        MsgYes)
        site_.endProgram();
}

}  // namespace kv
