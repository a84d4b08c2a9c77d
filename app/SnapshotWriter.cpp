#include "app/SnapshotWriter.h"

#include <QFile>

#include "app/PrivateFolder.h"
#include "platform/files/PictureFile.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {

QString snapshotFileName(std::int32_t n) {
    return QStringLiteral("undo") + QString::number(n) + QStringLiteral(".bmp");
}

SnapshotWriter::SnapshotWriter(PrivateFolder& folder, std::function<void()> reported)
    : folder_(folder), reported_(std::move(reported)), thread_([this] { run(); }) {}

SnapshotWriter::~SnapshotWriter() {
    {
        std::lock_guard hold(mutex_);
        jobs_.clear();
        waitingWrites_.clear();
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SnapshotWriter::write(std::int32_t number, std::uint64_t serial, const QImage& picture) {
    {
        std::lock_guard hold(mutex_);
        // A write of the same number not yet begun would be overwritten by this one: it is dropped,
        // so clicks faster than the disk queue at most one write a number.
        dropWaitingWrite(number);
        waitingWrites_[number] = jobs_.insert(jobs_.end(), {number, serial, picture});
    }
    wake_.notify_one();
}

void SnapshotWriter::remove(std::int32_t number) {
    {
        std::lock_guard hold(mutex_);
        // A file about to be deleted need not be written: its picture leaves memory now.
        dropWaitingWrite(number);
        jobs_.push_back({number, 0, QImage()});
    }
    wake_.notify_one();
}

void SnapshotWriter::dropWaitingWrite(std::int32_t number) {
    const auto waiting = waitingWrites_.find(number);
    if (waiting == waitingWrites_.end()) return;
    jobs_.erase(waiting->second);
    waitingWrites_.erase(waiting);
}

std::vector<SnapshotWriter::Result> SnapshotWriter::takeResults() {
    std::lock_guard hold(mutex_);
    return std::exchange(results_, {});
}

void SnapshotWriter::waitUntilIdle() {
    std::unique_lock hold(mutex_);
    idle_.wait(hold, [this] { return held_ || (jobs_.empty() && !busy_); });
}

void SnapshotWriter::setHeld(bool held) {
    {
        std::lock_guard hold(mutex_);
        held_ = held;
    }
    wake_.notify_all();
    idle_.notify_all();
}

void SnapshotWriter::run() {
    folder_.removeLeftovers();
    std::unique_lock hold(mutex_);
    busy_ = false;
    idle_.notify_all();
    for (;;) {
        wake_.wait(hold, [this] { return stopping_ || (!held_ && !jobs_.empty()); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (!job.picture.isNull()) waitingWrites_.erase(job.number);
        busy_ = true;
        hold.unlock();
        const QString path = folder_.ready() + QLatin1Char('/') + snapshotFileName(job.number);
        bool written = false;
        if (job.picture.isNull()) {
            QFile::remove(path);
        } else {
            try {
                SaveScratchPicture(job.picture, path);
                written = true;
            } catch (const RuntimeError&) {
            }
        }
        job.picture = QImage();
        hold.lock();
        if (job.serial != 0) {
            results_.push_back({job.number, job.serial, written});
            // Told before the writer counts as idle, so whoever waited for it finds the report sent.
            hold.unlock();
            reported_();
            hold.lock();
        }
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace kv
