#include "app/UndoHistory.h"

#include "app/PrivateFolder.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace kv {

namespace {

// The size of the 24-bit BMP file the writer makes of the picture.
qint64 fileBytes(const QImage& picture) {
    return 54 + qint64((picture.width() * 24 + 31) / 32 * 4) * picture.height();
}

// No operation reports an error to its caller: a failure ends the operation where it stands.
template <class F>
void completeOrNothing(F&& body) {
    ResumeNext guard;
    guard(body);
}

}  // namespace

UndoHistory::UndoHistory(PrivateFolder& folder, Surroundings surroundings)
    : folder_(folder), surroundings_(std::move(surroundings)), writer_(folder, [this] { writerReported(); }) {}

void UndoHistory::writerReported() {
    if (settleAsked_.exchange(true)) return;
    QMetaObject::invokeMethod(
        &eventThread_,
        [this] {
            settleAsked_ = false;
            settle();
        },
        Qt::QueuedConnection);
}

void UndoHistory::keep(std::int32_t n, const QImage& picture) {
    dropAfter(n);
    // A history is one unbroken run of numbers; counters that jumped start a new one.
    if (!states_.empty() && states_.rbegin()->first < n - 1) dropUpTo(states_.rbegin()->first);
    const std::uint64_t serial = ++serial_;
    states_[n] = State{picture, serial, File::Pending, fileBytes(picture)};
    writer_.write(n, serial, picture);
}

QImage UndoHistory::picture(std::int32_t n) {
    const auto it = states_.find(n);
    if (it == states_.end()) return {};
    State& state = it->second;
    if (!state.picture.isNull()) return state.picture;
    try {
        state.picture = LoadPicture(UndoSnapshotFile(n));
    } catch (const RuntimeError&) {
        states_.erase(it);
        surroundings_.tell(QStringLiteral("Error: cannot read ") + UndoSnapshotFile(n));
        return {};
    }
    return state.picture;
}

void UndoHistory::dropAfter(std::int32_t n) {
    for (auto it = states_.upper_bound(n); it != states_.end(); it = states_.erase(it))
        if (it->second.file != File::Failed) writer_.remove(it->first);
}

void UndoHistory::dropUpTo(std::int32_t n) {
    for (auto it = states_.begin(); it != states_.end() && it->first <= n; it = states_.erase(it))
        if (it->second.file != File::Failed) writer_.remove(it->first);
}

bool UndoHistory::holdsOlderThan(std::int32_t n) const { return !states_.empty() && states_.begin()->first < n; }

void UndoHistory::settle() {
    for (const SnapshotWriter::Result& result : writer_.takeResults()) {
        if (result.written) failures_.succeeded();
        const auto it = states_.find(result.number);
        if (it != states_.end() && it->second.serial == result.serial)
            it->second.file = result.written ? File::Written : File::Failed;
    }
    fitDisk();
    fitMemory();
    // Undo is open exactly while an older state is held, Redo while a newer one is.
    surroundings_.changed(holdsOlderThan(UndoIndex), UndoIndex < UndoTop);
}

void UndoHistory::waitForWriter() {
    writer_.waitUntilIdle();
    settle();
}

qint64 UndoHistory::memoryUsed() const {
    qint64 used = 0;
    for (const auto& [n, state] : states_) used += state.picture.sizeInBytes();
    return used;
}

qint64 UndoHistory::diskUsed() const {
    qint64 used = 0;
    for (const auto& [n, state] : states_)
        if (state.file != File::Failed) used += state.fileBytes;
    return used;
}

void UndoHistory::fitDisk() {
    qint64 used = diskUsed();
    while (used > diskBudget && holdsOlderThan(UndoIndex)) {
        const auto oldest = states_.begin();
        if (oldest->second.file != File::Failed) used -= oldest->second.fileBytes;
        dropUpTo(oldest->first);
    }
}

void UndoHistory::fitMemory() {
    qint64 used = memoryUsed();
    // Pictures whose files are written leave memory first, the oldest first.
    for (auto it = states_.begin(); it != states_.end() && used > memoryBudget; ++it) {
        State& state = it->second;
        if (state.file != File::Written || state.picture.isNull()) continue;
        used -= state.picture.sizeInBytes();
        state.picture = QImage();
    }
    // Still too much: the oldest state that has no file can't be kept, nor can anything older.
    // Pictures whose writes are under way stay until the writer is done with them.
    while (used > memoryBudget) {
        auto failed = states_.begin();
        while (failed != states_.end() && failed->first < UndoIndex && failed->second.file != File::Failed) ++failed;
        if (failed == states_.end() || failed->first >= UndoIndex) return;
        const std::int32_t n = failed->first;
        dropUpTo(n);
        used = memoryUsed();
        if (failures_.firstOfRun()) surroundings_.tell(QStringLiteral("Error: cannot write ") + UndoSnapshotFile(n));
    }
}

QString UndoHistory::UndoSnapshotFile(std::int32_t n) { return folder_.ready() + QLatin1Char('/') + snapshotFileName(n); }

void UndoHistory::show(std::int32_t n, const QImage& picture) {
    surroundings_.show(picture);
    UndoIndex = n;
}

void UndoHistory::SaveUndoSnapshot() {
    completeOrNothing([this] {
        keep(UndoIndex, surroundings_.tile());
        ResumeNext step;
        // At the counter's limit the next snapshot takes the same number.
        step([&] { UndoIndex = CLng(double(UndoIndex) + 1); });
        UndoTop = UndoIndex;
        settle();
    });
}

void UndoHistory::UndoStep() {
    completeOrNothing([this] {
        // The newest state lives only in the tile until its first undo.
        if (UndoIndex == UndoTop) keep(UndoIndex, surroundings_.tile());
        const std::int32_t previous = CLng(double(UndoIndex) - 1);
        const QImage snapshot = picture(previous);
        // A state that is gone takes every older one with it: Undo stops where the history is whole.
        if (snapshot.isNull())
            dropUpTo(previous);
        else
            show(previous, snapshot);
        settle();
    });
}

void UndoHistory::RedoStep() {
    completeOrNothing([this] {
        const std::int32_t next = CLng(double(UndoIndex) + 1);
        const QImage snapshot = picture(next);
        // A state that is gone takes every newer one with it: the one on show becomes the newest.
        if (snapshot.isNull()) {
            dropAfter(UndoIndex);
            UndoTop = std::min(UndoTop, UndoIndex);
        } else {
            show(next, snapshot);
        }
        settle();
    });
}

void UndoHistory::PurgeUndoFiles() {
    const QString folder = folder_.ready() + QLatin1Char('/');
    ResumeNext step;
    for (int n = 0; n <= 1000; ++n) step([&] { Kill(folder + snapshotFileName(n)); });
}

}  // namespace kv
