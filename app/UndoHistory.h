#pragma once
// The undo history: snapshot files of the master tile, numbered from 0, in the program's private
// snapshot folder.
#include <QString>

namespace kv {

// Writes snapshot UndoIndex from the master tile and advances the history. A snapshot that cannot
// be written leaves the history and the buttons as they were.
void SaveUndoSnapshot();

QString UndoSnapshotFile(int n);

}  // namespace kv
