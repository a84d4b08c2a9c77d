#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <functional>
#include <optional>
#include <turbojpeg.h>
#include <utility>
#include <vector>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "platform/raster/Color.h"
#include "platform/raster/PictureBox.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"
#include "support/TestProgram.h"

namespace kv::test {

namespace {

const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255),
           black = qRgb(0, 0, 0), none = qRgba(0, 0, 0, 0);
const QList<QRgb> fourColors{red, green, blue, white};

// A picture given row by row, top row first; a transparent entry leaves the tile's colour showing.
QImage pixels(const QList<QList<QRgb>>& rows) {
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, rows[y][x]);
    return image;
}

// The 3 x 2 picture that every palette BMP below stores: indices 0 1 2 over 3 0 1.
const QImage paletteShape = pixels({{red, green, blue}, {white, red, green}});

QByteArray paletteBmp(int headerSize) {
    BmpFileLayout s;
    s.headerSize = headerSize;
    s.width = 3;
    s.height = 2;
    s.bitCount = 8;
    s.palette = fourColors;
    s.pixels = bmpRows({QByteArray("\x00\x01\x02", 3), QByteArray("\x03\x00\x01", 3)});
    return bmpFile(s);
}

QByteArray sixteenBitBmp(std::optional<std::array<quint32, 3>> masks, const QList<quint16>& topDown) {
    BmpFileLayout s;
    s.width = 2;
    s.height = 2;
    s.bitCount = 16;
    s.compression = masks ? 3 : 0;
    s.masks = masks;
    QList<QByteArray> rows;
    for (int y = 0; y < 2; ++y) {
        QByteArray row;
        for (int x = 0; x < 2; ++x) appendLe(row, topDown[y * 2 + x], 2);
        rows.append(row);
    }
    s.pixels = bmpRows(rows);
    return bmpFile(s);
}

QByteArray runLengthBmp(int bitCount, const QByteArray& codes) {
    BmpFileLayout s;
    s.width = 4;
    s.height = 2;
    s.bitCount = bitCount;
    s.compression = bitCount == 8 ? 1 : 2;
    s.palette = fourColors;
    s.pixels = codes;
    return bmpFile(s);
}

// Bottom row: two of index 1, a pixel skipped by a move, one of index 3, end of line. Top row:
// indices 0 1 2 given one by one, then the end of the picture, which leaves its last pixel unset.
const QByteArray rle8Codes(
    "\x02\x01"
    "\x00\x02\x01\x00"
    "\x01\x03"
    "\x00\x00"
    "\x00\x03\x00\x01\x02\x00"
    "\x00\x01",
    18);
const QImage rle8Shape = pixels({{red, green, blue, black}, {green, green, black, white}});
// Bottom row: four pixels alternating 1 and 2, end of line. Top row: 3 0 1 one by one, one of 2.
const QByteArray rle4Codes(
    "\x04\x12"
    "\x00\x00"
    "\x00\x03\x30\x10"
    "\x01\x20"
    "\x00\x01",
    12);
const QImage rle4Shape = pixels({{white, red, green, blue}, {green, blue, green, blue}});

GifFileLayout gif(int width, int height, const QList<int>& indices) {
    GifFileLayout s;
    s.width = width;
    s.height = height;
    s.colors = fourColors;
    s.indices = indices;
    return s;
}

QByteArray interlacedGif() {
    GifFileLayout s = gif(2, 3, {0, 1, 2, 3, 1, 0});  // rows 0, 2, 1 in the order of the passes
    s.interlaced = true;
    return gifFile(s);
}

// Row y in colour y mod 4, its rows stored by the passes: 0, 4, 2, 6, 1, 3, 5, 7.
QByteArray interlacedEightRowsGif() {
    GifFileLayout s = gif(1, 8, {0, 0, 2, 2, 1, 3, 1, 3});
    s.interlaced = true;
    return gifFile(s);
}

QByteArray localTableGif() {
    GifFileLayout s = gif(2, 1, {0, 1});
    s.colors = {qRgb(50, 50, 50), qRgb(100, 100, 100), qRgb(150, 150, 150), qRgb(200, 200, 200)};
    s.localColors = fourColors;
    return gifFile(s);
}

