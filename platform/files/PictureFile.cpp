#include "platform/files/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/Files.h"
#include "platform/files/PictureReader.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    if (!info.exists()) raiseError(ErrFileNotFound, path);
    // Opening a FIFO would block; a device or folder holds no picture file.
    if (!info.isFile()) raiseError(ErrPathAccess, path);
    QFile file(path);
    // Unbuffered: the reader asks for exactly the bytes it needs.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) raiseError(ErrPathAccess, path);
    return readPicture(file, path);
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
        if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) raiseError(ErrPathAccess, path);
    }
    const QByteArray name = QFile::encodeName(path);
    // Written over in place and cut to its new length after: ext4 flushes a file that was truncated
    // to nothing and written again as it is closed, which would cost the write its speed.
    // Non-blocking, so that a FIFO under the name is refused rather than waited on.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) raiseError(ErrPathAccess, path);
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
        raiseError(ErrPathAccess, path);
    }
}

}  // namespace kv
