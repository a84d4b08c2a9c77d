/*
 * Tests opening, saving, copying and pasting pictures from the toolbar, with real files. The
 * open() and save() helpers queue a file choice in dialogs and then click the key, because the
 * click itself asks for the file. Results are read back from the tiles, the undo index, the
 * recorded messages and the written files. Failures are provoked with bad files, unwritable paths
 * and a temporary limit on file size, and must leave the tile and existing files as they were.
 * Helpers near the end take a JPEG apart to compare its quantisation tables with computed ones.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <vector>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/PictureFiles.h"
#include "app/ToolbarKeys.h"
#include "app/UndoHistory.h"
#include "platform/files/PictureFile.h"
#include "support/Corpus.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

namespace {

const QString corpus = corpusPath();

// A GIF of a picture in at most four colours, its indices row by row.
QByteArray gifOf(const QImage& picture, const QList<QRgb>& palette) {
    // Every colour of the picture must be in the palette, since indexOf() gives -1 for one that is
    // missing.
    GifFileLayout gif;
    gif.width = picture.width();
    gif.height = picture.height();
    gif.colors = palette;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) gif.indices.append(int(palette.indexOf(picture.pixel(x, y))));
    return gifFile(gif);
}

QImage quarters(int w, int h, const QList<QRgb>& colors) {
    QImage img(w, h, QImage::Format_RGB32);
    // Colours go in reading order: index 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    // In a 122-pixel tile the halves meet at 61, so pixel (61, 60) gets 1 + 0 = 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, colors[(x < w / 2 ? 0 : 1) + (y < h / 2 ? 0 : 2)]);
    return img;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }
bool isBmp(const QByteArray& bytes) { return bytes.startsWith("BM"); }

}  // namespace

class PictureFiles : public ProgramTest {
   protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    Toolbar& bar() { return *prog->mainWindow().toolbar; }
    void open(const QString& path) {
        dialogs.fileAnswers.push_back(FileChoice{path, 1});
        bar().click(ToolbarKey::Open);
    }
    void save(const QString& path, int filter) {
        dialogs.fileAnswers.push_back(FileChoice{path, filter});
        bar().click(ToolbarKey::Save);
    }
    // A tile that is not plain white, so every comparison sees real pixels.
    void paintTile() {
        // The namespace is spelled out because the member of the same name hides the free
        // function. The 122 pixels match the starting tile of 1837 units at 15 to a pixel.
        test::paintTile(*prog, quarters(122, 122, {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                                                   qRgb(240, 240, 20)}));
    }
    // True when the tile shows `picture` from its top-left corner, kept whole as its picture.
    ::testing::AssertionResult showsWhole(const QImage& picture) {
        // QImage equality compares formats as well as pixels, and Qt decodes a palette BMP to an
        // indexed format, so the expected picture is brought to RGB32 first.
        const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
        if (prog->MasterTile().picture() != expected) return ::testing::AssertionFailure() << "picture differs";
        const QImage shown = prog->MasterTile().image();
        // Picture and tile may differ in size, so only the shared top-left part is compared: a 300
        // x 200 picture in a 122 x 122 tile is checked over 122 x 122, a 40 x 30 one over 40 x 30.
        const QRect overlap = shown.rect() & expected.rect();
        if (shown.copy(overlap) != expected.copy(overlap)) return ::testing::AssertionFailure() << "tile differs";
        return tilesAlike(*prog);
    }
};

TEST_F(PictureFiles, OpensBmpsOfEveryDepth) {
    KV_SKIP_WITHOUT_CORPUS();
    for (const char* name : {"pal1.bmp", "pal4.bmp", "pal8.bmp", "rgb24.bmp", "rgb32.bmp"}) {
        const QString path = corpus + "/g/" + name;
        open(path);
        EXPECT_TRUE(showsWhole(QImage(path))) << name;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PictureFiles, OpensGifPictures) {
    const QList<QRgb> colors{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)};
    const QImage picture = quarters(40, 30, colors);
    writeBytes("four.gif", gifOf(picture, colors));
    open("four.gif");
    EXPECT_TRUE(showsWhole(picture));
}

TEST_F(PictureFiles, OpensJpegPictures) {
    const QImage picture = quarters(40, 30, {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)});
    ASSERT_TRUE(picture.save("four.jpg", "JPEG", 95));
    open("four.jpg");
    // JPEG loses detail, so the expected picture is Qt's own decoding of the file and not the
    // quarters that were saved.
    EXPECT_TRUE(showsWhole(QImage("four.jpg")));
    EXPECT_EQ(prog->MasterTile().picture().size(), QSize(40, 30));
}

TEST_F(PictureFiles, APictureLargerThanTheTileIsCutOffButKeptWhole) {
    const QImage big = quarters(300, 200, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)});
    SavePicture(big, "big.bmp");
    open("big.bmp");
    EXPECT_EQ(prog->MasterTile().image().size(), QSize(122, 122));
    EXPECT_TRUE(showsWhole(big));
}

TEST_F(PictureFiles, UndoAfterOpenBringsBackTheReplacedPicture) {
    KV_SKIP_WITHOUT_CORPUS();
    paintTile();
    const QImage before = prog->MasterTile().image();
    open(corpus + "/g/rgb24.bmp");
    const QImage opened = prog->MasterTile().image();
    EXPECT_EQ(prog->history().UndoIndex, 1);
    bar().click(ToolbarKey::Undo);
    EXPECT_EQ(prog->MasterTile().image(), before);
    bar().click(ToolbarKey::Redo);
    EXPECT_EQ(prog->MasterTile().image(), opened);
}

TEST_F(PictureFiles, OpenCancelledChangesNothingAndSaysNothing) {
    paintTile();
    const QImage before = prog->MasterTile().image();
    dialogs.fileAnswers = {std::nullopt};
    bar().click(ToolbarKey::Open);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "Picture Files(*.bmp,*.gif,*.jpg)|*.jpg; *.gif; *.bmp;");
    EXPECT_EQ(prog->MasterTile().image(), before);
    EXPECT_EQ(prog->history().UndoIndex, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PictureFiles, OpenFailureIsToldAndLeavesTheTile) {
    KV_SKIP_WITHOUT_CORPUS();
    paintTile();
    const QImage before = prog->MasterTile().image();
    const QByteArray good = readAll(corpus + "/g/rgb24.bmp");
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    // A genuine PNG, which Qt itself can read, must be refused just like the damaged files below.
    ASSERT_TRUE(png.save("real.png", "PNG"));
    // Half the file keeps the headers but runs out of pixel data, so the failure comes late, after
    // the file has already passed for a BMP.
    writeBytes("cut.bmp", good.left(good.size() / 2));
    writeBytes("words.bmp", "This is no picture at all.\n");
    QDir().mkdir("folder.bmp");
    // A regular file whose first read fails, whoever runs the test.
    const QString unreadable = "/proc/self/mem";
    for (const QString& name : QStringList{"real.png", "cut.bmp", "words.bmp", "missing.bmp", "folder.bmp", unreadable}) {
        dialogs.messages.clear();
        open(name);
        ASSERT_EQ(dialogs.messages.size(), 1u) << name.toStdString();
        EXPECT_EQ(dialogs.messages[0].prompt, "Error: cannot open " + name);
        EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
        EXPECT_EQ(dialogs.messages[0].style, MsgOkOnly);
        EXPECT_EQ(prog->MasterTile().image(), before) << name.toStdString();
        EXPECT_TRUE(tilesAlike(*prog));
        EXPECT_EQ(prog->history().UndoIndex, 0);
    }
}

TEST_F(PictureFiles, TheBmpCorpusOpensGoodFilesAndNeverBreaksTheTile) {
    KV_SKIP_WITHOUT_CORPUS();
    int opened = 0;
    QDirIterator files(corpus, {"*.bmp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The folder name sorts the corpus: files directly in a folder g must open, while the
        // others may open or be refused, but either way the tiles must stay alike.
        const bool good = QFileInfo(path).dir().dirName() == "g";
        paintTile();
        const QImage before = prog->MasterTile().image();
        const int index = prog->history().UndoIndex;
        open(path);
        const bool changed = prog->history().UndoIndex != index;
        if (good) {
            EXPECT_TRUE(changed) << path.toStdString();
            EXPECT_EQ(prog->MasterTile().picture().size(), QImage(path).size()) << path.toStdString();
            // Qt widens 5- and 6-bit channels by shifting, which leaves white at 248; the reader
            // scales them to the full range.
            const bool sixteenBit = readAll(path)[28] == 16;
            EXPECT_LE(largestDifference(prog->MasterTile().picture(), QImage(path)), sixteenBit ? 7 : 0)
                << path.toStdString();
        }
        if (!changed) {
            EXPECT_EQ(prog->MasterTile().image(), before) << path.toStdString();
        } else {
            // Pixels that came from anywhere but the file would differ from one decoding to the next.
            const QImage first = prog->MasterTile().picture();
            open(path);
            EXPECT_EQ(prog->MasterTile().picture(), first) << path.toStdString();
        }
        EXPECT_TRUE(tilesAlike(*prog)) << path.toStdString();
        opened += 1;
    }
    // Without a fixed count an incomplete corpus would pass, as the loop would simply run fewer
    // times.
    EXPECT_EQ(opened, 91);
    reportCorpusFiles(opened);
}

// ImageMagick codes the padding of a row whose width is no multiple of 4 as a run past the row's end.
TEST_F(PictureFiles, OpensImageMagicksRunLengthBmps) {
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    // At one byte a pixel, 150 pixels need 2 bytes of padding to reach a multiple of 4, which is
    // the case this test is after.
    QImage picture(150, 3, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int i = (x / 7 + y) % 22;  // more colours than 4 bits a pixel hold
            picture.setPixel(x, y, qRgb(i * 37 % 256, 255 - i * 9, i * 11));
        }
    SavePicture(picture, "source.bmp");
    ASSERT_EQ(QProcess::execute(convert, {"source.bmp", "-type", "Palette", "-compress", "RLE", "BMP3:rle8.bmp"}), 0);
    const QByteArray bytes = readAll("rle8.bmp");
    // These two checks make sure that convert really wrote the run-length form; an uncompressed
    // file could pass the rest without any run being decoded.
    ASSERT_EQ(bytes[28], 8);
    ASSERT_EQ(bytes[30], 1);  // run-length coded, 8 bits a pixel
    open("rle8.bmp");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(showsWhole(picture));
}

TEST_F(PictureFiles, SavesAJpegThatReadsBackCloseToTheTile) {
    paintTile();
    const QString name = QDir::current().absoluteFilePath("a.jpg");
    save(name, 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Created " + name);
    EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
    EXPECT_EQ(dialogs.messages[0].style, MsgOkOnly);
    const QImage back(name);
    ASSERT_EQ(back.size(), QSize(122, 122));
    const QImage tile = prog->MasterTile().image();
    // Inside each quarter the colours come back close; the halved chroma blurs only the borders.
    double error = 0;
    for (int y = 0; y < 122; ++y)
        for (int x = 0; x < 122; ++x) {
            const QRgb a = tile.pixel(x, y), b = back.pixel(x, y);
            // The sum runs over 122 * 122 * 3 = 44652 samples, so the limit of 4.0 below is the
            // mean error of one channel, not of a whole pixel.
            error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LE(error / (122 * 122 * 3), 4.0);
    for (QPoint centre : {QPoint(30, 30), QPoint(90, 30), QPoint(30, 90), QPoint(90, 90)}) {
        const QRgb a = tile.pixel(centre), b = back.pixel(centre);
        EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 12);
    }
    // The staging file stays after the save, yet lies outside the current folder, where only the
    // requested file may appear.
    EXPECT_TRUE(QFileInfo::exists(prog->pictureFiles.jpegStagingFile()));
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"a.jpg"});
}

TEST_F(PictureFiles, SavesABmpThatReadsBackExactly) {
    paintTile();
    save("b.bmp", 2);
    EXPECT_EQ(LoadPicture("b.bmp"), prog->MasterTile().image());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PictureFiles, TheTypedExtensionOrElseTheFilterPicksTheFormat) {
    struct Case {
        const char* name;
        int filter;
        bool jpeg;
    };
    // A known extension wins over the filter in any letter case: x.BMP with filter 1 is a BMP. No
    // extension, or an unknown one like tiff, falls back to the filter. The file is read under the
    // name as typed, so nothing may be appended to it.
    for (const Case& c : {Case{"plain", 1, true}, Case{"plain2", 2, false}, Case{"x.BMP", 1, false},
                          Case{"y.Jpeg", 2, true}, Case{"z.jpg", 2, true}, Case{"w.tiff", 2, false}}) {
        save(c.name, c.filter);
        const QByteArray bytes = readAll(c.name);
        EXPECT_TRUE(c.jpeg ? isJpeg(bytes) : isBmp(bytes)) << c.name;
    }
}

TEST_F(PictureFiles, SaveCancelledWritesNothing) {
    save("first.jpg", 1);
    QFile::remove("first.jpg");
    // The marker replaces what the first save staged, so a save that staged its picture before
    // asking for a name would show up as changed content. No choice is queued for the second save,
    // which serves as the cancel.
    writeBytes(prog->pictureFiles.jpegStagingFile(), "staged before");
    dialogs.messages.clear();
    bar().click(ToolbarKey::Save);
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[1].filter, "Jpeg Files(*.jpg)|*.jpg|BMP Files(*.BMP)|*.bmp");
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
    EXPECT_EQ(readAll(prog->pictureFiles.jpegStagingFile()), "staged before");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PictureFiles, ANameThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    writeBytes("plain.txt", "not a folder");
    struct Case {
        const char* name;
        int filter;
        const char* message;
    };
    // plain.txt/ fails because a file stands where a folder is needed, nowhere/ because the folder
    // does not exist, and /dev/full lets itself be opened but fails the write for lack of space.
    for (const Case& c : {Case{"plain.txt/a.bmp", 2, "Error: cannot write plain.txt/a.bmp"},
                          Case{"nowhere/a.bmp", 2, "Error: cannot write nowhere/a.bmp"},
                          Case{"/dev/full", 2, "Error: cannot write /dev/full"},
                          Case{"plain.txt/a.jpg", 1, "ImgDLLSaveRGBToJPG error: 8"},
                          Case{"nowhere/a.jpg", 1, "ImgDLLSaveRGBToJPG error: 8"}}) {
        dialogs.messages.clear();
        save(c.name, c.filter);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages[0].prompt, c.message);
        EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
        if (QString(c.name) != "/dev/full") {
            EXPECT_FALSE(QFileInfo::exists(c.name)) << c.name;
        }
    }
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"plain.txt"});
}

TEST_F(PictureFiles, AFailedSaveLeavesTheExistingFileAlone) {
    writeBytes("keep.jpg", "earlier content");
    {
        // The old content can survive only if the target is not truncated before the new bytes are
        // ready. The inner scope ends the limit before the checks run.
        FileWriteLimit limit(1000);  // below the staged picture
        save("keep.jpg", 1);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Error: cannot write keep.jpg");
    EXPECT_EQ(readAll("keep.jpg"), "earlier content");
}

TEST_F(PictureFiles, CopyThenPasteGivesTheTileBack) {
    paintTile();
    const QImage tile = prog->MasterTile().image();
    bar().click(ToolbarKey::CopyImage);
    EXPECT_EQ(dialogs.clipboard, tile);
    // Drawing and picture are both wiped, and the blank tile is copied to the others, so that a
    // paste which did nothing would fail the comparison.
    prog->MasterTile().cls();
    prog->MasterTile().setPicture(QImage());
    PropagateTile(prog->drawWindow(), 0);
    bar().click(ToolbarKey::PasteImage);
    EXPECT_EQ(prog->MasterTile().image(), tile);
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(prog->history().UndoIndex, 1);
}

TEST_F(PictureFiles, PasteChangesNothingWithoutAPictureOrWithOneTooLarge) {
    paintTile();
    const QImage before = prog->MasterTile().image();
    bar().click(ToolbarKey::PasteImage);
    // The limit is process-wide, so the old value is kept and put back before the checks. At 1 MB
    // it is below the 1000 x 1000 x 4 = 4,000,000 bytes of the clipboard picture.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    dialogs.clipboard = QImage(1000, 1000, QImage::Format_RGB32);
    dialogs.clipboard.fill(Qt::black);
    bar().click(ToolbarKey::PasteImage);
    QImageReader::setAllocationLimit(limit);
    EXPECT_EQ(prog->MasterTile().image(), before);
    EXPECT_EQ(prog->history().UndoIndex, 0);
}

TEST_F(PictureFiles, CopyThatCannotStageLeavesTheClipboardEmptyAndSaysSoOncePerRunOfFailures) {
    paintTile();
    const QImage tile = prog->MasterTile().image();
    const QString failed = "Error: cannot write " + prog->pictureFiles.clipboardStagingFile();
    // A picture is put there first, so a null clipboard afterwards shows that the failed copy
    // cleared it.
    dialogs.clipboard = QImage(3, 3, QImage::Format_RGB32);
    {
        FileWriteLimit limit(1000);  // below the staged picture
        bar().click(ToolbarKey::CopyImage);
        EXPECT_TRUE(dialogs.clipboard.isNull());
        bar().click(ToolbarKey::CopyImage);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, failed);
    EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
    EXPECT_EQ(dialogs.messages[0].style, MsgOkOnly);
    // A copy that works ends the run of failures, so the next failure is told again and the
    // messages go from 1 to 2.
    bar().click(ToolbarKey::CopyImage);
    EXPECT_EQ(dialogs.clipboard, tile);
    {
        FileWriteLimit limit(1000);
        bar().click(ToolbarKey::CopyImage);
    }
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].prompt, failed);
    EXPECT_EQ(prog->MasterTile().image(), tile);
}

// Files of the user's named like the program's own never change, whatever the program does.
using StagingNames = ProgramTest;

TEST_F(StagingNames, UserFilesNamedLikeSnapshotsAreUntouched) {
    const QStringList names{"undo0.bmp", "undo7.bmp", "temp.bmp", "clip.bmp"};
    // Written before startUp(), so that the files are there from the program's first action on.
    // The PictureFiles fixture would not do here, because its SetUp() already starts the program.
    for (const QString& n : names) writeBytes(n, "mine: " + n.toUtf8());
    startUp();
    Toolbar& bar = *prog->mainWindow().toolbar;
    for (int i = 0; i < 8; ++i) {
        prog->history().SaveUndoSnapshot();
        // 15 * i units is pixel i on the diagonal, so each round changes the tile and the next
        // snapshot differs from the one before.
        prog->MasterTile().pset(15 * i, 15 * i, 0);
    }
    bar.click(ToolbarKey::Undo);
    bar.click(ToolbarKey::Undo);
    dialogs.fileAnswers.push_back(FileChoice{"out.jpg", 1});
    bar.click(ToolbarKey::Save);
    bar.click(ToolbarKey::CopyImage);
    for (const QString& n : names) EXPECT_EQ(readAll(n), "mine: " + n.toUtf8()) << n.toStdString();
    EXPECT_TRUE(isJpeg(readAll("out.jpg")));
}

namespace {

// The quantisation tables of a JPEG file by their number, each as the file stores it: 64 steps in
// zig-zag order.
std::map<int, std::vector<int>> quantisationTables(const QByteArray& jpeg) {
    std::map<int, std::vector<int>> tables;
    // Reading past the end gives 0, so a length field that points beyond a cut file cannot take
    // the walk out of bounds.
    auto byte = [&](qsizetype at) { return at < jpeg.size() ? int(quint8(jpeg[at])) : 0; };
    // Starts behind the two-byte start marker and stops at 0xDA, the start of the scan, because
    // coded data follows there instead of further header segments.
    for (qsizetype at = 2; at + 4 <= jpeg.size() && byte(at) == 0xFF && byte(at + 1) != 0xDA;) {
        const int marker = byte(at + 1), length = byte(at + 2) << 8 | byte(at + 3);
        // One 0xDB segment may hold several tables. Each takes a byte for precision and number
        // plus 64 one-byte or two-byte steps, so t moves on by 65 or 129.
        for (qsizetype t = at + 4; marker == 0xDB && t < at + 2 + length;) {
            const int precision = byte(t) >> 4, number = byte(t) & 0x0F;
            std::vector<int>& table = tables[number];
            for (int k = 0; k < 64; ++k)
                table.push_back(precision ? byte(t + 1 + 2 * k) << 8 | byte(t + 2 + 2 * k) : byte(t + 1 + k));
            t += 1 + 64 * (precision ? 2 : 1);
        }
        // The stored length counts its own two bytes but not the two of the marker, hence the
        // extra 2.
        at += 2 + length;
    }
    return tables;
}

// The example tables of the JPEG standard (luminance, chrominance) scaled for a quality of 50 or
// more as the IJG library scales them, in zig-zag order.
std::vector<int> scaledTable(int number, int quality) {
    static const int luminance[64] = {
        16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
        14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
        18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static const int chrominance[64] = {
        17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
        99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    static const int zigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    // Quality 75 gives scale 50, which halves each step with rounding: 16 becomes (16 * 50 + 50) /
    // 100 = 8, 11 becomes 6 and 99 becomes 50. At quality 100 the scale is 0 and the clamp lifts
    // every step to 1.
    const int scale = 200 - 2 * quality;
    std::vector<int> table;
    // zigZag[k] is the row-by-row position of step k, so entry 2 of the result comes from position
    // 8, the start of the second row.
    for (const int at : zigZag)
        table.push_back(std::clamp(((number == 0 ? luminance : chrominance)[at] * scale + 50) / 100, 1, 255));
    return table;
}

}  // namespace

TEST_F(PictureFiles, SavesTheJpegWithTheQuantisationOfQualitySeventyFive) {
    paintTile();
    save("q.jpg", 1);
    const std::map<int, std::vector<int>> tables = quantisationTables(readAll("q.jpg"));
    // One table serves luminance and one chrominance. The ASSERT stops the test when the count is
    // wrong, before at() could throw on a missing number.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.at(0), scaledTable(0, 75));
    EXPECT_EQ(tables.at(1), scaledTable(1, 75));
}

}  // namespace kv::test
