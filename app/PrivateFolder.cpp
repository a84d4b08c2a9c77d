#include "app/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace kv {

namespace {

const QString kPrefix = QStringLiteral("kelvora-");

QStringList bases() {
    QStringList found;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) found << QDir::cleanPath(runtime);
    found << QDir::tempPath();
    return found;
}

bool lstatOf(const QString& path, struct stat& st) { return ::lstat(QFile::encodeName(path).constData(), &st) == 0; }

bool ownedFolder(const struct stat& st) { return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid(); }

QString randomName() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = kPrefix;
    for (int i = 0; i < 8; ++i) name += QLatin1Char(letters[QRandomGenerator::system()->bounded(62)]);
    return name;
}

// A folder of an earlier run goes only when it is a real folder of this user whose lock file is
// there and stale: a run that is still starting has no lock yet, a live one holds it.
void removeIfLeftOver(const QString& folder) {
    struct stat st;
    if (!lstatOf(folder, st) || !ownedFolder(st)) return;
    const QString lockPath = folder + QLatin1Char('/') + PrivateFolder::lockName();
    if (!lstatOf(lockPath, st) || !S_ISREG(st.st_mode)) return;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) return;
    lock.unlock();
    // Qt's recursive removal deletes a link, never what it points to.
    QDir(folder).removeRecursively();
}

void removeLeftoversIn(const QString& base) {
    const QStringList names = QDir(base).entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& name : names) removeIfLeftOver(base + QLatin1Char('/') + name);
}

// The lock is written the way QLockFile writes one (process id, program name, host name) and held
// with flock, so a later run's QLockFile sees it alive while this process runs and stale after.
int takeLock(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + PrivateFolder::lockName());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray content = QByteArray::number(::getpid()) + '\n' +
                               QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8() +
                               '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::write(fd, content.constData(), size_t(content.size())) != content.size()) {
        // A lock that names nobody would keep the folder from ever being swept away.
        ::close(fd);
        ::unlink(name.constData());
        return -1;
    }
    return fd;
}

}  // namespace

PrivateFolder::PrivateFolder() {
    // Every file of the folder is written by this process: a file-size limit must make a write
    // fail, never end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    makeFresh();
}

void PrivateFolder::removeLeftovers() {
    for (const QString& base : bases()) removeLeftoversIn(base);
}

PrivateFolder::~PrivateFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
    if (usable(path_)) QDir(path_).removeRecursively();
}

QString PrivateFolder::lockName() { return QStringLiteral("lock"); }

QString PrivateFolder::ready() {
    QMutexLocker hold(&mutex_);
    if (usable(path_)) return path_;
    struct stat st;
    if (!lstatOf(path_, st) && errno == ENOENT && make(path_)) return path_;
    makeFresh();
    return path_;
}

bool PrivateFolder::usable(const QString& path) const {
    struct stat st;
    return !path.isEmpty() && lstatOf(path, st) && ownedFolder(st) && (st.st_mode & 07777) == 0700;
}

bool PrivateFolder::make(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // mkdir fails on a name that exists, whatever it is, so nothing planted is ever taken over.
    if (::mkdir(name.constData(), 0700) != 0) return false;
    // The umask may have narrowed the mode; the folder is ours already, opened without following links.
    const int dir = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return false;
    ::fchmod(dir, 0700);
    ::close(dir);
    if (!usable(path)) return false;
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = takeLock(path);
    return true;
}

void PrivateFolder::makeFresh() {
    for (const QString& base : bases()) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString candidate = base + QLatin1Char('/') + randomName();
            if (make(candidate)) {
                path_ = candidate;
                return;
            }
        }
    }
}

}  // namespace kv
