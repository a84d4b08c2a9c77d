// The image library's part of the JPEG save at the largest tile (200 x 200 pixels): reading the
// staging BMP, encoding and saving the JPEG, and the same file encoded by libjpeg-turbo's cjpeg at
// the same quality, as a ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>

#include "platform/files/PictureFile.h"
#include "platform/files/ImgDll.h"

using namespace kv;

namespace {

constexpr int Side = 200;
constexpr int Quality = 75;

// A tile as a user leaves it: soft gradients with a little grain, so the encoder has real work.
QImage tilePicture() {
    QImage picture(Side, Side, QImage::Format_RGB32);
    unsigned grain = 12345;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            grain = grain * 1103515245 + 12345;
            const int noise = int(grain >> 28) - 8;
            picture.setPixel(x, y, qRgb(qBound(0, x + noise, 255), qBound(0, y + 40 + noise, 255),
                                        qBound(0, (x + y) / 2 + noise, 255)));
        }
    }
    return picture;
}

// The staging file on disk, as the JPEG save writes it before it calls the library.
struct Staging {
    Staging() { SavePicture(tilePicture(), dir.filePath("temp.bmp")); }
    std::string bmp() const { return dir.filePath("temp.bmp").toStdString(); }
    std::string jpeg() const { return dir.filePath("tile.jpg").toStdString(); }
    QTemporaryDir dir;
};

// The library's whole share of one JPEG save: read, lock, encode and save, unlock, free.
bool saveThroughLibrary(ImageLibrary& library, const Staging& staging) {
    std::int32_t width = 0, height = 0;
    const GlobalHandle handle = library.ImgDLLReadRGBFromBMP(staging.bmp(), width, height);
    if (handle == 0) return false;
    const std::uintptr_t address = library.GlobalLock(handle);
    const bool saved =
        address != 0 && library.ImgDLLSaveRGBToJPG(staging.jpeg(), address, width, height, Quality) == 0;
    library.GlobalUnlock(handle);
    library.GlobalFree(handle);
    return saved;
}

void BM_ImgDllReadStagingBmp(benchmark::State& state) {
    const Staging staging;
    ImageLibrary library;
    for (auto _ : state) {
        std::int32_t width = 0, height = 0;
        const GlobalHandle handle = library.ImgDLLReadRGBFromBMP(staging.bmp(), width, height);
        benchmark::DoNotOptimize(library.GlobalLock(handle));
        library.GlobalUnlock(handle);
        library.GlobalFree(handle);
    }
}
BENCHMARK(BM_ImgDllReadStagingBmp)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ImgDllEncodeAndSaveJpeg(benchmark::State& state) {
    const Staging staging;
    ImageLibrary library;
    std::int32_t width = 0, height = 0;
    const GlobalHandle handle = library.ImgDLLReadRGBFromBMP(staging.bmp(), width, height);
    const std::uintptr_t address = library.GlobalLock(handle);
    for (auto _ : state) {
        if (library.ImgDLLSaveRGBToJPG(staging.jpeg(), address, width, height, Quality) != 0) {
            state.SkipWithError("the JPEG save failed");
            break;
        }
    }
    library.GlobalUnlock(handle);
    library.GlobalFree(handle);
}
BENCHMARK(BM_ImgDllEncodeAndSaveJpeg)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Each iteration runs the library's share of a save and cjpeg on the same staging BMP, alternately,
// so both meet the same machine load. cjpeg's time includes starting its process, as a user of a
// command-line encoder would wait for it.
void BM_ImgDllAgainstCjpeg(benchmark::State& state) {
    const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
    if (cjpeg.isEmpty()) {
        state.SkipWithError("cjpeg is not installed (libjpeg-turbo-progs)");
        return;
    }
    const Staging staging;
    ImageLibrary library;
    const QStringList arguments = {"-quality", QString::number(Quality), "-outfile",
                                   staging.dir.filePath("cjpeg.jpg"), QString::fromStdString(staging.bmp())};
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool saved = saveThroughLibrary(library, staging);
        const auto middle = Clock::now();
        const bool encoded = QProcess::execute(cjpeg, arguments) == 0;
        theirs += Clock::now() - middle;
        ours += middle - start;
        if (!saved || !encoded) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    const double oursUs = std::chrono::duration<double, std::micro>(ours).count();
    const double theirsUs = std::chrono::duration<double, std::micro>(theirs).count();
    state.counters["library_us"] = benchmark::Counter(oursUs, benchmark::Counter::kAvgIterations);
    state.counters["cjpeg_us"] = benchmark::Counter(theirsUs, benchmark::Counter::kAvgIterations);
    state.counters["cjpeg_over_library"] = oursUs > 0 ? theirsUs / oursUs : 0;
}
BENCHMARK(BM_ImgDllAgainstCjpeg)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
