/*
 * Builds the frame and handles the events that reach it directly. The constructor stacks the
 * toolbar above the document area and connects the toolbar and tray icon to their handlers. What
 * those handlers act on comes from the site passed in, so this class holds references to the
 * dialogs, windows and history and not the objects themselves. Closing the frame is turned into
 * the same question the Quit button asks.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/Artwork.h"
#include "app/CaptureWindow.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/Screen.h"
#include "app/ToolbarKeys.h"

namespace kv {

MainWindow::MainWindow(const MainWindowSite& site)
    : Form({QStringLiteral("Kelvora"), 6585, 6240, BorderStyle::Sizable, true}),
      openDialog(site.dialogs),
      saveDialog(site.dialogs),
      site_(site) {
    setWindowIcon(appIcon());
    // The two file dialogs keep these settings for the whole run; a cancel is reported as an error.
    openDialog.Filter = QStringLiteral("Picture Files(*.bmp,*.gif,*.jpg)|*.jpg; *.gif; *.bmp;");
    openDialog.CancelError = true;
    saveDialog.Filter = QStringLiteral("Jpeg Files(*.jpg)|*.jpg|BMP Files(*.BMP)|*.bmp");
    saveDialog.CancelError = true;
    // While the program starts, the frame already measures what it will measure maximised.
    setWidth(Screen::AvailableWidth());
    setHeight(Screen::AvailableHeight());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar = new Toolbar(this);
    layout->addWidget(toolbar);
    area = new QMdiArea(this);
    area->setBackground(palette().brush(QPalette::Dark));
    // The stretch factor gives the document area all the height the toolbar leaves.
    layout->addWidget(area, 1);
    trayIcon = new TrayIcon(this, appIcon(), QStringLiteral("Capturescreen"));
    trayIcon->Click = [this] { trayIconClick(); };
    buildToolbar();
}

void MainWindow::buildToolbar() {
    struct Entry {
        const QString* key;
        const char* tooltip;
        int picture;
        bool enabled;
    };
    // An entry without a key is a gap between groups.
    static const Entry entries[] = {
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::New, "New", 1, true},
        {&ToolbarKey::Open, "Open", 2, true},
        {&ToolbarKey::Save, "Save", 3, true},
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::CopyImage, "Copy image", 18, true},
        {&ToolbarKey::PasteImage, "Paste image", 19, true},
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::Undo, "Undo", 6, false},
        {&ToolbarKey::Redo, "Redo", 7, false},
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::ToggleTextWindow, "Toggle text window", 12, true},
        {&ToolbarKey::ToggleOptionsWindow, "Toggle option windows", 15, true},
        {&ToolbarKey::ToggleZoomWindow, "Toglle zoom window", 16, true},
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::CaptureScreen, "Capturescreen", 21, true},
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::ViewPicture, "View picture", 17, true},
        {nullptr, nullptr, 0, false},
        {&ToolbarKey::About, "About...", 4, true},
        {&ToolbarKey::Quit, "Quit", 5, true},
    };
    // Each button carries its key, and a click hands that key to toolbarButtonClick, so a new
    // entry here also needs a command in the table there. Undo and Redo start disabled until
    // showHistory enables them.
    for (const Entry& e : entries) {
        if (!e.key) {
            toolbar->addGap();
        } else {
            toolbar->addButton(*e.key, QString::fromLatin1(e.tooltip),
                                toolbarPicture(e.picture), e.enabled);
        }
    }
    toolbar->ButtonClick = [this](const QString& key) { toolbarButtonClick(key); };
}

void MainWindow::showHistory(bool canUndo, bool canRedo) {
    toolbar->button(ToolbarKey::Undo)->setEnabled(canUndo);
    toolbar->button(ToolbarKey::Redo)->setEnabled(canRedo);
}

// The area passed in is ignored, because the frame holds the document area and cannot be a child
// of it.
void MainWindow::showIn(QMdiArea*) {
    showMaximized();
    raise();
}

void MainWindow::trayIconClick() {
    CaptureWindow& capture = site_.captureWindow();
    // Kept in a local because the answer is needed again after the unload below, when the capture
    // window should no longer be touched.
    const bool photographed = capture.hasPhotograph();
    if (photographed) {
        capture.showIn(nullptr);
    } else {
        site_.captureWindow.unload();
    }
    // The icon is disarmed on both paths. With a photograph the frame stays minimised, as
    // captureScreen left it, and without one it comes back here.
    trayIcon->setTrayIconVisible(false);
    if (!photographed) showMaximized();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the frame asks like Quit does, so the tile is never lost to a stray click.
    e->ignore();
    dispatch([this] { Quit(); });
}

}  // namespace kv
