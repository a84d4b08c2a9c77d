/*
 * Hands the stored properties to a dialog and writes the choice back only when there is one, so
 * the next showing starts from it.
 */
#include "platform/widgets/CommonDialog.h"

#include "platform/runtime/RuntimeError.h"

namespace kv {

FileRequest CommonDialog::request() const { return {DialogTitle, Filter, FilterIndex, FileName, InitDir}; }

// Returns normally while CancelError is off, so a caller must still leave by itself before it
// reads the missing choice.
void CommonDialog::cancelled() const {
    if (CancelError) raiseError(ErrCancel, QStringLiteral("Cancel was selected."));
}

bool CommonDialog::ShowOpen() {
    const auto choice = dialogs_.openFile(request());
    if (!choice) {
        cancelled();
        return false;
    }
    FileName = choice->fileName;
    FilterIndex = choice->filterIndex;
    return true;
}

void CommonDialog::ShowSave() {
    const auto choice = dialogs_.saveFile(request());
    if (!choice) return cancelled();
    FileName = choice->fileName;
    FilterIndex = choice->filterIndex;
}

void CommonDialog::ShowColor() {
    const auto chosen = dialogs_.chooseColor(ColorValue);
    if (!chosen) return cancelled();
    ColorValue = *chosen;
}

}  // namespace kv
