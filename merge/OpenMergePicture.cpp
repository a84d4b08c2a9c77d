/*
 * Asks for a picture file, loads it and hands it to showMergePicture, all within one guarded step.
 */
#include "merge/OpenMergePicture.h"

#include "app/MainWindow.h"
#include "program/Program.h"
#include "merge/MergePicture.h"
#include "platform/files/PictureFile.h"
#include "platform/runtime/Guard.h"

namespace kv {

void OpenMergePicture() {
    Program& p = program();
    ResumeNext step;
    step([&p] {
        CommonDialog& dialog = p.mainWindow().openDialog;
        if (!dialog.ShowOpen()) return;
        const QString name = dialog.FileName;
        QImage picture;
        try {
            picture = LoadPicture(name);
        } catch (const RuntimeError&) {
            p.dialogs.msgBox(QStringLiteral("Error: cannot open ") + name, MsgOkOnly, QStringLiteral("Kelvora"));
            return;
        }
        showMergePicture(p.toolbox(), picture);
    });
    // The returns above leave only the lambda, so this is reached after a cancel or a failed load
    // as well as after a success.
    p.IgnoreNextCanvasMouse = true;
}

}  // namespace kv
