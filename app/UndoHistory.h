#pragma once
// The undo history: the earlier states of the master tile, numbered from 0. UndoIndex and UndoTop
// count them; the toolbar's Undo and Redo buttons show where the history stands.
//
// A state is kept in memory the moment it is taken (an image value shares the tile's pixels until
// the tile is drawn on) and Undo and Redo show it from there. Its file undo<n>.bmp in the private
// folder is written behind, by the snapshot writer; once the file is written the picture may leave
// memory, and is read back from the file when it is needed again.
//
// Bounds: the pictures held in memory take at most kMemoryBudget bytes, beyond those whose writes
// are still under way; the files take at most kDiskBudget bytes, and past it the oldest states are
// dropped. Each counts what it really costs: a picture its pixels, its header and its entry here;
// a file its whole blocks on the disk (a state in its file only is paid for there). The totals are
// kept as the states change, so a step costs the same whatever the length of the history.
//
// A state whose file cannot be written stays in memory and the history goes on; only when memory
// must give it up is it dropped, with every older state, and that is said once per run of
// failures. Undo stops at the oldest state held. A step that finds its state gone always says so.
//
// States leave the history behind the user's back too, when the writer reports: the report is
// carried to the event thread and the buttons follow at once.
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "app/FailureNotice.h"
#include "app/SnapshotWriter.h"

namespace kv {

class PrivateFolder;

class UndoHistory {
public:
    // 32 MiB hold about 200 states of the largest tile (200 x 200) in memory; 128 MiB of files hold
    // about 1,100 of them (120 kB each), about 3,000 of the default tile.
    static constexpr qint64 kMemoryBudget = qint64(32) << 20;
    static constexpr qint64 kDiskBudget = qint64(128) << 20;

    // What the history acts on beside its folder.
    struct Surroundings {
        // The tile it keeps, and how a state is put on show in every tile.
        std::function<QImage()> tile;
        std::function<void(const QImage&)> show;
        // Where its messages go.
        std::function<void(const QString&)> tell;
        // Told whether Undo and Redo can step, after every change of the history.
        std::function<void(bool canUndo, bool canRedo)> changed;
    };

    UndoHistory(PrivateFolder& folder, Surroundings surroundings);

    std::int32_t UndoIndex = 0;
    std::int32_t UndoTop = 0;

    // Keeps the tile as state UndoIndex and makes it the newest state.
    void SaveUndoSnapshot();
    // Shows the previous state, keeping the newest one first when it is the one on show.
    void UndoStep();
    // Shows the next state.
    void RedoStep();
    // Deletes snapshot files 0 to 1000.
    void PurgeUndoFiles();

    QString UndoSnapshotFile(std::int32_t n);

    // Takes in what the writer finished, applies the budgets (the states from UndoIndex on are
    // never dropped) and tells where the history stands.
    void settle();

    // For tests and measurements: waits for the writer, then settles.
    void waitForWriter();
    SnapshotWriter& writer() { return writer_; }
    qint64 memoryBudget = kMemoryBudget;
    qint64 diskBudget = kDiskBudget;

    // The bytes of the pictures held in memory and of the files written or being written.
    qint64 memoryUsed() const { return memoryUsed_; }
    qint64 diskUsed() const { return diskUsed_; }
    // What a state of this picture costs in memory while its picture is held, and on disk.
    static qint64 memoryCost(const QImage& picture);
    static qint64 diskCost(const QImage& picture);

private:
    enum class File { Pending, Written, Failed };
    struct State {
        QImage picture;  // null once it lives in its file only
        std::uint64_t serial;
        File file;
        qint64 diskCost;
    };
    using States = std::map<std::int32_t, State>;
    // Every change to a state goes through these, which keep the totals and the indexes true.
    void add(std::int32_t n, State state);
    template <class F>
    void change(States::iterator it, F&& how);
    States::iterator erase(States::iterator it);
    void count(States::const_iterator it, int sign);
    // State n becomes `picture`; the states after n leave the history.
    void keep(std::int32_t n, const QImage& picture);
    // State n's picture from memory or from its file; a null image when n is not held or its file
    // is gone (then n leaves the history, and that is said).
    QImage picture(std::int32_t n);
    // The states newer than n, or n and the older ones, leave the history.
    void dropAfter(std::int32_t n);
    void dropUpTo(std::int32_t n);
    // Whether some state older than n is held.
    bool holdsOlderThan(std::int32_t n) const;
    void show(std::int32_t n, const QImage& picture);
    void fitMemory();
    void fitDisk();
    // Runs on the writer's thread: one settle at a time is asked of the event thread.
    void writerReported();

    PrivateFolder& folder_;
    Surroundings surroundings_;
    States states_;
    qint64 memoryUsed_ = 0;
    qint64 diskUsed_ = 0;
    // The states whose pictures may leave memory (their files are written), and those whose files
    // could not be written.
    std::set<std::int32_t> inMemoryWritten_;
    std::set<std::int32_t> failed_;
    std::uint64_t serial_ = 0;
    FailureNotice failures_;
    // Pictures let go of return their memory to the system once the clicks have paused; the
    // allocator would keep it for itself otherwise.
    bool released_ = false;
    QTimer returnMemory_;
    // The writer's reports are delivered on the thread that made the history, while it lives.
    QObject eventThread_;
    std::atomic<bool> settleAsked_ = false;
    SnapshotWriter writer_;  // last: its thread stops before anything it reports to goes
};

}  // namespace kv
