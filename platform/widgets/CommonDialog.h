#pragma once
// The common-dialog control of a window: it keeps the properties the handlers set (filter, file
// name, colour) between showings, and a cancelled dialog raises error 32755 when CancelError is on.
#include "platform/widgets/Dialogs.h"

namespace kv {

class CommonDialog {
public:
    explicit CommonDialog(Dialogs& dialogs) : dialogs_(dialogs) {}

    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QString DialogTitle;
    QString InitDir;
    bool CancelError = false;
    Color ColorValue = 0;

    // On OK the chosen file (and filter) are kept; on Cancel nothing changes. ShowOpen tells which.
    bool ShowOpen();
    void ShowSave();
    void ShowColor();

private:
    void cancelled() const;
    FileRequest request() const;
    Dialogs& dialogs_;
};

}  // namespace kv
