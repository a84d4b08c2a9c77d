#pragma once
// The one thread that writes the undo snapshots' files into the private folder behind the event
// thread, in the order they were asked for (after it has swept away the folders of earlier runs), so that two writes of the same number land in order
// and a delete after a write deletes what was written. Nothing on the event thread waits for it;
// the history collects what became of each write at its next step.
#include <QImage>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kv {

class PrivateFolder;

// The snapshot file of number n inside the private folder: "undo", n in decimal, ".bmp".
QString snapshotFileName(std::int32_t n);

class SnapshotWriter {
public:
    struct Result {
        std::int32_t number;
        std::uint64_t serial;
        bool written;
    };

    // `reported` runs on the writer's thread each time a result is ready to take.
    SnapshotWriter(PrivateFolder& folder, std::function<void()> reported);
    // Drops the writes not begun and waits for the one under way.
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // Writes the picture as snapshot `number`; the result carries `serial` back. A write of the
    // same number still waiting is dropped without a result: this one takes its place.
    void write(std::int32_t number, std::uint64_t serial, const QImage& picture);
    // Deletes snapshot `number`'s file once every write asked for before has landed; a write of it
    // still waiting is dropped without a result, and its picture with it.
    void remove(std::int32_t number);
    // What became of the writes finished since the last call, in their order.
    std::vector<Result> takeResults();

    // For tests and measurements: waits until nothing is queued or under way (at once while the
    // writer is held), and holds the writer (it begins nothing new) or lets it go on.
    void waitUntilIdle();
    void setHeld(bool held);

private:
    struct Job {
        std::int32_t number;
        std::uint64_t serial;
        QImage picture;  // null: delete the file
    };
    void run();
    // Drops the write of `number` not yet begun, if there is one.
    void dropWaitingWrite(std::int32_t number);

    PrivateFolder& folder_;
    std::function<void()> reported_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::list<Job> jobs_;
    // The writes not yet begun, by number: at most one a number.
    std::unordered_map<std::int32_t, std::list<Job>::iterator> waitingWrites_;
    std::vector<Result> results_;
    bool busy_ = true;  // until the sweep of earlier runs' folders is done
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts once everything it uses exists
};

}  // namespace kv
