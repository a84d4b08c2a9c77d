#include "app/UndoHistory.h"

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"

namespace kv {

QString UndoSnapshotFile(int n) {
    return program().snapshotFolder() + QStringLiteral("/undo") + QString::number(n) + QStringLiteral(".bmp");
}

void SaveUndoSnapshot() {
    Program& p = program();
    SavePicture(p.MasterTile().image(), UndoSnapshotFile(p.UndoIndex));
    Toolbar& bar = *p.MDIForm1().Toolbar1;
    bar.button(QStringLiteral("g"))->setEnabled(false);
    bar.button(QStringLiteral("f"))->setEnabled(true);
    p.UndoIndex += 1;
    p.UndoTop = p.UndoIndex;
}

}  // namespace kv
