// What a user waits for in the history on the largest tile (200 x 200 pixels): the snapshot before
// an edit, Undo and Redo from memory (the first Undo after an edit included) and from a file, the
// JPEG and BMP saves and Copy, beside Pillow's JPEG save with an fsync of the same picture; also
// what the history holds after 1,000 snapshots, a click, Undo and Redo after 100,000 edits of the
// smallest tile, and resident memory 5 s after a burst of 10,000 clicks. A fixed reference loop
// runs first and last, so a loaded machine shows in the figures.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "LargestTile.h"
#include "app/PrivateFolder.h"
#include "app/ToolbarKeys.h"
#include "app/UndoHistory.h"
#include "platform/files/PictureFile.h"

namespace {

using kv::bench::LargestTile;

void ReferenceLoop(benchmark::State& state) {
    for (auto _ : state) {
        std::uint32_t x = 1;
        for (int i = 0; i < 1000000; ++i) {
            x = x * 1664525u + 1013904223u;
            benchmark::DoNotOptimize(x);
        }
    }
}
BENCHMARK(ReferenceLoop)->Name("ReferenceLoop/first")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

kv::UndoHistory& history(LargestTile& tile) { return tile.program->history(); }
void settle(LargestTile& tile) { history(tile).waitForWriter(); }

// An edit the way a command makes one: the snapshot, then the tile drawn on (which gives the tile
// pixels of its own, apart from the snapshot's).
void edit(LargestTile& tile, int i) {
    tile.program->history().SaveUndoSnapshot();
    tile.program->MasterTile().pset(15.0 * (i % 200), 15.0 * (i / 200 % 200), kv::rgb(i % 256, 0, 0));
}

void SnapshotLargest(benchmark::State& state) {
    LargestTile tile;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tile.program->history().UndoIndex = 0;  // one number over and over, so the history stays small
        tile.program->MasterTile().pset(15.0 * (i++ % 200), 0, 0);
        settle(tile);
        state.ResumeTiming();
        tile.program->history().SaveUndoSnapshot();
    }
}
BENCHMARK(SnapshotLargest)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The writer's work for one snapshot, off the event thread, beside the synced save it replaced.
void SnapshotFileLargest(benchmark::State& state, bool synced) {
    LargestTile tile;
    const QImage picture = tile.program->MasterTile().image();
    const QString path = tile.program->snapshotFolder() + QStringLiteral("/undo0.bmp");
    for (auto _ : state) synced ? kv::SavePicture(picture, path) : kv::SaveScratchPicture(picture, path);
}
BENCHMARK_CAPTURE(SnapshotFileLargest, Unsynced, false)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SnapshotFileLargest, SyncedAndRenamed, true)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first Undo after an edit: the newest state is kept and the previous one shown, from memory.
void FirstUndoAfterAnEditLargest(benchmark::State& state) {
    LargestTile tile;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tile.program->history().UndoIndex = tile.program->history().UndoTop = 1;
        edit(tile, i++);
        settle(tile);
        state.ResumeTiming();
        history(tile).UndoStep();
    }
}
BENCHMARK(FirstUndoAfterAnEditLargest)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Undo and Redo inside the history, from memory or, with no memory to spare, from the file. Each
// timed step waits untimed for the writer first, so the iterations are counted out.
void StepLargest(benchmark::State& state, bool undo, bool fromFile) {
    LargestTile tile;
    if (fromFile) history(tile).memoryBudget = 0;
    for (int i = 0; i < 3; ++i) edit(tile, i);
    history(tile).UndoStep();
    history(tile).UndoStep();  // at state 1, between two others
    settle(tile);
    for (auto _ : state) {
        state.PauseTiming();
        undo ? history(tile).RedoStep() : history(tile).UndoStep();
        settle(tile);
        state.ResumeTiming();
        undo ? history(tile).UndoStep() : history(tile).RedoStep();
    }
}
BENCHMARK_CAPTURE(StepLargest, UndoFromMemory, true, false)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StepLargest, RedoFromMemory, false, false)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StepLargest, UndoFromFile, true, true)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StepLargest, RedoFromFile, false, true)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveLargest(benchmark::State& state, const char* name, int filter) {
    LargestTile tile;
    QTemporaryDir work;
    const QString path = work.filePath(QString::fromLatin1(name));
    for (auto _ : state) {
        tile.dialogs.fileAnswers.push_back(kv::FileChoice{path, filter});
        tile.program->mainWindow().toolbar->click(kv::ToolbarKey::Save);
    }
    state.counters["messages"] = double(tile.dialogs.messages.size());
}
BENCHMARK_CAPTURE(SaveLargest, Jpeg, "tile.jpg", 1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SaveLargest, Bmp, "tile.bmp", 2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CopyLargest(benchmark::State& state) {
    LargestTile tile;
    for (auto _ : state) tile.program->mainWindow().toolbar->click(kv::ToolbarKey::CopyImage);
    state.counters["messages"] = double(tile.dialogs.messages.size());
}
BENCHMARK(CopyLargest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Pillow saves the same picture as a JPEG at quality 75 and syncs it, each save timed by itself;
// the times come back here so they sit in the same table.
const char* const kPillowSave = R"(
import os, sys, time
from PIL import Image
picture = Image.open(sys.argv[1]).convert("RGB")
times = []
for _ in range(int(sys.argv[3])):
    start = time.perf_counter()
    with open(sys.argv[2], "wb") as out:
        picture.save(out, "JPEG", quality=75)
        out.flush()
        os.fsync(out.fileno())
    times.append(time.perf_counter() - start)
print(" ".join(repr(t) for t in times))
)";

void PillowJpegSaveWithFsyncLargest(benchmark::State& state) {
    QTemporaryDir work;
    {
        LargestTile tile;
        kv::SavePicture(tile.program->MasterTile().image(), work.filePath("tile.bmp"));
    }
    std::vector<double> times;
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        QProcess run;
        run.start(QString::fromLatin1(python), {"-c", kPillowSave, work.filePath("tile.bmp"), work.filePath("tile.jpg"), "400"});
        if (!run.waitForFinished(120000) || run.exitCode() != 0) continue;
        for (const QByteArray& t : run.readAllStandardOutput().trimmed().split(' ')) times.push_back(t.toDouble());
        break;
    }
    if (times.empty()) {
        state.SkipWithError("Pillow is not installed");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) state.SetIterationTime(times[i++ % times.size()]);
}
BENCHMARK(PillowJpegSaveWithFsyncLargest)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// 1,000 snapshots, each of a tile with pixels of its own, written behind; what the history holds
// in memory and on disk once the writer is done.
void HistoryAfter1000SnapshotsLargest(benchmark::State& state) {
    for (auto _ : state) {
        LargestTile tile;
        const double before = residentMegabytes();
        qint64 peak = 0;
        for (int i = 0; i < 1000; ++i) {
            edit(tile, i);
            peak = std::max(peak, history(tile).memoryUsed());
        }
        settle(tile);
        state.counters["peak_memory_MiB"] = double(peak) / (1 << 20);
        state.counters["memory_MiB"] = double(history(tile).memoryUsed()) / (1 << 20);
        state.counters["disk_MiB"] = double(history(tile).diskUsed()) / (1 << 20);
        state.counters["resident_growth_MiB"] = residentMegabytes() - before;
        state.counters["undo_index"] = tile.program->history().UndoIndex;
    }
}
BENCHMARK(HistoryAfter1000SnapshotsLargest)->Unit(benchmark::kMillisecond)->Iterations(1);