// A 10 x 6 frame whose 32nd pixel comes as code 7 where the next free code is 6: giflib would
// make pixels up from a table entry that does not exist yet.
QByteArray codeBeyondTheTableGif() {
    QList<int> indices;
    for (int i = 0; i < 60; ++i) indices.append(i == 31 ? 7 : i % 4);
    return gifFile(gif(10, 6, indices));
}

QByteArray transparentGif() {
    GifFileLayout s = gif(2, 2, {0, 3, 1, 2});
    s.transparent = 3;
    return gifFile(s);
}

QByteArray smallFrameGif() {
    GifFileLayout s = gif(3, 2, {0, 1, 2, 3});
    s.frame = QRect(1, 0, 2, 2);
    return gifFile(s);
}

QByteArray frameOffTheScreenGif() {
    GifFileLayout s = gif(2, 2, {0, 1, 2, 3});
    s.frame = QRect(1, 1, 2, 2);
    return gifFile(s);
}

QByteArray shortTableGif() {
    GifFileLayout s = gif(2, 1, {0, 3});
    s.colors = {red, green};
    return gifFile(s);
}

QByteArray hugeScreenGif() {
    GifFileLayout s = gif(1, 1, {0});
    s.frame = QRect(0, 0, 1, 1);
    s.width = s.height = 65535;
    return gifFile(s);
}

QByteArray hugeBmp() {
    BmpFileLayout s;
    s.width = s.height = 60000;
    s.pixels = QByteArray(16, '\0');
    return bmpFile(s);
}

QByteArray jpegOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(picture);
    return bytes;
}

// A JPEG's segments up to its scan's coded data, and that data up to the end-of-image marker.
std::pair<QByteArray, QByteArray> headersAndScan(const QByteArray& jpeg) {
    qsizetype at = 2;
    auto byte = [&](qsizetype i) { return int(quint8(jpeg[i])); };
    while (byte(at + 1) != 0xDA) at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    return {jpeg.left(at), jpeg.mid(at, jpeg.size() - 2 - at)};
}

// A four-channel JPEG: TurboJPEG stores the ink it is given as YCCK.
QByteArray cmykJpeg() {
    const int width = 4, height = 2;
    std::vector<unsigned char> ink;
    for (int i = 0; i < width * height; ++i)
        for (const int value : {255 - 40 * i, 30 * i, 255, 200 + 7 * i}) ink.push_back(static_cast<unsigned char>(value));
    tjhandle encoder = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int result =
        tjCompress2(encoder, ink.data(), width, width * 4, height, TJPF_CMYK, &out, &size, TJSAMP_444, 95, 0);
    tjDestroy(encoder);
    const QByteArray bytes =
        result == 0 ? QByteArray(reinterpret_cast<const char*>(out), qsizetype(size)) : QByteArray();
    tjFree(out);
    return bytes;
}

// The picture Qt's own decoder makes of a JPEG.
QImage qtDecoded(const QByteArray& jpeg) {
    return QImage::fromData(jpeg, "jpeg").convertToFormat(QImage::Format_RGB32);
}

// A file of a few gigabytes that the file system stores as a hole after its first bytes.
void writeSparse(const QString& name, const QByteArray& start) {
    writeBytes(name, start);
    QFile file(name);
    ASSERT_TRUE(file.resize(qint64(3) << 30));
}

struct Case {
    const char* name;
    std::function<void(const QString&)> write;
    // The picture the tile must show, or none when the file is refused.
    std::optional<QImage> picture;
};

auto bytes(const QByteArray& data) {
    return [data](const QString& name) { writeBytes(name, data); };
}

class HostilePictures : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
        // A back colour no picture uses, so a transparent pixel cannot pass for a drawn one.
        prog->MasterTile().setBackColor(rgb(10, 20, 30));
        QImage stripes(122, 122, QImage::Format_RGB32);
        for (int y = 0; y < 122; ++y)
            for (int x = 0; x < 122; ++x) stripes.setPixel(x, y, (x / 4) % 2 ? qRgb(200, 100, 0) : qRgb(0, 100, 200));
        prog->MasterTile().setPicture(stripes);
        PropagateTile(prog->drawWindow(), 0);
    }

    // The tile as it shows a picture: the picture from the top-left corner over the back colour.
    QImage tileShowing(const QImage& picture) {
        QImage tile(prog->MasterTile().image().size(), QImage::Format_RGB32);
        tile.fill(toQRgb(prog->MasterTile().backColor()));
        QPainter(&tile).drawImage(0, 0, picture);
        return tile;
    }
};

}  // namespace

