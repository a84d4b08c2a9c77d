#pragma once
// The undo history: snapshot files of the master tile, numbered from 0, in the program's private
// snapshot folder. UndoIndex and UndoTop count them; the toolbar's Undo and Redo buttons show where
// the history stands. Every step either completes or leaves the history, the buttons and the tiles
// as they were, so the history never points at a state it does not hold.
#include <QString>

namespace kv {

// Writes snapshot UndoIndex from the master tile and makes it the newest state. None of the four
// reports an error: a snapshot that cannot be written leaves the history and the buttons as they were.
void SaveUndoSnapshot();

// Shows the previous snapshot, writing the newest state first when it is the one on show.
void UndoStep();

// Shows the next snapshot.
void RedoStep();

// Deletes snapshot files 0 to 1000.
void PurgeUndoFiles();

QString UndoSnapshotFile(int n);

}  // namespace kv
