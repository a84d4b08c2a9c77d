#include "app/UndoHistory.h"

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "app/ToolbarKeys.h"

namespace kv {

namespace {

// Undo is open exactly while an older state exists, Redo while a newer one does.
void showHistoryButtons() {
    Program& p = program();
    Toolbar& bar = *p.mainWindow().toolbar;
    bar.button(ToolbarKey::Undo)->setEnabled(p.UndoIndex > 0);
    bar.button(ToolbarKey::Redo)->setEnabled(p.UndoIndex < p.UndoTop);
}

void show(std::int32_t n, const QImage& snapshot) {
    Program& p = program();
    p.MasterTile().setPicture(snapshot);
    PropagateTile(p.drawWindow(), 0);
    p.UndoIndex = n;
    showHistoryButtons();
}

// No operation reports an error to its caller: a failure ends the operation where it stands, and
// each does its file work before it changes anything.
template <class F>
void completeOrNothing(F&& body) {
    ResumeNext guard;
    guard(body);
}

}  // namespace

QString UndoSnapshotFile(int n) {
    return program().snapshotFolder() + QStringLiteral("/undo") + QString::number(n) + QStringLiteral(".bmp");
}

void SaveUndoSnapshot() {
    completeOrNothing([] {
        Program& p = program();
        // The write replaces the file whole or not at all, so a failed one keeps the state it held.
        SavePicture(p.MasterTile().image(), UndoSnapshotFile(p.UndoIndex));
        ResumeNext step;
        // At the counter's limit the next snapshot overwrites the same number.
        step([&] { p.UndoIndex = CLng(double(p.UndoIndex) + 1); });
        p.UndoTop = p.UndoIndex;
        showHistoryButtons();
    });
}

void UndoStep() {
    completeOrNothing([] {
        Program& p = program();
        const std::int32_t previous = CLng(double(p.UndoIndex) - 1);
        const QImage snapshot = LoadPicture(UndoSnapshotFile(previous));
        // The newest state lives only in the tile until its first undo; without it on disk, no step back.
        if (p.UndoIndex == p.UndoTop) SavePicture(p.MasterTile().image(), UndoSnapshotFile(p.UndoIndex));
        show(previous, snapshot);
    });
}

void RedoStep() {
    completeOrNothing([] {
        const std::int32_t next = CLng(double(program().UndoIndex) + 1);
        show(next, LoadPicture(UndoSnapshotFile(next)));
    });
}

void PurgeUndoFiles() {
    ResumeNext step;
    for (int n = 0; n <= 1000; ++n) step([&] { Kill(UndoSnapshotFile(n)); });
}

}  // namespace kv
