#pragma once
// The main window: a multiple-document frame with the toolbar, the common dialogs and the tray icon.
#include <QMdiArea>

#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Toolbar.h"
#include "platform/widgets/TrayIcon.h"

namespace kv {

class MainWindow : public Form {
    Q_OBJECT
public:
    MainWindow();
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

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildToolbar();
};

}  // namespace kv
