#include "platform/files/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile())) raiseError(ErrPathAccess, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) raiseError(ErrPathAccess, path);
    // Qt 6.4's commit renames the file into place even when flushing its last buffered bytes
    // failed, so the flush is checked first. Without a commit the temporary file is discarded.
    if (!write(file) || !file.flush() || !file.commit()) raiseError(ErrPathAccess, path);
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

void Kill(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) raiseError(ErrFileNotFound, path);
    if (info.isDir()) raiseError(ErrPathAccess, path);
    if (!QFile::remove(path)) raiseError(ErrPathAccess, path);
}

void MkDir(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) raiseError(ErrPathAccess, path);
    if (!path.isEmpty() && !info.dir().exists()) raiseError(ErrPathNotFound, path);
    if (!QDir().mkdir(path)) raiseError(ErrPathAccess, path);
}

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
