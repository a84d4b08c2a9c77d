#include "app/UndoHistory.h"

#include "app/DrawWindow.h"
#include "app/Program.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"

namespace kv {

namespace {

void tell(const QString& text) { program().dialogs.msgBox(text, MsgOkOnly, QStringLiteral("Kelvora")); }

// The size of the 24-bit BMP file the writer makes of the picture.
qint64 fileBytes(const QImage& picture) {
    return 54 + qint64((picture.width() * 24 + 31) / 32 * 4) * picture.height();
}

void show(std::int32_t n, const QImage& snapshot) {
    Program& p = program();
    p.MasterTile().setPicture(snapshot);
    PropagateTile(p.drawWindow(), 0);
    p.history().UndoIndex = n;
}

// No operation reports an error to its caller: a failure ends the operation where it stands.
template <class F>
void completeOrNothing(F&& body) {
    ResumeNext guard;
    guard(body);
}

}  // namespace

UndoStates::UndoStates(PrivateFolder& folder, Changed changed)
    : changed_(std::move(changed)), writer_(folder, [this] { writerReported(); }) {}

void UndoStates::writerReported() {
    if (settleAsked_.exchange(true)) return;
    QMetaObject::invokeMethod(
        &eventThread_,
        [this] {
            settleAsked_ = false;
            settle();
        },
        Qt::QueuedConnection);
}

void UndoStates::keep(std::int32_t n, const QImage& picture) {
    dropAfter(n);
    // A history is one unbroken run of numbers; counters that jumped start a new one.
    if (!states_.empty() && states_.rbegin()->first < n - 1) dropUpTo(states_.rbegin()->first);
    const std::uint64_t serial = ++serial_;
    states_[n] = State{picture, serial, File::Pending, fileBytes(picture)};
    writer_.write(n, serial, picture);
}

QImage UndoStates::picture(std::int32_t n) {
    const auto it = states_.find(n);
    if (it == states_.end()) return {};
    State& state = it->second;
    if (!state.picture.isNull()) return state.picture;
    try {
        state.picture = LoadPicture(UndoSnapshotFile(n));
    } catch (const RuntimeError&) {
        states_.erase(it);
        tell(QStringLiteral("Error: cannot read ") + UndoSnapshotFile(n));
        return {};
    }
    return state.picture;
}

void UndoStates::dropAfter(std::int32_t n) {
    for (auto it = states_.upper_bound(n); it != states_.end(); it = states_.erase(it))
        if (it->second.file != File::Failed) writer_.remove(it->first);
}

void UndoStates::dropUpTo(std::int32_t n) {
    for (auto it = states_.begin(); it != states_.end() && it->first <= n; it = states_.erase(it))
        if (it->second.file != File::Failed) writer_.remove(it->first);
}

bool UndoStates::holdsOlderThan(std::int32_t n) const { return !states_.empty() && states_.begin()->first < n; }

void UndoStates::settle() {
    for (const SnapshotWriter::Result& result : writer_.takeResults()) {
        if (result.written) failures_.succeeded();
        const auto it = states_.find(result.number);
        if (it != states_.end() && it->second.serial == result.serial)
            it->second.file = result.written ? File::Written : File::Failed;
    }
    fitDisk();
    fitMemory();
    // Undo is open exactly while an older state is held, Redo while a newer one is.
    changed_(holdsOlderThan(UndoIndex), UndoIndex < UndoTop);
}

void UndoStates::waitForWriter() {
    writer_.waitUntilIdle();
    settle();
}

qint64 UndoStates::memoryUsed() const {
    qint64 used = 0;
    for (const auto& [n, state] : states_) used += state.picture.sizeInBytes();
    return used;
}

qint64 UndoStates::diskUsed() const {
    qint64 used = 0;
    for (const auto& [n, state] : states_)
        if (state.file != File::Failed) used += state.fileBytes;
    return used;
}

void UndoStates::fitDisk() {
    qint64 used = diskUsed();
    while (used > diskBudget && holdsOlderThan(UndoIndex)) {
        const auto oldest = states_.begin();
        if (oldest->second.file != File::Failed) used -= oldest->second.fileBytes;
        dropUpTo(oldest->first);
    }
}

void UndoStates::fitMemory() {
    const std::int32_t onShow = UndoIndex;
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
        while (failed != states_.end() && failed->first < onShow && failed->second.file != File::Failed) ++failed;
        if (failed == states_.end() || failed->first >= onShow) return;
        const std::int32_t n = failed->first;
        dropUpTo(n);
        used = memoryUsed();
        if (failures_.firstOfRun()) tell(QStringLiteral("Error: cannot write ") + UndoSnapshotFile(n));
    }
}

QString UndoSnapshotFile(int n) { return program().snapshotFolder() + QLatin1Char('/') + snapshotFileName(n); }

void SaveUndoSnapshot(Program& p) {
    completeOrNothing([&p] {
        UndoStates& history = p.history();
        history.keep(history.UndoIndex, p.MasterTile().image());
        ResumeNext step;
        // At the counter's limit the next snapshot takes the same number.
        step([&] { history.UndoIndex = CLng(double(history.UndoIndex) + 1); });
        history.UndoTop = history.UndoIndex;
        history.settle();
    });
}

void UndoStep() {
    completeOrNothing([] {
        Program& p = program();
        UndoStates& history = p.history();
        // The newest state lives only in the tile until its first undo.
        if (history.UndoIndex == history.UndoTop) history.keep(history.UndoIndex, p.MasterTile().image());
        const std::int32_t previous = CLng(double(history.UndoIndex) - 1);
        const QImage snapshot = history.picture(previous);
        // A state that is gone takes every older one with it: Undo stops where the history is whole.
        if (snapshot.isNull())
            history.dropUpTo(previous);
        else
            show(previous, snapshot);
        history.settle();
    });
}

void RedoStep() {
    completeOrNothing([] {
        Program& p = program();
        UndoStates& history = p.history();
        const std::int32_t next = CLng(double(history.UndoIndex) + 1);
        const QImage snapshot = history.picture(next);
        // A state that is gone takes every newer one with it: the one on show becomes the newest.
        if (snapshot.isNull()) {
            history.dropAfter(history.UndoIndex);
            history.UndoTop = std::min(history.UndoTop, history.UndoIndex);
        } else {
            show(next, snapshot);
        }
        history.settle();
    });
}

void PurgeUndoFiles() {
    const QString folder = program().snapshotFolder() + QLatin1Char('/');
    ResumeNext step;
    for (int n = 0; n <= 1000; ++n) step([&] { Kill(folder + snapshotFileName(n)); });
}

}  // namespace kv