TEST_F(HostilePictures, EachOpensWithExactlyItsPixelsOrIsRefusedAndTold) {
    BmpFileLayout twoPixels;
    twoPixels.width = 2;
    twoPixels.pixels = QByteArray("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);  // red, blue
    const QByteArray rgb24 = bmpFile(twoPixels);
    const QImage rgb24Shape = pixels({{red, blue}});
    BmpFileLayout offsetZero = twoPixels, offsetPastTheEnd = twoPixels;
    offsetZero.pixelOffset = 0;
    offsetPastTheEnd.pixelOffset = 60;
    BmpFileLayout shortPalette = twoPixels;
    shortPalette.bitCount = 8;
    shortPalette.colorsUsed = 2;
    shortPalette.palette = {red, green};
    shortPalette.pixels = QByteArray("\x01\x03\x00\x00", 4);
    BmpFileLayout runPastTheRow = shortPalette;
    runPastTheRow.width = 4;
    runPastTheRow.compression = 1;
    runPastTheRow.colorsUsed = 0;
    runPastTheRow.palette = fourColors;
    runPastTheRow.pixels = QByteArray("\x05\x01\x00\x01", 4);
    const auto mask565 = std::array<quint32, 3>{0xF800, 0x07E0, 0x001F};
    const QByteArray gifBytes = gifFile(gif(2, 2, {0, 1, 2, 3}));
    const QByteArray jpeg = jpegOf(pixels({{red, green, blue, white}, {white, red, green, blue}}).scaled(32, 16));
    const auto [jpegHeaders, jpegScan] = headersAndScan(jpeg);
    const QByteArray endOfImage("\xFF\xD9", 2), cmyk = cmykJpeg();
    ASSERT_FALSE(cmyk.isEmpty());

    const Case cases[] = {
        // Every header size the reader knows names the same picture; 43 is an OS/2 2.x header cut
        // inside its last field.
        {"header12.bmp", bytes(paletteBmp(12)), paletteShape},
        {"header16.bmp", bytes(paletteBmp(16)), paletteShape},
        {"header40.bmp", bytes(paletteBmp(40)), paletteShape},
        {"header43.bmp", bytes(paletteBmp(43)), paletteShape},
        {"header52.bmp", bytes(paletteBmp(52)), paletteShape},
        {"header56.bmp", bytes(paletteBmp(56)), paletteShape},
        {"header64.bmp", bytes(paletteBmp(64)), paletteShape},
        {"header108.bmp", bytes(paletteBmp(108)), paletteShape},
        {"header124.bmp", bytes(paletteBmp(124)), paletteShape},
        {"header44.bmp", bytes(paletteBmp(44)), paletteShape},
        {"header65.bmp", bytes(paletteBmp(65)), std::nullopt},
        {"rgb24.bmp", bytes(rgb24), rgb24Shape},
        {"offset0.bmp", bytes(bmpFile(offsetZero)), std::nullopt},
        {"offsetPastTheEnd.bmp", bytes(bmpFile(offsetPastTheEnd)), std::nullopt},
        {"shortPalette.bmp", bytes(bmpFile(shortPalette)), std::nullopt},
        // 5- and 6-bit channels widen as v * 255 / max, rounded: 16 of 31 is 132, 32 of 63 is 130.
        {"rgb555.bmp", bytes(sixteenBitBmp(std::nullopt, {0x7FFF, 0x4210, 0x001F, 0x0001})),
         pixels({{white, qRgb(132, 132, 132)}, {blue, qRgb(0, 0, 8)}})},
        {"rgb565.bmp", bytes(sixteenBitBmp(mask565, {0xFFFF, 0x0400, 0xF800, 0x0821})),
         pixels({{white, qRgb(0, 130, 0)}, {red, qRgb(8, 4, 8)}})},
        {"rle8.bmp", bytes(runLengthBmp(8, rle8Codes)), rle8Shape},
        {"rle4.bmp", bytes(runLengthBmp(4, rle4Codes)), rle4Shape},
        // The last row filled up, no end code: whole.
        {"rle8WithoutItsEnd.bmp", bytes(runLengthBmp(8, rle8Codes.left(16) + QByteArray("\x01\x03", 2))),
         pixels({{red, green, blue, white}, {green, green, black, white}})},
        {"rle8CutBeforeItsEnd.bmp", bytes(runLengthBmp(8, rle8Codes.chopped(2))), std::nullopt},
        {"rle8CutInItsLastRow.bmp", bytes(runLengthBmp(8, rle8Codes.left(14))), std::nullopt},
        {"rle8CutAfterItsFirstRow.bmp", bytes(runLengthBmp(8, rle8Codes.left(10))), std::nullopt},
        {"rle4CutInALiteral.bmp", bytes(runLengthBmp(4, rle4Codes.left(6))), std::nullopt},
        // A run is cut at the end of its row, as the padding runs of ImageMagick's rows need.
        {"rlePastTheRow.bmp", bytes(bmpFile(runPastTheRow)), pixels({{green, green, green, green}})},
        {"huge.bmp", bytes(hugeBmp()), std::nullopt},
        {"sparse.bmp", [&](const QString& n) { writeSparse(n, rgb24); }, rgb24Shape},
        {"sparseHuge.bmp", [&](const QString& n) { writeSparse(n, hugeBmp()); }, std::nullopt},
        {"plain.gif", bytes(gifBytes), pixels({{red, green}, {blue, white}})},
        {"interlaced.gif", bytes(interlacedGif()), pixels({{red, green}, {green, red}, {blue, white}})},
        {"interlacedEightRows.gif", bytes(interlacedEightRowsGif()),
         pixels({{red}, {green}, {blue}, {white}, {red}, {green}, {blue}, {white}})},
        {"localTable.gif", bytes(localTableGif()), pixels({{red, green}})},
        {"codeBeyondTheTable.gif", bytes(codeBeyondTheTableGif()), std::nullopt},
        {"transparent.gif", bytes(transparentGif()), pixels({{red, none}, {green, blue}})},
        {"smallFrame.gif", bytes(smallFrameGif()), pixels({{none, red, green}, {none, blue, white}})},
        {"frameOffTheScreen.gif", bytes(frameOffTheScreenGif()), std::nullopt},
        {"shortTable.gif", bytes(shortTableGif()), std::nullopt},
        {"cut.gif", bytes(gifBytes.chopped(4)), std::nullopt},
        {"hugeScreen.gif", bytes(hugeScreenGif()), std::nullopt},
        {"sparse.gif", [&](const QString& n) { writeSparse(n, gifBytes); }, pixels({{red, green}, {blue, white}})},
        {"plain.jpg", bytes(jpeg), qtDecoded(jpeg)},
        {"cmyk.jpg", bytes(cmyk), qtDecoded(cmyk)},
        // libjpeg makes the pixels a scan lacks grey, and only warns.
        {"emptyScan.jpg", bytes(jpegHeaders + endOfImage), std::nullopt},
        {"garbledScan.jpg", bytes(jpegHeaders + QByteArray(16, '\x35') + endOfImage), std::nullopt},
        {"scanCutShort.jpg", bytes(jpegHeaders + jpegScan.left(jpegScan.size() / 2) + endOfImage), std::nullopt},
        {"cut.jpg", bytes(jpeg.chopped(10)), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(c.name);
        const QImage before = prog->MasterTile().image();
        const int undoIndex = prog->history().UndoIndex;
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(FileChoice{c.name, 1});
        prog->mainWindow().toolbar->click(ToolbarKey::Open);
        QFile::remove(c.name);
        if (c.picture) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(prog->MasterTile().image(), tileShowing(*c.picture));
            EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1);
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].prompt, QStringLiteral("Error: cannot open ") + c.name);
            EXPECT_EQ(prog->MasterTile().image(), before);
            EXPECT_EQ(prog->history().UndoIndex, undoIndex);
        }
        EXPECT_TRUE(tilesAlike(*prog));
    }
}

}  // namespace kv::test
