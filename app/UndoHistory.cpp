#include "app/UndoHistory.h"

#include <QDir>
#include <malloc.h>

#include "app/PrivateFolder.h"
#include "platform/files/Files.h"
#include "platform/files/PictureFile.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"

namespace kv {

namespace {

// Beside its pixels a picture in memory takes the image's shared data (about 200 bytes with the
// allocator's own) and its entry in the map of states (a tree node holding the state).
constexpr qint64 kPictureHeaderBytes = 256;
constexpr qint64 kEntryBytes = 128;
// File systems give a file whole blocks (tmpfs whole pages).
constexpr qint64 kFileBlockBytes = 4096;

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
    : folder_(folder), surroundings_(std::move(surroundings)), writer_(folder, [this] { writerReported(); }) {
    returnMemory_.setSingleShot(true);
    returnMemory_.setInterval(1000);
    QObject::connect(&returnMemory_, &QTimer::timeout, [] { malloc_trim(0); });
}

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

qint64 UndoHistory::memoryCost(const QImage& picture) {
    return picture.isNull() ? 0 : picture.sizeInBytes() + kPictureHeaderBytes + kEntryBytes;
}

qint64 UndoHistory::diskCost(const QImage& picture) {
    return (fileBytes(picture) + kFileBlockBytes - 1) / kFileBlockBytes * kFileBlockBytes;
}

void UndoHistory::count(States::const_iterator it, int sign) {
    const auto& [n, state] = *it;
    memoryUsed_ += sign * memoryCost(state.picture);
    if (state.file != File::Failed) diskUsed_ += sign * state.diskCost;
    auto index = [&, n = n](std::set<std::int32_t>& set, bool member) {
        if (member) sign > 0 ? void(set.insert(n)) : void(set.erase(n));
    };
    index(inMemoryWritten_, state.file == File::Written && !state.picture.isNull());
    index(failed_, state.file == File::Failed);
}

void UndoHistory::add(std::int32_t n, State state) {
    if (const auto old = states_.find(n); old != states_.end()) erase(old);
    count(states_.emplace(n, std::move(state)).first, +1);
}

template <class F>
void UndoHistory::change(States::iterator it, F&& how) {
    count(it, -1);
    how(it->second);
    count(it, +1);
}

UndoHistory::States::iterator UndoHistory::erase(States::iterator it) {
    released_ = true;
    count(it, -1);
    return states_.erase(it);
}

void UndoHistory::keep(std::int32_t n, const QImage& picture) {
    dropAfter(n);
    // A history is one unbroken run of numbers; counters that jumped start a new one.
    if (!states_.empty() && states_.rbegin()->first < n - 1) dropUpTo(states_.rbegin()->first);
    const std::uint64_t serial = ++serial_;
    add(n, State{picture, serial, File::Pending, diskCost(picture)});
    writer_.write(n, serial, picture);
}

QImage UndoHistory::picture(std::int32_t n) {
    const auto it = states_.find(n);
    if (it == states_.end()) return {};
    if (!it->second.picture.isNull()) return it->second.picture;
    QImage loaded;
    try {
        loaded = LoadPicture(UndoSnapshotFile(n));
    } catch (const RuntimeError&) {
        erase(it);
        surroundings_.tell(QStringLiteral("Error: cannot read ") + UndoSnapshotFile(n));
        return {};
    }
    change(it, [&](State& state) { state.picture = loaded; });
    return loaded;
}

void UndoHistory::dropAfter(std::int32_t n) {
    for (auto it = states_.upper_bound(n); it != states_.end();) {
        if (it->second.file != File::Failed) writer_.remove(it->first);
        it = erase(it);
    }
}

void UndoHistory::dropUpTo(std::int32_t n) {
    for (auto it = states_.begin(); it != states_.end() && it->first <= n;) {
        if (it->second.file != File::Failed) writer_.remove(it->first);
        it = erase(it);
    }
}

bool UndoHistory::holdsOlderThan(std::int32_t n) const { return !states_.empty() && states_.begin()->first < n; }

void UndoHistory::settle() {
    for (const SnapshotWriter::Result& result : writer_.takeResults()) {
        if (result.written) failures_.succeeded();
        const auto it = states_.find(result.number);
        if (it != states_.end() && it->second.serial == result.serial)
            change(it, [&](State& state) { state.file = result.written ? File::Written : File::Failed; });
    }
    fitDisk();
    fitMemory();
    if (std::exchange(released_, false)) returnMemory_.start();
    // Undo is open exactly while an older state is held, Redo while a newer one is.
    surroundings_.changed(holdsOlderThan(UndoIndex), UndoIndex < UndoTop);
}

void UndoHistory::waitForWriter() {
    writer_.waitUntilIdle();
    settle();
}

void UndoHistory::fitDisk() {
    while (diskUsed_ > diskBudget && holdsOlderThan(UndoIndex)) dropUpTo(states_.begin()->first);
}

void UndoHistory::fitMemory() {
    // Pictures whose files are written leave memory first, the oldest first.
    while (memoryUsed_ > memoryBudget && !inMemoryWritten_.empty()) {
        change(states_.find(*inMemoryWritten_.begin()), [](State& state) { state.picture = QImage(); });
        released_ = true;
    }
    // Still too much: the oldest state that has no file can't be kept, nor can anything older.
    // Pictures whose writes are under way stay until the writer is done with them.
    while (memoryUsed_ > memoryBudget && !failed_.empty() && *failed_.begin() < UndoIndex) {
        const std::int32_t n = *failed_.begin();
        dropUpTo(n);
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
    // Only this run writes into its folder, so it holds few snapshot files or, fresh, none: one
    // look at the folder finds those to delete.
    const QDir folder(folder_.ready());
    ResumeNext step;
    for (const QString& name : folder.entryList({QStringLiteral("undo*.bmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
        bool number = false;
        const int n = name.mid(4, name.size() - 8).toInt(&number);
        if (number && n >= 0 && n <= 1000 && name == snapshotFileName(n)) step([&] { Kill(folder.filePath(name)); });
    }
}

}  // namespace kv
