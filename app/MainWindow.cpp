#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/Artwork.h"
#include "app/Program.h"
#include "platform/Guard.h"
#include "platform/Screen.h"

namespace kv {

MainWindow::MainWindow()
    : Form({QStringLiteral("Kelvora"), 6585, 6240, BorderStyle::Sizable, true}),
      openDialog(program().dialogs),
      saveDialog(program().dialogs) {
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
    layout->addWidget(area, 1);
    trayIcon = new TrayIcon(this, appIcon(), QStringLiteral("Capturescreen"));
    buildToolbar();
}

void MainWindow::buildToolbar() {
    struct Entry {
        const char* key;
        const char* tooltip;
        int picture;
        bool enabled;
    };
    // An entry without a key is a gap between groups.
    static const Entry entries[] = {
        {nullptr, nullptr, 0, false},
        {"a", "New", 1, true},
        {"b", "Open", 2, true},
        {"c", "Save", 3, true},
        {nullptr, nullptr, 0, false},
        {"l", "Copy image", 18, true},
        {"m", "Paste image", 19, true},
        {nullptr, nullptr, 0, false},
        {"f", "Undo", 6, false},
        {"g", "Redo", 7, false},
        {nullptr, nullptr, 0, false},
        {"h", "Toggle text window", 12, true},
        {"i", "Toggle option windows", 15, true},
        {"j", "Toglle zoom window", 16, true},
        {nullptr, nullptr, 0, false},
        {"n", "Capturescreen", 21, true},
        {nullptr, nullptr, 0, false},
        {"k", "View picture", 17, true},
        {nullptr, nullptr, 0, false},
        {"d", "About...", 4, true},
        {"e", "Quit", 5, true},
    };
    for (const Entry& e : entries) {
        if (!e.key) {
            toolbar->addGap();
        } else {
            toolbar->addButton(QString::fromLatin1(e.key), QString::fromLatin1(e.tooltip),
                                toolbarPicture(e.picture), e.enabled);
        }
    }
    toolbar->ButtonClick = [this](const QString& key) { toolbarButtonClick(key); };
}

void MainWindow::showIn(QMdiArea*) {
    showMaximized();
    raise();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the frame asks like Quit does, so the tile is never lost to a stray click.
    e->ignore();
    dispatch([this] { Quit(); });
}

}  // namespace kv
