#include "merge/OpenMergePicture.h"

#include "app/CommandSite.h"
#include "merge/MergePicture.h"
#include "platform/files/PictureFile.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/runtime/Guard.h"

namespace kv {

void OpenMergePicture(CommandSite& site) {
    ResumeNext step;
    step([&site] {
        CommonDialog& dialog = site.openDialog();
        if (!dialog.ShowOpen()) return;
        const QString name = dialog.FileName;
        QImage picture;
        try {
            picture = LoadPicture(name);
        } catch (const RuntimeError&) {
            site.dialogs().msgBox(QStringLiteral("Error: cannot open ") + name, MsgOkOnly, QStringLiteral("Kelvora"));
            return;
        }
        showMergePicture(site.toolbox(), picture);
    });
    site.ignoreNextCanvasMouse();
}

}  // namespace kv
