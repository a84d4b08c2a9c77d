/*
 * Asks for a name and writes the editor's current pattern under it in the pattern folder. Ok
 * checks the name, then what already stands at that path, then asks before replacing a file, and
 * only then fetches and writes the pattern. The window closes after a successful write or on
 * Cancel; a refusal leaves it open with the typed name.
 */
#include "patterneditor/SavePatternWindow.h"

#include <QFileInfo>

#include "patterneditor/PatternFiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/widgets/Dialogs.h"

namespace kv {

SavePatternWindow::SavePatternWindow(Dialogs& dialogs, std::function<PatternTexts()> pattern)
    : Form({QStringLiteral("Save pattern"), 3840, 1515, BorderStyle::FixedDialog, true}),
      dialogs_(dialogs),
      pattern_(std::move(pattern)) {
    nameLabel = makeControl<Label>(this, 120, 240, 1095, 255);
    nameLabel->setCaption(QStringLiteral("Pattern name:"));
    nameLabel->setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
    nameBox = makeControl<TextBox>(this, 1320, 240, 2415, 285);
    okButton = makeControl<CommandButton>(this, 120, 1080, 975, 375);
    okButton->setCaption(QStringLiteral("Ok"));
    okButton->Click = [this] { okClick(); };
    cancelButton = makeControl<CommandButton>(this, 1320, 1080, 1095, 375);
    cancelButton->setCaption(QStringLiteral("Cancel"));
    cancelButton->Click = [this] { cancelClick(); };
}

void SavePatternWindow::okClick() {
    const QString name = nameBox->text();
    auto refuse = [&] {
        dialogs_.msgBox(QStringLiteral("Error: cannot write ") + name, MsgOkOnly, QStringLiteral("Kelvora"));
    };
    // The result is not needed here, since without the folder the write below fails and is
    // reported.
    makePatternFolder();
    // Comes before the path is built, so that a name with a separator or ".." can't lead out of
    // the folder.
    if (!isPlainPatternName(name)) return refuse();
    const QString path = PatternFolder() + name;
    const QFileInfo entry(path);
    // The link test stands alone because `exists` follows links and is false for one whose target
    // is gone.
    if (entry.isSymLink() || (entry.exists() && !entry.isFile())) return refuse();
    if (entry.exists() && dialogs_.msgBox(QStringLiteral("This file already exists. Do you want to save anyway?"),
                                          MsgYesNo, QStringLiteral("File Error")) == MsgNo)
        return;
    try {
        writePatternFile(path, pattern_());
    } catch (const RuntimeError&) {
        return refuse();
    }
    onCloseRequest();
}

void SavePatternWindow::cancelClick() { onCloseRequest(); }

}  // namespace kv
