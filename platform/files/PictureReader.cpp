#include "platform/files/PictureReader.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <new>
#include <span>

#include "platform/files/BmpReader.h"
#include "platform/files/GifReader.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

// `count` bytes from `at`, or fewer where the file ends sooner.
QByteArray readAt(QIODevice& file, qint64 at, qint64 count, const QString& name) {
    if (!file.seek(at)) raiseError(ErrPathAccess, name);
    QByteArray data = file.read(count);
    if (data.size() < count && !file.atEnd()) raiseError(ErrPathAccess, name);
    return data;
}

QByteArray readExactly(QIODevice& file, qint64 at, qint64 count, const QString& name) {
    QByteArray data = readAt(file, at, count, name);
    if (data.size() != count) raiseError(ErrInvalidPicture, name);
    return data;
}

qint64 mostEncodedBytes(qint64 width, qint64 height) { return width * height * 4 + MetadataAllowance; }

QImage readBmp(QIODevice& file, const QByteArray& head, const QString& name) {
    BmpLayout layout;
    if (readBmpLayout(bytesOf(head), file.size(), layout) != ImgDllNoError ||
        !fitsAllocationLimit(layout.width, layout.rows))
        raiseError(ErrInvalidPicture, name);
    const QByteArray data = readExactly(file, layout.pixelStart, layout.pixelBytes, name);
    RgbPicture rgb;
    if (decodeBmpPixels(layout, bytesOf(data), rgb) != ImgDllNoError) raiseError(ErrInvalidPicture, name);
    QImage picture(rgb.width, rgb.height, QImage::Format_RGB32);
    if (picture.isNull()) raiseError(ErrInvalidPicture, name);
    const std::uint8_t* in = rgb.rgb.data();
    for (int y = 0; y < rgb.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < rgb.width; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
    }
    return picture;
}

QImage readGif(QIODevice& file, const QByteArray& head, const QString& name) {
    int width = 0, height = 0;
    if (!gifScreenSize(bytesOf(head), width, height) || !fitsAllocationLimit(width, height))
        raiseError(ErrInvalidPicture, name);
    const QByteArray data = readAt(file, 0, std::min(file.size(), mostEncodedBytes(width, height)), name);
    QImage picture = decodeGif(bytesOf(data));
    if (picture.isNull()) raiseError(ErrInvalidPicture, name);
    return picture;
}

// Entropy-coded data never holds FF D9 (a data FF is followed by 00 or a restart marker), so the
// end-of-image marker after the last start of scan closes the picture. Qt's decoder would fill in
// what a cut file lacks.
bool jpegComplete(const QByteArray& data) {
    const qsizetype scan = data.lastIndexOf(QByteArrayView("\xFF\xDA"));
    return scan >= 0 && data.indexOf(QByteArrayView("\xFF\xD9"), scan) >= 0;
}

QImage readJpeg(QIODevice& file, const QString& name) {
    if (!file.seek(0)) raiseError(ErrPathAccess, name);
    const QSize size = QImageReader(&file, "jpeg").size();
    if (!size.isValid() || !fitsAllocationLimit(size.width(), size.height()) ||
        file.size() > mostEncodedBytes(size.width(), size.height()))
        raiseError(ErrInvalidPicture, name);
    QByteArray data = readExactly(file, 0, file.size(), name);
    if (!jpegComplete(data)) raiseError(ErrInvalidPicture, name);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    QImage picture;
    if (!reader.read(&picture)) raiseError(ErrInvalidPicture, name);
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

bool fitsAllocationLimit(qint64 width, qint64 height) {
    const qint64 limitMegabytes = QImageReader::allocationLimit();
    return limitMegabytes <= 0 || width * height * 4 <= limitMegabytes * 1024 * 1024;
}

QImage readPicture(QIODevice& file, const QString& name) {
    const QByteArray head = readAt(file, 0, BmpHeadBytes, name);
    try {
        if (head.startsWith("BM")) return readBmp(file, head, name);
        if (looksLikeGif(bytesOf(head))) return readGif(file, head, name);
        if (head.startsWith("\xFF\xD8")) return readJpeg(file, name);
    } catch (const std::bad_alloc&) {
        // Pixels within the limit that memory still cannot hold: refused like those beyond it.
    }
    raiseError(ErrInvalidPicture, name);
}

}  // namespace kv
