#pragma once
// Decodes a picture file read from a device: a BMP by the project's own reader, a GIF's first frame
// through giflib, a JPEG through TurboJPEG, told apart by their first bytes. Every accepted picture
// is the file's own pixels.
//
// The header comes first: a picture whose pixels would pass the image reader's allocation limit is
// refused before anything else is read, and no more of the file is ever held than the picture
// needs (a BMP's pixel data; for a GIF or a JPEG at most 4 bytes a pixel and MetadataAllowance).
// A JPEG's frame header is found by its segments' markers and lengths alone, at most
// MetadataAllowance bytes of them read.
#include <QImage>
#include <QString>

class QIODevice;

namespace kv {

constexpr qint64 MetadataAllowance = 1 << 20;

// An RGB32 picture, or an ARGB32 one where a GIF has transparent pixels. A device that fails to
// read raises ErrPathAccess; a file that is no BMP, GIF or JPEG, is cut short or damaged, or holds
// a picture beyond the allocation limit raises ErrInvalidPicture. `name` goes into the error.
QImage readPicture(QIODevice& file, const QString& name);

// Whether a picture of this size fits in QImageReader's allocation limit at 4 bytes a pixel.
bool fitsAllocationLimit(qint64 width, qint64 height);

}  // namespace kv