// A click, an Undo and a Redo at the end of a long history of the smallest tile (50 x 50 twips,
// 3 x 3 pixels), to set beside the same steps on the largest tile's short history above.
struct LongHistorySmallest {
    LargestTile tile;
    explicit LongHistorySmallest(int edits) {
        kv::test::newTile(*tile.program, 50, 50);
        for (int i = 0; i < edits; ++i) {
            edit(i);
            if (i % 1000 == 0) settle(tile);
        }
        settle(tile);
    }
    void edit(int i) {
        tile.program->history().SaveUndoSnapshot();
        tile.program->MasterTile().pset(15.0 * (i % 3), 15.0 * (i / 3 % 3), kv::rgb(i % 256, 0, 0));
    }
};

void ClickAfterEditsSmallest(benchmark::State& state) {
    LongHistorySmallest run(int(state.range(0)));
    kv::UndoHistory& h = history(run.tile);
    for (auto _ : state) {
        state.PauseTiming();
        const int i = h.UndoIndex;
        run.tile.program->MasterTile().pset(15.0 * (i % 3), 15.0 * (i / 3 % 3), kv::rgb(i % 256, 0, 0));
        settle(run.tile);
        state.ResumeTiming();
        h.SaveUndoSnapshot();
    }
    state.counters["undo_index"] = h.UndoIndex;
}
BENCHMARK(ClickAfterEditsSmallest)->Arg(100000)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void StepAfterEditsSmallest(benchmark::State& state, bool undo) {
    LongHistorySmallest run(int(state.range(0)));
    kv::UndoHistory& h = history(run.tile);
    h.UndoStep();
    h.UndoStep();  // between two others
    settle(run.tile);
    for (auto _ : state) {
        state.PauseTiming();
        undo ? h.RedoStep() : h.UndoStep();
        settle(run.tile);
        state.ResumeTiming();
        undo ? h.UndoStep() : h.RedoStep();
    }
}
BENCHMARK_CAPTURE(StepAfterEditsSmallest, Undo, true)->Arg(100000)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StepAfterEditsSmallest, Redo, false)->Arg(100000)->Iterations(500)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A burst of 10,000 clicks on the largest tile, each on a tile with pixels of its own, faster than
// the writer; then 5 s of the event loop, as an idle program has. Resident memory should grow by no
// more than the memory budget (32 MiB).
void ResidentAfterABurstLargest(benchmark::State& state) {
    for (auto _ : state) {
        LargestTile tile;
        const double before = residentMegabytes();
        qint64 peak = 0;
        for (int i = 0; i < 10000; ++i) {
            edit(tile, i);
            peak = std::max(peak, history(tile).memoryUsed());
        }
        state.counters["resident_growth_at_burst_end_MiB"] = residentMegabytes() - before;
        QEventLoop idle;
        QTimer::singleShot(5000, &idle, &QEventLoop::quit);
        idle.exec();
        state.counters["peak_memory_MiB"] = double(peak) / (1 << 20);
        state.counters["memory_MiB"] = double(history(tile).memoryUsed()) / (1 << 20);
        state.counters["budget_MiB"] = double(history(tile).memoryBudget) / (1 << 20);
        state.counters["resident_growth_after_5s_MiB"] = residentMegabytes() - before;
    }
}
BENCHMARK(ResidentAfterABurstLargest)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(ReferenceLoop)->Name("ReferenceLoop/last")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The private folder with its lock and the writer made, and at the end the writer stopped (after its
// sweep of earlier runs' folders) and the folder removed.
void HistoryFolderAndWriterMadeAndRemoved(benchmark::State& state) {
    for (auto _ : state) {
        kv::PrivateFolder folder;
        kv::UndoHistory history(folder, {});
        benchmark::DoNotOptimize(folder.ready());
    }
}
BENCHMARK(HistoryFolderAndWriterMadeAndRemoved)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The start-up's purge of snapshot files 0 to 1000, over this run's folder fresh as it is then.
void PurgeUndoFilesFreshFolder(benchmark::State& state) {
    kv::PrivateFolder folder;
    kv::UndoHistory history(folder, {});
    for (auto _ : state) history.PurgeUndoFiles();
}
BENCHMARK(PurgeUndoFilesFreshFolder)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
