#pragma once
// The run's private folder: the undo snapshots and the staging files of the JPEG save and the copy.
// It lives in $XDG_RUNTIME_DIR when that is set, else in the system's temporary folder, under a
// fresh "kelvora-" name, mode 0700, with a lock file that tells a later run this one is alive.
//
// Something else may remove or replace it while the program runs (a temporary-files cleaner,
// another user's planted link): before each use the folder is looked at again without following
// links. A missing one is made again under the same name; anything that is not a folder of ours
// with mode 0700 is left alone and a fresh folder takes its place. Used from the event thread and
// the snapshot writer alike.
#include <QMutex>
#include <QString>

namespace kv {

class PrivateFolder {
public:
    // Makes this run's folder.
    PrivateFolder();
    // Removes the folder with everything in it, if it is still ours.
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The folder, checked and made again or replaced when needed; without a trailing separator.
    // When no folder can be made at all, the last one's name, so that what is written there fails.
    QString ready();

    // Removes the folders that earlier runs of this user left behind: those whose lock is stale.
    // Their number is not this run's to choose, so the snapshot writer does it, off the start-up.
    void removeLeftovers();

    // The name of the lock file inside every such folder.
    static QString lockName();

private:
    bool usable(const QString& path) const;
    bool make(const QString& path);
    void makeFresh();

    QMutex mutex_;
    QString path_;
    int lockFd_ = -1;
};

}  // namespace kv
