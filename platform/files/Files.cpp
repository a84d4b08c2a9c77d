#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/RuntimeError.h"

namespace kv {

void replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile())) raiseError(ErrPathAccess, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) raiseError(ErrPathAccess, path);
    // Qt 6.4's commit renames the file into place even when flushing its last buffered bytes
    // failed, so the flush is checked first. Without a commit the temporary file is discarded.
    if (!write(file) || !file.flush() || !file.commit()) raiseError(ErrPathAccess, path);
}

namespace {

// The scratch folder, opened without following a link; -1 when it is missing or no folder.
int openScratchFolder(const QString& folder) {
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A fresh file in the folder under a random name, locked; -1 when none can be made. A sweep that
// came between the create and the lock has the file or took it away: another name is tried.
int createLockedFile(int folder, QByteArray& name, mode_t mode) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat byName {}, opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name.constData(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstat(fd, &opened) == 0 && byName.st_ino == opened.st_ino && byName.st_dev == opened.st_dev)
            return fd;
        ::close(fd);
    }
    return -1;
}

}  // namespace

void replaceFileThrough(const QString& path, const QString& scratchFolder,
                        const std::function<bool(QIODevice&)>& write) {
    const QByteArray target = QFile::encodeName(path);
    struct stat former {};
    const bool replacing = !path.isEmpty() && ::stat(target.constData(), &former) == 0;
    // As replaceFile: only a regular file is replaced, and only one that may be written.
    if (path.isEmpty() || (replacing && (!S_ISREG(former.st_mode) || ::access(target.constData(), W_OK) != 0)))
        raiseError(ErrPathAccess, path);
    ::mkdir(QFile::encodeName(scratchFolder).constData(), 0777);
    const int folder = openScratchFolder(scratchFolder);
    if (folder < 0) raiseError(ErrPathAccess, path);
    QByteArray name;
    // A file that replaces another takes its permissions, and nobody else reads it before.
    const int fd = createLockedFile(folder, name, replacing ? 0600 : 0666);
    bool written = false;
    if (fd >= 0) {
        QFile file;
        written = file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && write(file) && file.flush();
        file.close();
        written = written && (!replacing || ::fchmod(fd, former.st_mode & 07777) == 0) && ::fsync(fd) == 0 &&
                  ::renameat(folder, name.constData(), AT_FDCWD, target.constData()) == 0;
        if (!written) ::unlinkat(folder, name.constData(), 0);
        ::close(fd);
    }
    ::close(folder);
    if (!written) raiseError(ErrPathAccess, path);
}

void removeUnfinishedFiles(const QString& scratchFolder) {
    const int folder = openScratchFolder(scratchFolder);
    if (folder < 0) return;
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
        // Non-blocking, so that a FIFO is never waited on.
        const int fd = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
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
