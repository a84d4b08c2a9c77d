#include "platform/files/PictureReader.h"

#include <QIODevice>
#include <QImageReader>
#include <new>
#include <span>

#include "platform/files/BmpReader.h"
#include "platform/files/GifReader.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/files/JpegReader.h"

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

int byteAt(const QByteArray& data, qsizetype at) { return quint8(data[at]); }
int bigEndian16(const QByteArray& data, qsizetype at) { return byteAt(data, at) << 8 | byteAt(data, at + 1); }

// Start-of-frame markers: baseline, extended, progressive and lossless frames and their
// differential forms, Huffman or arithmetic coded. C4, C8 and CC among them begin other segments.
bool isFrameMarker(int code) { return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC; }

// The size in the file's first frame header, walking the segments before it as libjpeg does: only
// their markers and lengths are read, at most MetadataAllowance bytes of them, and what they hold
// is skipped. An empty size when the walk meets anything else first, the file ends or the walk
// gives up.
QSize jpegFrameSize(QIODevice& file, const QString& name) {
    qint64 at = 2;
    for (qint64 read = 0; read < MetadataAllowance && at < file.size();) {
        const QByteArray marker = readAt(file, at, 4, name);
        read += marker.size();
        if (marker.size() < 2 || byteAt(marker, 0) != 0xFF) return {};
        const int code = byteAt(marker, 1);
        if (code == 0xFF) {  // a fill byte before the marker
            at += 1;
        } else if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {  // markers without a segment
            at += 2;
        } else if (code == 0x00 || (code >= 0xD8 && code <= 0xDA) || marker.size() < 4) {
            return {};  // no marker, or a start of image, end of image or scan before any frame
        } else if (isFrameMarker(code)) {
            const QByteArray frame = readAt(file, at + 4, 5, name);  // precision, height, width
            if (frame.size() < 5) return {};
            return {bigEndian16(frame, 3), bigEndian16(frame, 1)};
        } else {
            const int length = bigEndian16(marker, 2);
            if (length < 2) return {};
            at += 2 + length;
        }
    }
    return {};
}

QImage readJpeg(QIODevice& file, const QString& name) {
    const QSize size = jpegFrameSize(file, name);
    if (size.isEmpty() || !fitsAllocationLimit(size.width(), size.height()) ||
        file.size() > mostEncodedBytes(size.width(), size.height()))
        raiseError(ErrInvalidPicture, name);
    const QByteArray data = readExactly(file, 0, file.size(), name);
    const QImage picture = decodeJpeg(bytesOf(data));
    if (picture.isNull()) raiseError(ErrInvalidPicture, name);
    return picture;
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
