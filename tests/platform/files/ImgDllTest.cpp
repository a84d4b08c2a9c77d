/*
 * Checks the image library that reads BMP files into raw RGB blocks and writes such blocks as
 * JPEG, along with the memory handles it gives out. A read returns a handle; GlobalLock turns it
 * into an address, and the block goes back through GlobalUnlock and then GlobalFree. Pixels are
 * compared with a picture made here or with what Qt decodes from the same file, and failures by
 * the code from ImgDLLGetLastError. Several tests run over a corpus of sample BMP files in the
 * folders g, q, b and x.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "platform/files/BmpReader.h"
#include "platform/files/PictureFile.h"
#include "platform/files/ImgDll.h"
#include "support/Corpus.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;

namespace {

// Serves for single files too, as in corpusFolder("b/badwidth.bmp").
QString corpusFolder(const char* folder) { return corpusPath(QLatin1String(folder)); }

QStringList corpusFiles(const char* folder) {
    QStringList paths;
    const QDir dir(corpusFolder(folder));
    for (const QString& name : dir.entryList({"*.bmp"}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// The library's buffer layout: top row first, red, green, blue, no padding.
std::vector<std::uint8_t> rgbOf(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            bytes.insert(bytes.end(), {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)),
                                       std::uint8_t(qBlue(pixel))});
        }
    }
    return bytes;
}

// Compares only as far as the shorter buffer reaches, so a caller has to check the picture sizes
// as well.
int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

// Every pixel different from its neighbours, so a swapped channel, a flipped or shifted row shows.
QImage patternPicture(int width, int height) {
    // Pixel (1, 0) is (37, 5, 13) and pixel (0, 1) is (11, 53, 13), so swapping x with y or red
    // with blue changes the bytes.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255,
                                        (x * y * 7 + 13) & 255));
    return picture;
}

class ImgDll : public ::testing::Test {
protected:
    struct Read {
        GlobalHandle handle = 0;
        // No picture has a side of -7, so finding it after a failed read proves that the library
        // left its output arguments alone.
        std::int32_t width = -7;
        std::int32_t height = -7;
        std::vector<std::uint8_t> rgb;
        std::int32_t error = 0;
    };

    // Reads a file through the library's calls as the JPEG save does, and gives the block back.
    Read read(const QString& path) {
        Read result;
        result.handle = library.ImgDLLReadRGBFromBMP(path.toStdString(), result.width, result.height);
        if (result.handle == 0) {
            // The code is fetched at once, before another library call can replace it.
            result.error = library.ImgDLLGetLastError();
            return result;
        }
        const std::uintptr_t address = library.GlobalLock(result.handle);
        EXPECT_NE(address, 0u);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(address);
        // The bytes are copied out while the block is locked, because the address is no longer
        // valid once the block is freed. The cast makes the product a size_t, so a large picture
        // cannot overflow 32 bits.
        result.rgb.assign(bytes, bytes + std::size_t(result.width) * result.height * 3);
        library.GlobalUnlock(result.handle);
        // GlobalFree answers 0 when it succeeds and hands back the handle when it refuses.
        EXPECT_EQ(library.GlobalFree(result.handle), 0);
        return result;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    ImageLibrary library;
    QTemporaryDir dir;
};

TEST_F(ImgDll, ReadsWhatSavePictureWrote) {
    // 13 pixels make rows with padding; the name checks that UTF-8 reaches the file system.
    for (const QSize size : {QSize(1, 1), QSize(13, 7), QSize(200, 200)}) {
        SCOPED_TRACE(size.width());
        const QImage picture = patternPicture(size.width(), size.height());
        // A row of 13 pixels has 39 bytes and is padded to 40. The width in the name gives each
        // size a file of its own.
        const QString name = path(QStringLiteral("kachel-äß€ %1.bmp").arg(size.width()));
        SavePicture(picture, name);
        const Read result = read(name);
        ASSERT_NE(result.handle, 0);
        EXPECT_EQ(result.width, size.width());
        EXPECT_EQ(result.height, size.height());
        EXPECT_EQ(result.rgb, rgbOf(picture));
    }
}

TEST_F(ImgDll, ReadsATopDownBmp) {
    const QImage picture = patternPicture(13, 7);
    SavePicture(picture, path("bottom-up.bmp"));
    const QByteArray bottomUp = readAll(path("bottom-up.bmp"));
    // The same file with a negative height and its rows in the other order.
    const int pixelStart = qFromLittleEndian<qint32>(bottomUp.constData() + 10);
    // BMP rows are padded to a multiple of four bytes: 13 * 3 = 39, and (39 + 3) / 4 * 4 = 40.
    const int stride = (13 * 3 + 3) / 4 * 4;
    QByteArray topDown = bottomUp.left(pixelStart);
    // The height is a signed number at byte 22, and a negative one means that the top row comes
    // first. The reader must still report 7, and the pixels must equal those of the picture that
    // was saved bottom row first.
    qToLittleEndian<qint32>(-7, topDown.data() + 22);
    for (int row = 6; row >= 0; --row) topDown += bottomUp.mid(pixelStart + row * stride, stride);
    writeBytes(path("top-down.bmp"), topDown);

    const Read result = read(path("top-down.bmp"));
    ASSERT_NE(result.handle, 0);
    EXPECT_EQ(result.height, 7);
    EXPECT_EQ(result.rgb, rgbOf(picture));
}

TEST_F(ImgDll, DecodesTheGoodCorpusAsQtDoes) {
    KV_SKIP_WITHOUT_CORPUS();
    const std::set<QString> runLengthEncoded = {"pal4rle.bmp", "pal8rle.bmp"};
    int decoded = 0;
    for (const QString& file : corpusFiles("g")) {
        SCOPED_TRACE(file.toStdString());
        const Read result = read(file);
        if (runLengthEncoded.count(QFileInfo(file).fileName())) {
            // Run-length encoding is refused by the library, so these two files must fail with
            // this code and are left out of the count.
            EXPECT_EQ(result.error, ImgDllUnsupportedFormat);
            continue;
        }
        ASSERT_NE(result.handle, 0) << "error " << result.error;
        const QImage qt(file);
        EXPECT_EQ(QSize(result.width, result.height), qt.size());
        // Qt widens 5- and 6-bit channels by shifting, we by scaling to the full range.
        const bool sixteenBit = readAll(file)[28] == 16;
        // The full 5-bit value 31 becomes 31 * 8 = 248 by shifting and 255 by scaling, 7 apart;
        // the full 6-bit value 63 becomes 252 or 255, 3 apart. Other depths must match Qt exactly.
        EXPECT_LE(largestDifference(result.rgb, rgbOf(qt)), sixteenBit ? 7 : 0);
        ++decoded;
    }
    // The fixed count makes the test fail if the folder is incomplete, where the loop alone would
    // pass with nothing to do.
    EXPECT_EQ(decoded, 25);
    reportCorpusFiles(decoded);
}

TEST_F(ImgDll, EveryOtherCorpusFileIsDecodedOrRefusedCleanly) {
    KV_SKIP_WITHOUT_CORPUS();
    int files = 0;
    for (const char* folder : {"q", "b", "x"}) {
        for (const QString& file : corpusFiles(folder)) {
            ++files;
            SCOPED_TRACE(file.toStdString());
            const Read result = read(file);
            if (result.handle != 0) {
                EXPECT_GT(result.width, 0);
                EXPECT_GT(result.height, 0);
            } else {
                // The error codes are used as an ordered range here, so a new one has to fall
                // between these two or the bounds must follow.
                EXPECT_GE(result.error, ImgDllCannotOpen);
                EXPECT_LE(result.error, ImgDllCannotWrite);
                EXPECT_EQ(result.width, -7);
            }
        }
    }
    EXPECT_EQ(files, 64);
    reportCorpusFiles(files);
}

TEST_F(ImgDll, RefusesFilesWithTheirCode) {
    KV_SKIP_WITHOUT_CORPUS();
    QDir(dir.path()).mkdir("folder");
    writeBytes(path("text.bmp"), "Hello, this is no picture at all.");
    writeBytes(path("empty.bmp"), {});
    // Groups the refusals by cause: a path that cannot be opened as a regular file, content that
    // is no valid BMP, a valid kind the library does not decode, and sides it does not accept. The
    // device /dev/zero belongs to the first group, since reading it would never come to an end.
    const struct {
        QString file;
        ImgDllError code;
    } cases[] = {
        {path("missing.bmp"), ImgDllCannotOpen},
        {path("folder"), ImgDllCannotOpen},
        {"/dev/zero", ImgDllCannotOpen},
        {path("text.bmp"), ImgDllNotABmp},
        {path("empty.bmp"), ImgDllNotABmp},
        {corpusFolder("x/ba-bm.bmp"), ImgDllNotABmp},
        {corpusFolder("b/shortfile.bmp"), ImgDllNotABmp},
        {corpusFolder("b/badplanes.bmp"), ImgDllNotABmp},
        {corpusFolder("b/badpalettesize.bmp"), ImgDllNotABmp},
        {corpusFolder("b/pal8badindex.bmp"), ImgDllNotABmp},
        {corpusFolder("b/badbitcount.bmp"), ImgDllUnsupportedFormat},
        {corpusFolder("b/badheadersize.bmp"), ImgDllUnsupportedFormat},
        {corpusFolder("b/rletopdown.bmp"), ImgDllUnsupportedFormat},
        {corpusFolder("q/rgb24png.bmp"), ImgDllUnsupportedFormat},
        {corpusFolder("q/pal1huffmsb.bmp"), ImgDllUnsupportedFormat},
        {corpusFolder("q/rgba64.bmp"), ImgDllUnsupportedFormat},
        {corpusFolder("b/badwidth.bmp"), ImgDllBadSize},
        {corpusFolder("b/reallybig.bmp"), ImgDllBadSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Read result = read(c.file);
        EXPECT_EQ(result.handle, 0);
        EXPECT_EQ(result.error, c.code);
        EXPECT_EQ(result.width, -7);
        EXPECT_EQ(result.height, -7);
    }
}

TEST(ImgDllBmpReader, EveryTruncationIsRefusedOrDecodesTheWholePicture) {
    KV_SKIP_WITHOUT_CORPUS();
    for (const char* name : {"g/rgb24.bmp", "g/pal1.bmp", "g/pal8os2.bmp", "g/rgb32bf.bmp",
                             "g/rgb16.bmp", "q/pal8os2v2-16.bmp", "q/rgba32h56.bmp"}) {
        SCOPED_TRACE(name);
        const QByteArray whole = readAll(corpusFolder(name));
        ASSERT_FALSE(whole.isEmpty());
        RgbPicture full;
        // The whole file has to decode first, as its pixels are the measure for every prefix that
        // still decodes.
        ASSERT_EQ(decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(whole.constData()),
                                      std::size_t(whole.size())),
                            full),
                  ImgDllNoError);
        // Each prefix in a buffer of its own size, so reading past it is caught by the sanitizer.
        for (qsizetype length = 0; length < whole.size(); length += length < 1200 ? 1 : 61) {
            // Every length up to 1200 is tried, where the headers and palettes lie, and then every
            // 61st to keep the run short. As 61 is odd and rows are a multiple of four bytes long,
            // the later cuts fall at changing places within a row.
            const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + length);
            RgbPicture picture;
            const ImgDllError error = decodeBmp(prefix, picture);
            // Only the padding of the last row may be missing.
            if (length < whole.size() - 3) {
                // Padding is at most 3 bytes, so a file of 1000 bytes may decode from 997 on,
                // while any shorter prefix has lost pixels or more and must fail.
                ASSERT_NE(error, ImgDllNoError) << length;
            }
            if (error == ImgDllNoError) {
                // A prefix that decodes has to give the complete picture, not one with its missing
                // part filled in.
                ASSERT_EQ(picture.rgb, full.rgb) << length;
            }
        }
    }
}

class ImgDllSave : public ImgDll {
protected:
    // The staging picture read into a locked block, as the JPEG save has it before it encodes.
    void SetUp() override {
        QImage picture(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                picture.setPixel(x, y, quadrantColor(x, y));
        SavePicture(picture, path("temp.bmp"));
        // The handle and its lock are held for the whole test; TearDown undoes them in reverse
        // order.
        handle = library.ImgDLLReadRGBFromBMP(path("temp.bmp").toStdString(), width, height);
        ASSERT_NE(handle, 0);
        address = library.GlobalLock(handle);
        ASSERT_NE(address, 0u);
    }
    void TearDown() override {
        library.GlobalUnlock(handle);
        // TearDown also runs when an assertion stopped SetUp. With the handle still 0 this call
        // returns 0, so it adds no failure of its own.
        EXPECT_EQ(library.GlobalFree(handle), 0);
    }

    static QRgb quadrantColor(int x, int y) {
        static const QRgb colors[] = {qRgb(220, 30, 40), qRgb(20, 180, 60), qRgb(30, 60, 210),
                                       qRgb(240, 230, 200)};
        // The two comparisons count as 0 or 1 and form an index: (150, 50) gives 1 + 2 * 0 = 1,
        // green, and (50, 150) gives 0 + 2 * 1 = 2, blue.
        return colors[(x >= 100) + 2 * (y >= 100)];
    }

    GlobalHandle handle = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uintptr_t address = 0;
};

TEST_F(ImgDllSave, WritesABaselineJpegQtReadsBack) {
    const QString name = path("kachel-ä.jpg");
    EXPECT_EQ(library.ImgDLLSaveRGBToJPG(name.toStdString(), address, width, height, 75), 0);
    EXPECT_EQ(library.ImgDLLGetLastError(), ImgDllNoError);

    QImageReader reader(name);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage jpeg = reader.read();
    ASSERT_EQ(jpeg.size(), QSize(200, 200));
    // The samples lie at the centres of the quadrants, far from the edges where JPEG mixes
    // neighbouring colours; the tolerance of 6 covers the loss within a flat area.
    for (const QPoint at : {QPoint(50, 50), QPoint(150, 50), QPoint(50, 150), QPoint(150, 150)}) {
        const QRgb expected = quadrantColor(at.x(), at.y()), got = jpeg.pixel(at);
        EXPECT_NEAR(qRed(got), qRed(expected), 6);
        EXPECT_NEAR(qGreen(got), qGreen(expected), 6);
        EXPECT_NEAR(qBlue(got), qBlue(expected), 6);
    }
    // A baseline frame (SOF0) whose luma is sampled twice as densely as chroma both ways.
    const QByteArray bytes = readAll(name);
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    ASSERT_GE(frame, 0);
    EXPECT_EQ(bytes.indexOf("\xFF\xC2"), -1);
    // Counted from the marker, byte 9 is the number of components. Three bytes follow for each,
    // with the sampling factors in the middle one: byte 11 for luma, 0x22 for two by two, and byte
    // 14 for the first chroma component, 0x11 for one by one.
    EXPECT_EQ(quint8(bytes[frame + 9]), 3);
    EXPECT_EQ(quint8(bytes[frame + 11]), 0x22);
    EXPECT_EQ(quint8(bytes[frame + 14]), 0x11);
}

TEST_F(ImgDllSave, FailureReturnsItsCodeAndLeavesNoFile) {
    writeBytes(path("plain-file"), "x");
    // The content is no JPEG, so the file can only come through unchanged if the refused save
    // never wrote to it.
    writeBytes(path("earlier.jpg"), "earlier picture");
    QDir(dir.path()).mkdir("folder");
    const struct {
        const char* what;
        QString file;
        bool nullAddress;
        std::int32_t width, height, quality;
        ImgDllError code;
    } cases[] = {
        {"parent is a file", path("plain-file/a.jpg"), false, 200, 200, 75, ImgDllCannotWrite},
        {"full device", "/dev/full", false, 200, 200, 75, ImgDllCannotWrite},
        {"folder", path("folder"), false, 200, 200, 75, ImgDllCannotWrite},
        {"empty name", "", false, 200, 200, 75, ImgDllCannotWrite},
        {"no address", path("a.jpg"), true, 200, 200, 75, ImgDllBadHandle},
        {"no width", path("a.jpg"), false, 0, 200, 75, ImgDllBadSize},
        {"negative height", path("a.jpg"), false, 200, -200, 75, ImgDllBadSize},
        {"too wide", path("a.jpg"), false, ImgDllMaxSide + 1, 1, 75, ImgDllBadSize},
        {"quality above 100", path("earlier.jpg"), false, 200, 200, 101, ImgDllEncodeFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QFileInfo before(c.file);
        const QByteArray contentBefore = before.isFile() ? readAll(c.file) : QByteArray();
        const std::int32_t status = library.ImgDLLSaveRGBToJPG(
            c.file.toStdString(), c.nullAddress ? 0 : address, c.width, c.height, c.quality);
        EXPECT_EQ(status, c.code);
        // The program keeps the status in 16 bits; a failure must not read as success there.
        EXPECT_NE(std::int16_t(status), 0);
        EXPECT_EQ(library.ImgDLLGetLastError(), c.code);
        // A second QFileInfo looks at the disk anew, since one object may go on reporting what it
        // has cached.
        const QFileInfo after(c.file);
        EXPECT_EQ(after.exists(), before.exists());
        EXPECT_EQ(after.isFile(), before.isFile());
        if (after.isFile()) {
            EXPECT_EQ(readAll(c.file), contentBefore);
        }
    }
    // Hidden and System are included so that a temporary file left under a dotted name would show.
    // The folder does not appear because directories are not asked for, and temp.bmp comes from
    // SetUp.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"earlier.jpg", "plain-file", "temp.bmp"}));
}

TEST_F(ImgDll, GlobalMemoryCallsFollowTheBlocksLife) {
    SavePicture(patternPicture(3, 2), path("small.bmp"));
    std::int32_t width = 0, height = 0;
    const GlobalHandle handle = library.ImgDLLReadRGBFromBMP(path("small.bmp").toStdString(), width, height);
    ASSERT_NE(handle, 0);
    const std::uintptr_t address = library.GlobalLock(handle);
    EXPECT_NE(address, 0u);
    // Locks are counted and the address stays the same. After two locks the first GlobalUnlock
    // returns true, as one lock remains, and the second returns false, as none does. That false is
    // no failure, which is why the last error is checked below.
    EXPECT_EQ(library.GlobalLock(handle), address);
    EXPECT_TRUE(library.GlobalUnlock(handle));
    EXPECT_FALSE(library.GlobalUnlock(handle));
    EXPECT_EQ(library.GlobalFree(handle), 0);
    EXPECT_EQ(library.ImgDLLGetLastError(), ImgDllNoError);

    // A freed handle, one never handed out, and 0 are all refused.
    for (const GlobalHandle bad : {handle, GlobalHandle(12345), GlobalHandle(0)}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(library.GlobalLock(bad), 0u);
        EXPECT_FALSE(library.GlobalUnlock(bad));
        // A refused GlobalFree returns the handle it was given. For handle 0 that equals the
        // answer for success, so only the last error can tell the two apart.
        EXPECT_EQ(library.GlobalFree(bad), bad);
    }
    // Each refusal on its own becomes the library's last failure, which the message shows.
    const std::function<void(ImageLibrary&)> calls[] = {
        [](ImageLibrary& l) { l.GlobalLock(12345); },
        [](ImageLibrary& l) { l.GlobalUnlock(12345); },
        [](ImageLibrary& l) { l.GlobalFree(12345); },
    };
    for (const auto& call : calls) {
        // A new library for each call keeps the error of one refusal from standing in for the
        // next.
        ImageLibrary fresh;
        call(fresh);
        EXPECT_EQ(fresh.ImgDLLGetLastError(), ImgDllBadHandle);
    }
}

}  // namespace
