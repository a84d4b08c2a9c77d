/*
 * Tests loading and saving pictures, deleting files, making folders, and reading and writing lists
 * of quoted values, with a temporary folder for each test. The helpers at the top build picture
 * files in memory, so the expected pixels and the place of each cut are known exactly. Failures
 * are checked by the code that errorOf returns for a call. Writes that run out of room are
 * followed by another read of the former file, which must be unchanged.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/files/Files.h"
#include "platform/files/PictureFile.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/files/TextFile.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;

namespace {

// The format is passed by name, since a memory buffer has no file extension from which the writer
// could choose one.
QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

QImage pattern(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y) % 256));
    return image;
}

// A GIF of two 2 x 2 frames over a four-colour palette: the first frame shows all four colours,
// the second only the last. Qt writes no GIF, so the bytes are put together here; a clear code
// after every two pixels keeps every LZW code 3 bits wide.
QByteArray twoFrameGif() {
    QByteArray gif("GIF89a");
    // The lengths are given because the bytes contain zeros, at which a plain C string would end.
    gif += QByteArray("\x02\x00\x02\x00\xF1\x00\x00", 7);
    gif += QByteArray("\xFF\x00\x00" "\x00\xFF\x00" "\x00\x00\xFF" "\xFF\xFF\xFF", 12);
    auto frame = [&](std::initializer_list<int> pixels) {
        gif += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02", 11);
        // With four colours, codes 0 to 3 are pixels, 4 clears the table and 5 ends the data. The
        // pixels 0, 1, 2, 3 become the codes 4, 0, 1, 4, 2, 3, 4, 5: eight codes of 3 bits,
        // exactly 3 bytes.
        QList<int> codes{4};
        int n = 0;
        for (int p : pixels) {
            codes += p;
            if (++n % 2 == 0) codes += 4;
        }
        codes += 5;
        QByteArray data;
        unsigned bits = 0, count = 0;
        for (int code : codes) {
            // Codes are packed from the lowest bit up. The codes 4 and 0 and the low two bits of 1
            // give the first byte, 4 + (1 << 6) = 0x44; the remaining bit of 1 starts the next
            // byte.
            bits |= unsigned(code) << count;
            count += 3;
            while (count >= 8) data += char(bits & 0xFF), bits >>= 8, count -= 8;
        }
        if (count) data += char(bits);
        gif += char(data.size()) + data + '\0';
    };
    frame({0, 1, 2, 3});
    frame({3, 3, 3, 3});
    return gif + ';';
}

// A whole JPEG whose frame header announces 30000 x 30000 pixels, far beyond the decoder's memory limit.
QByteArray hugeJpeg() {
    QByteArray jpeg = encode(pattern(8, 8), "jpeg");
    const qsizetype frame = jpeg.indexOf(QByteArrayView("\xFF\xC0"));
    // Height and width stand 5 and 7 bytes after the start of the frame marker, high byte first:
    // 30000 is 0x7530, stored as 0x75, 0x30. The compressed data still belongs to the 8 x 8
    // picture.
    for (int at : {5, 7}) jpeg[frame + at] = char(30000 >> 8), jpeg[frame + at + 1] = char(30000 & 0xFF);
    return jpeg;
}

// A JPEG carrying an orientation tag that asks for a quarter turn.
QByteArray turnedJpeg(const QImage& image) {
    // The literal is split after \x22 because a hex escape takes in every hex digit that follows
    // and would swallow the E of Exif. The segment length 0x22 = 34 leaves out the two marker
    // bytes, hence 36 bytes in all.
    const QByteArray exif("\xFF\xE1\x00\x22" "Exif\0\0" "II\x2A\x00\x08\x00\x00\x00"
                          "\x01\x00" "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
                          "\x00\x00\x00\x00", 36);
    QByteArray jpeg = encode(image, "jpeg");
    // Position 2 lies just behind the two-byte marker that opens every JPEG.
    return jpeg.insert(2, exif);
}

class FilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // The scratch path goes along with every write, and tests check afterwards that nothing is
    // left there.
    void writeValues(const QString& name, const QStringList& values) {
        writeQuotedValues(path(name), values, path("scratch"));
    }
    QStringList readValues(const QString& name) { return readQuotedValues(path(name), 100); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(FilesTest, LoadPictureReadsBmpGifAndJpegByContent) {
    const QImage image = pattern(16, 8);
    // The BMP is stored under a .jpg name and the JPEG below without any extension, so only the
    // bytes can tell the format.
    writeBytes(path("bmp.jpg"), encode(image, "bmp"));
    const QImage bmp = LoadPicture(path("bmp.jpg"));
    EXPECT_EQ(bmp.format(), QImage::Format_RGB32);
    EXPECT_EQ(bmp, image);

    writeBytes(path("picture.gif"), twoFrameGif());
    const QImage gif = LoadPicture(path("picture.gif"));
    ASSERT_EQ(gif.size(), QSize(2, 2));
    EXPECT_EQ(gif.format(), QImage::Format_RGB32);
    // A red corner shows that the first frame was taken: the second would make all four pixels
    // white.
    EXPECT_EQ(gif.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(gif.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(gif.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(gif.pixel(1, 1), qRgb(255, 255, 255));

    QImage solid(16, 16, QImage::Format_RGB32);
    solid.fill(qRgb(200, 40, 90));
    writeBytes(path("photo"), encode(solid, "jpeg"));
    const QImage jpeg = LoadPicture(path("photo"));
    ASSERT_EQ(jpeg.size(), QSize(16, 16));
    EXPECT_EQ(jpeg.format(), QImage::Format_RGB32);
    EXPECT_NEAR(qRed(jpeg.pixel(8, 8)), 200, 4);
    EXPECT_NEAR(qGreen(jpeg.pixel(8, 8)), 40, 4);
    EXPECT_NEAR(qBlue(jpeg.pixel(8, 8)), 90, 4);
}

// The picture is drawn over whatever lies beneath it only where it is used, so the transparent
// colour and the screen outside the first frame come back transparent.
TEST_F(FilesTest, LoadPictureKeepsAGifsTransparency) {
    GifFileLayout gif;
    gif.width = 3;
    gif.height = 1;
    gif.colors = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    gif.indices = {0, 1};
    gif.transparent = 1;
    // The frame covers columns 1 and 2 of a screen 3 wide. Column 0 is therefore outside it,
    // column 1 is red, and column 2 holds index 1, the transparent colour.
    gif.frame = QRect(1, 0, 2, 1);
    writeBytes(path("clear.gif"), gifFile(gif));
    const QImage picture = LoadPicture(path("clear.gif"));
    ASSERT_EQ(picture.size(), QSize(3, 1));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(picture.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 0);
}

TEST_F(FilesTest, LoadPictureIgnoresTheJpegOrientation) {
    writeBytes(path("rotated.jpg"), turnedJpeg(pattern(32, 16)));
    // Qt's own reader, told to obey the tag, must swap the sides first; otherwise the check of
    // LoadPicture would pass even with a tag that has no effect.
    QImageReader turning(path("rotated.jpg"));
    turning.setAutoTransform(true);
    ASSERT_EQ(turning.read().size(), QSize(16, 32));
    EXPECT_EQ(LoadPicture(path("rotated.jpg")).size(), QSize(32, 16));
}

TEST_F(FilesTest, LoadPictureErrors) {
    EXPECT_TRUE(LoadPicture(QString()).isNull());
    EXPECT_EQ(errorOf([&] { LoadPicture(path("missing.bmp")); }), ErrFileNotFound);
    EXPECT_EQ(errorOf([&] { LoadPicture(dir.path()); }), ErrPathAccess);
    // Opening a FIFO for reading normally waits for a writer. None exists here, so a load that
    // simply opened it would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    EXPECT_EQ(errorOf([&] { LoadPicture(path("fifo")); }), ErrPathAccess);

    const QByteArray bmp = encode(pattern(64, 64), "bmp");
    const QByteArray jpeg = encode(pattern(64, 64), "jpeg");
    // Each name serves as file name and failure text. Rows of 64 pixels need no padding, so the
    // byte chopped off the BMP is picture data. The GIF's header and palette take 6 + 7 + 12 = 25
    // bytes; 38 adds the frame's 11 bytes, the length byte and one of three data bytes.
    const std::pair<const char*, QByteArray> invalid[] = {
        {"text", "just some words\n"},
        {"empty", QByteArray()},
        {"bmp short by one byte", bmp.chopped(1)},
        {"jpeg cut in its data", jpeg.chopped(40)},
        {"gif cut in its first frame", twoFrameGif().left(38)},
        {"gif without a frame", twoFrameGif().left(25) + ';'},
        {"png", encode(pattern(4, 4), "png")},
        {"oversized", hugeJpeg()},
    };
    for (const auto& [name, bytes] : invalid) {
        writeBytes(path(name), bytes);
        EXPECT_EQ(errorOf([&] { LoadPicture(path(name)); }), ErrInvalidPicture) << name;
    }
}

namespace {

bool isCharacterDevice(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

TEST_F(FilesTest, SavePictureWritesA24BitBmpThatReadsBackExactly) {
    const QImage image = pattern(122, 61);
    SavePicture(image, path("undo0.bmp"));
    const QByteArray bytes = readAll(path("undo0.bmp"));
    ASSERT_GE(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), "BM");
    // The bits per pixel stand at byte 28 of a BMP: 14 bytes of file header and 14 into the info
    // header.
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(LoadPicture(path("undo0.bmp")), image);

    QImage withAlpha(3, 3, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(10, 20, 30, 0));
    SavePicture(withAlpha, path("undo0.bmp"));
    EXPECT_EQ(readAll(path("undo0.bmp"))[28], 24);
    // The fully transparent pixels come back with their colour intact, so alpha is dropped and not
    // blended in.
    EXPECT_EQ(LoadPicture(path("undo0.bmp")).pixel(1, 1), qRgb(10, 20, 30));
}

TEST_F(FilesTest, FailedSaveLeavesTheFormerFileWhole) {
    SavePicture(pattern(8, 8), path("kept.bmp"));
    const QByteArray former = readAll(path("kept.bmp"));
    {
        FileSizeLimit limit(1000);
        // At 3 bytes a pixel, 200 x 200 pixels need 120000 bytes, far over the limit of 1000. The
        // limit ends with this block, before the files are looked at again.
        EXPECT_EQ(errorOf([&] { SavePicture(pattern(200, 200), path("kept.bmp")); }), ErrPathAccess);
        EXPECT_EQ(errorOf([&] { SavePicture(pattern(200, 200), path("new.bmp")); }), ErrPathAccess);
    }
    EXPECT_EQ(readAll(path("kept.bmp")), former);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.bmp"});
}

TEST_F(FilesTest, SavePictureRefusesWhatIsNoFileToReplace) {
    writeBytes(path("plain"), "x");
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const QString targets[] = {path("plain/inside.bmp"), dir.path(), path("fifo"), QString(),
                               QStringLiteral("/dev/full")};
    for (const QString& target : targets)
        EXPECT_EQ(errorOf([&] { SavePicture(pattern(4, 4), target); }), ErrPathAccess) << target.toStdString();
    // A save that replaced its target by renaming a finished file over it could turn the device
    // into a regular file, so its type is checked again.
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
    EXPECT_EQ(readAll(path("plain")), "x");
}

TEST_F(FilesTest, KillAndMkDir) {
    writeBytes(path("undo3.bmp"), "x");
    Kill(path("undo3.bmp"));
    EXPECT_FALSE(QFile::exists(path("undo3.bmp")));
    EXPECT_EQ(errorOf([&] { Kill(path("undo3.bmp")); }), ErrFileNotFound);
    EXPECT_EQ(errorOf([&] { Kill(dir.path()); }), ErrPathAccess);

    MkDir(path("patterns"));
    EXPECT_TRUE(QFileInfo(path("patterns")).isDir());
    EXPECT_EQ(errorOf([&] { MkDir(path("patterns")); }), ErrPathAccess);
    // MkDir creates one level only; a missing parent has its own error code, unlike a folder that
    // already exists.
    EXPECT_EQ(errorOf([&] { MkDir(path("none/patterns")); }), ErrPathNotFound);
}

TEST_F(FilesTest, FileExistsOnlyForReadableRegularFiles) {
    writeBytes(path("cells"), "\"T\"\r\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("cells"), path("link")));
    ASSERT_TRUE(QFile::link(path("gone"), path("dangling")));
    // Counts the process's open descriptors, so that a FileExists which opens a file and forgets
    // to close it shows up below.
    const qsizetype openBefore = QDir(QStringLiteral("/proc/self/fd")).count();
    const std::pair<QString, bool> cases[] = {
        {path("cells"), true},  {path("link"), true},   {path("missing"), false}, {dir.path(), false},
        {path("fifo"), false},  {path("dangling"), false}, {QString(), false},   {path("cells/x"), false},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(FileExists(name), expected) << name.toStdString();
    EXPECT_EQ(QDir(QStringLiteral("/proc/self/fd")).count(), openBefore);
}

TEST_F(FilesTest, QuotedValuesRoundTrip) {
    const QStringList values{"T", "", "255", "-1", "a,b", " padded ", "Grün", "1\"2", "a\r\nb"};
    writeValues("pattern", values);
    // Only 1"2 is written bare, since a quote inside a quoted entry would end it. The line break
    // in the last value stays inside its quotes and belongs to the value.
    EXPECT_EQ(readAll(path("pattern")), QByteArray("\"T\"\r\n\"\"\r\n\"255\"\r\n\"-1\"\r\n\"a,b\"\r\n\" padded \"\r\n"
                                                   "\"Gr\xFCn\"\r\n1\"2\r\n\"a\r\nb\"\r\n"));
    EXPECT_EQ(readValues("pattern"), values);
    // A quote in a value that would not read back bare is dropped.
    writeValues("dropped", {"\"a", "a\"b,c", "a\" "});
    // Written bare, each of these would read back differently: the first would open a quoted
    // entry, the comma would split the second, and the third would lose its trailing blank.
    EXPECT_EQ(readAll(path("dropped")), "\"a\"\r\n\"ab,c\"\r\n\"a \"\r\n");

    // Latin-1 both ways: every byte but the quote and the line ends survives a read and a write.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '"' && b != '\r' && b != '\n') bytes += char(b);
    writeBytes(path("bytes"), '"' + bytes + "\"\r\n");
    writeValues("again", readValues("bytes"));
    EXPECT_EQ(readAll(path("again")), readAll(path("bytes")));

    writeValues("empty", {});
    EXPECT_EQ(readAll(path("empty")), QByteArray());
    EXPECT_TRUE(readValues("empty").isEmpty());
    EXPECT_TRUE(QDir(path("scratch")).isEmpty());
}

TEST_F(FilesTest, QuotedValuesReadTheRuntimeForms) {
    writeBytes(path("mixed"), "\"T\"\n  \"16711680\"\r\n 42 \r\n \t \r\n\n1,2\n\"x\",\"y\"\n\"open");
    // Blanks around an entry and lines without content give no value, a comma separates entries as
    // a line end does, and a quote left open runs to the end of the file.
    EXPECT_EQ(readValues("mixed"), (QStringList{"T", "16711680", "42", "1", "2", "x", "y", "open"}));
    EXPECT_EQ(readQuotedValues(path("mixed"), 3), (QStringList{"T", "16711680", "42"}));
}

TEST_F(FilesTest, QuotedValuesKeepTheirCaps) {
    // A long entry keeps its first bytes and the rest up to its delimiter is skipped, a bare one
    // without the blanks its cut leaves at its end; bytes past what the values wanted take at their
    // cap count as the end of the file.
    const QByteArray longEntry(QuotedValueLimit + 10, 'x');
    // The quoted entry is 10 bytes over the limit. The bare one is cut after its limit - 1 letters
    // and one blank; that blank then falls away, so the second value is one character shorter than
    // the first.
    QByteArray text = '"' + longEntry + "\"tail\r\n" + QByteArray(QuotedValueLimit - 1, 'x') + "  y\r\n\"T\"\r\n";
    // Blanks fill the text up to two bytes before the cap for 4 values. Those two bytes are the
    // opening quote and the 9 of "98", so the last value reads as 9.
    text += QByteArray(quotedValuesBytes(4) - text.size() - 2, ' ') + "\"98\"\r\n";
    writeBytes(path("long"), text);
    const QString kept = QString(QuotedValueLimit, QChar('x'));
    EXPECT_EQ(readQuotedValues(path("long"), 4), (QStringList{kept, kept.left(QuotedValueLimit - 1), "T", "9"}));
}

TEST_F(FilesTest, QuotedValuesErrors) {
    EXPECT_EQ(errorOf([&] { readValues("missing"); }), ErrFileNotFound);
    EXPECT_EQ(errorOf([&] { readQuotedValues(dir.path(), 1); }), ErrPathAccess);
    writeBytes(path("plain"), "x");
    EXPECT_EQ(errorOf([&] { writeValues("plain/pattern", {"T"}); }), ErrPathAccess);
    writeValues("kept", {"T", "T"});
    {
        FileSizeLimit limit(4);
        // Each "255" takes 7 bytes with its quotes and line end, 14 in all, so the limit of 4
        // makes this write fail.
        EXPECT_EQ(errorOf([&] { writeValues("kept", {"255", "255"}); }), ErrPathAccess);
    }
    EXPECT_EQ(readValues("kept"), (QStringList{"T", "T"}));
    EXPECT_TRUE(QDir(path("scratch")).isEmpty());
}
