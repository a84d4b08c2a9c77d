#include "platform/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include "platform/RuntimeError.h"

namespace kv {

namespace {

quint32 littleEndian(const QByteArray& data, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | quint8(data[at + i]);
    return v;
}

// Qt's decoders accept a file cut short and fill in the rest; the runtime refuses it. Each check
// asks whether the bytes that the first picture needs are all there.

bool bmpComplete(const QByteArray& data) {
    if (data.size() < 26) return false;
    const quint32 headerSize = littleEndian(data, 14, 4);
    const bool core = headerSize == 12;
    if (!core && data.size() < 34) return false;
    const qint64 width = core ? littleEndian(data, 18, 2) : qint32(littleEndian(data, 18, 4));
    const qint64 height = core ? qint64(littleEndian(data, 20, 2)) : qint64(qint32(littleEndian(data, 22, 4)));
    const qint64 bitCount = littleEndian(data, core ? 24 : 28, 2);
    const quint32 compression = core ? 0 : littleEndian(data, 30, 4);
    const bool uncompressed = compression == 0 || compression == 3;
    if (!uncompressed) return true;  // run-length data is left to the decoder
    const double stride = std::floor((std::abs(double(width)) * bitCount + 31) / 32) * 4;
    return data.size() >= littleEndian(data, 10, 4) + stride * std::abs(double(height));
}

// Entropy-coded data never holds FF D9 (a data FF is followed by 00 or a restart marker), so the
// end-of-image marker after the last start of scan closes the picture.
bool jpegComplete(const QByteArray& data) {
    const qsizetype scan = data.lastIndexOf(QByteArrayView("\xFF\xDA"));
    return scan >= 0 && data.indexOf(QByteArrayView("\xFF\xD9"), scan) >= 0;
}

// Walks the blocks up to the end of the first image's data.
bool gifComplete(const QByteArray& data) {
    auto colourTableSize = [](quint8 flags) { return (flags & 0x80) ? 3 << ((flags & 7) + 1) : 0; };
    auto skipSubBlocks = [&](qsizetype at) -> qsizetype {
        while (at < data.size() && data[at] != 0) at += 1 + quint8(data[at]);
        return at < data.size() ? at + 1 : -1;
    };
    if (data.size() < 13) return false;
    qsizetype at = 13 + colourTableSize(quint8(data[10]));
    while (at >= 0 && at < data.size()) {
        const quint8 block = quint8(data[at]);
        if (block == 0x21) {
            at = skipSubBlocks(at + 2);
        } else if (block == 0x2C) {
            if (at + 10 > data.size()) return false;
            return skipSubBlocks(at + 10 + colourTableSize(quint8(data[at + 9])) + 1) >= 0;
        } else {
            return false;
        }
    }
    return false;
}

bool pictureComplete(const QByteArray& format, const QByteArray& data) {
    if (format == "bmp") return bmpComplete(data);
    if (format == "jpeg") return jpegComplete(data);
    return gifComplete(data);
}

}  // namespace

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    if (!info.exists()) raise(ErrFileNotFound, path);
    // Opening a FIFO would block; a device or folder holds no picture file.
    if (!info.isFile()) raise(ErrPathAccess, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) raise(ErrPathAccess, path);
    QByteArray data = file.readAll();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg") raise(ErrInvalidPicture, path);
    if (!pictureComplete(format, data)) raise(ErrInvalidPicture, path);
    QImage image;
    if (!reader.read(&image)) raise(ErrInvalidPicture, path);
    return image.convertToFormat(QImage::Format_RGB32);
}

void replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile())) raise(ErrPathAccess, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) raise(ErrPathAccess, path);
    // Qt 6.4's commit renames the file into place even when flushing its last buffered bytes
    // failed, so the flush is checked first. Without a commit the temporary file is discarded.
    if (!write(file) || !file.flush() || !file.commit()) raise(ErrPathAccess, path);
}

void SavePicture(const QImage& picture, const QString& path) {
    // Qt's BMP writer stores any 32-bit image with 24 bits a pixel but an indexed one with its
    // palette; the conversion makes every saved picture a 24-bit file.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    replaceFile(path, [&](QIODevice& device) {
        QImageWriter writer(&device, "bmp");
        return writer.write(rgb);
    });
}

void SaveScratchPicture(const QImage& picture, const QString& path) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "bmp");
        if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) raise(ErrPathAccess, path);
    }
    const QByteArray name = QFile::encodeName(path);
    // Written over in place and cut to its new length after: ext4 flushes a file that was truncated
    // to nothing and written again as it is closed, which would cost the write its speed.
    // Non-blocking, so that a FIFO under the name is refused rather than waited on.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) raise(ErrPathAccess, path);
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool written = regular;
    for (qsizetype at = 0; written && at < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + at, size_t(bytes.size() - at), off_t(at));
        if (n > 0)
            at += n;
        else if (n == 0 || errno != EINTR)
            written = false;
    }
    written = written && ::ftruncate(fd, off_t(bytes.size())) == 0;
    ::close(fd);
    if (!written) {
        if (regular) ::unlink(name.constData());
        raise(ErrPathAccess, path);
    }
}

void Kill(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) raise(ErrFileNotFound, path);
    if (info.isDir()) raise(ErrPathAccess, path);
    if (!QFile::remove(path)) raise(ErrPathAccess, path);
}

void MkDir(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) raise(ErrPathAccess, path);
    if (!path.isEmpty() && !info.dir().exists()) raise(ErrPathNotFound, path);
    if (!QDir().mkdir(path)) raise(ErrPathAccess, path);
}

QString AppPath() { return QCoreApplication::applicationDirPath(); }

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The name may have been replaced since the stat: a non-blocking open and a second look at
    // what was opened keep a FIFO from ever blocking here.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

}  // namespace kv
