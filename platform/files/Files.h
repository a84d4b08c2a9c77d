#pragma once
// The runtime's file services: picture files, deleting a file, creating a folder, the program's
// folder and the test whether a file can be opened. File names are Unicode; errors are the
// runtime's numbers (RuntimeError).
#include <QImage>
#include <QString>
#include <functional>

class QIODevice;

namespace kv {

// A BMP, GIF (its first frame) or JPEG file, told apart by content whatever the name, as an RGB32
// image, or an ARGB32 one when a GIF has transparent pixels (PictureReader.h); an embedded
// orientation is ignored. The empty name gives the empty picture (a null image). A missing file
// raises ErrFileNotFound; a folder or any other file that is not a regular one, or one that cannot
// be opened or read, ErrPathAccess; content that is no supported picture, truncated or damaged, or
// too large for the image reader's allocation limit, ErrInvalidPicture.
QImage LoadPicture(const QString& path);

// Writes the picture as a 24-bit BMP file. On any failure (ErrPathAccess) neither a partial file
// nor a damaged former one is left.
void SavePicture(const QImage& picture, const QString& path);

// Writes the picture as a 24-bit BMP file straight under its name, without a sync or a rename: for
// the program's own private folder, where nobody reads a file before its write is done. The name is
// never followed as a link nor opened unless it is a regular file. On any failure (ErrPathAccess)
// what was written is removed.
void SaveScratchPicture(const QImage& picture, const QString& path);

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
