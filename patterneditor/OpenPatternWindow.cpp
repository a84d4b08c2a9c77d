/*
 * Lists the pattern files of the pattern folder, previews the one clicked and makes it the current
 * pattern on Ok. The constructor lays out the controls and ties their clicks to the methods here;
 * Form_Load fills the list. The preview and Ok each read the selected file for themselves, and
 * both buttons close the window by unloading its slot.
 */
#include "patterneditor/OpenPatternWindow.h"

#include "program/Program.h"
#include "patterneditor/PatternFiles.h"
#include "patterneditor/PatternTurns.h"
#include "platform/files/Files.h"

namespace kv {

OpenPatternWindow::OpenPatternWindow()
    : Form({QStringLiteral("Open pattern"), 5250, 3420, BorderStyle::FixedDialog, true}) {
    fileList = makeControl<FileListBox>(this, 120, 120, 2055, 2820);
    fileList->Click = [this] { fileListClick(); };
    for (int k = 0; k < PatternSize; ++k) {
        PictureBox& cell = previewCells[k];
        // Cells run row by row, so k = PatternSide starts the second row at left 2280, top 360.
        // Each is 255 across at a step of 240, so neighbours overlap by 15 and their borders
        // coincide.
        cell.setLeft(2280 + 240 * (k % PatternSide));
        cell.setTop(120 + 240 * (k / PatternSide));
        cell.setWidth(255);
        cell.setHeight(255);
        previewCellViews[k] = new PictureBoxView(this, cell);
        previewCellViews[k]->setFramed(true);
    }
    previewBox = makeControl<CheckBox>(this, 2280, 3120, 2895, 255);
    previewBox->setCaption(QStringLiteral("Show preview"));
    previewBox->setValue(1);
    okButton = makeControl<CommandButton>(this, 120, 3000, 975, 375);
    okButton->setCaption(QStringLiteral("Ok"));
    okButton->Click = [this] { okClick(); };
    cancelButton = makeControl<CommandButton>(this, 1200, 3000, 975, 375);
    cancelButton->setCaption(QStringLiteral("Cancel"));
    cancelButton->Click = [this] { cancelClick(); };
}

void OpenPatternWindow::Form_Load() {
    // Without the folder the list stays empty: it never falls back on another folder.
    if (!makePatternFolder()) return;
    removeUnfinishedFiles(patternSavingFolder());
    fileList->setPath(PatternFolder());
}

void OpenPatternWindow::fileListClick() {
    if (previewBox->value() != 1) return;
    const auto cells = readPatternFile(PatternFolder() + fileList->fileName());
    // A file that cannot be read leaves the previous preview standing, without a message; Ok is
    // where the failure is reported.
    if (!cells) return;
    for (int k = 0; k < PatternSize; ++k) showCell(previewCells[k], (*cells)[k]);
}

void OpenPatternWindow::okClick() {
    const QString name = fileList->fileName();
    if (!name.isEmpty()) {
        // Read afresh rather than taken from the preview cells, which may show another pattern, or
        // none, when the preview is switched off.
        if (const auto cells = readPatternFile(PatternFolder() + name)) {
            setCurrentPattern(*cells);
        } else {
            program().dialogs.msgBox(QStringLiteral("Error: cannot open ") + name, MsgOkOnly,
                                     QStringLiteral("Kelvora"));
        }
    }
    // Reached with no file selected and after a failed read too; in both cases the current pattern
    // stays as it was.
    openPatternSlot().unload();
}

void OpenPatternWindow::cancelClick() { openPatternSlot().unload(); }

FormSlot<OpenPatternWindow>& openPatternSlot() {
    // The cast is unchecked: the program's openPatternWindow must hold a slot of exactly this form
    // type.
    return static_cast<FormSlot<OpenPatternWindow>&>(*program().openPatternWindow);
}

}  // namespace kv
