#pragma once
// The runtime's file services: deleting a file, creating a folder, the test whether a file can be
// opened, and replacing a file whole. File names are Unicode; errors are the
// runtime's numbers (RuntimeError).
#include <QString>
#include <functional>

class QIODevice;

namespace kv {

// Deletes a file: a missing one raises ErrFileNotFound, a folder or a failed delete ErrPathAccess.
void Kill(const QString& path);

// Creates one folder: an existing name raises ErrPathAccess, a missing parent ErrPathNotFound.
void MkDir(const QString& path);

// Whether the name is a regular file that can be opened for reading. Never blocks (a FIFO is no
// file here) and leaves nothing open.
bool FileExists(const QString& path);

// Replaces the file at `path` with what `write` puts into the device, through a temporary file
// renamed into place. If `write` returns false or anything fails, nothing at `path` changes and
// ErrPathAccess is raised. A name that holds something other than a regular file is refused, so a
// device or a FIFO is never replaced.
void replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// replaceFile with the temporary file in `scratchFolder`, a folder on the file system of `path` (so
// the rename stays atomic), made when missing: a run killed before the rename leaves its file there,
// never beside `path`. The file is locked while it is written. A scratch folder that is a link or
// no folder is refused.
void replaceFileThrough(const QString& path, const QString& scratchFolder,
                        const std::function<bool(QIODevice&)>& write);

// Removes from the scratch folder the files that killed runs of replaceFileThrough left behind. A
// file still being written, by this run or another, is locked and stays; so do links and folders.
// A scratch folder that is a link is left alone.
void removeUnfinishedFiles(const QString& scratchFolder);

}  // namespace kv
