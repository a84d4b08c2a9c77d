#pragma once
// The runtime's picture files: LoadPicture over the picture reader, and the BMP writers. File names
// are Unicode; errors are the runtime's numbers (RuntimeError).
#include <QImage>
#include <QString>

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

}  // namespace kv
