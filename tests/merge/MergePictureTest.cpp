/*
 * Checks the merge picture from the colour mean up to the toolbox button that opens a file. The
 * plain tests build a MergePicture by hand; the fixture tests queue a dialog answer, press the
 * button and read the result back through merge(). After each way the dialog can end,
 * expectPressSwallowed confirms that the next press on the tile is ignored once.
 */
#include <QFile>

#include "app/MainWindow.h"
#include "merge/BlendColors.h"
#include "merge/MergeFixture.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"

namespace kv::test {
namespace {

TEST(BlendColors, TakesTheMeanOfEachChannelRoundedDown) {
    struct Case {
        Color first, second, blended;
    };
    // Each channel is (a + b) / 2 without the remainder: 31 and 30 give 61 / 2 = 30. The two
    // background rows fix its channels at 224, since 224 / 2 = 112 and (255 + 224) / 2 = 239.
    const Case cases[] = {
        {rgb(255, 255, 255), rgb(0, 0, 0), rgb(127, 127, 127)},
        {rgb(12, 200, 77), rgb(12, 200, 77), rgb(12, 200, 77)},
        {rgb(10, 20, 31), rgb(11, 21, 30), rgb(10, 20, 30)},
        {rgb(0, 0, 0), MergeBoxBackColor, rgb(112, 112, 112)},
        {rgb(255, 255, 255), MergeBoxBackColor, rgb(239, 239, 239)},
        {rgb(0, 0, 0), NoColor, rgb(127, 0, 0)},  // -1 is masked, not split: red 255, green and blue 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendColors(c.first, c.second), c.blended) << std::hex << c.first << " " << c.second;
        // The mean must not depend on which colour comes first.
        EXPECT_EQ(BlendColors(c.second, c.first), c.blended) << std::hex << c.second << " " << c.first;
    }
}

TEST(MergePicture, ShowsThePictureThenTheBoxBackgroundThenNothing) {
    const QImage picture = paintedPicture(3, 2, [](int x, int y) { return rgb(x, y, 9); });
    // The picture is 3 x 2 in a box of 5 x 4, so columns 3 and 4 and rows 2 and 3 are bare box.
    const MergePicture merge(picture, 5, 4);
    ASSERT_TRUE(merge.loaded());
    EXPECT_EQ(merge.colorAt(0, 0), rgb(0, 0, 9));
    EXPECT_EQ(merge.colorAt(2, 1), rgb(2, 1, 9));
    EXPECT_EQ(merge.colorAt(3, 1), MergeBoxBackColor);
    EXPECT_EQ(merge.colorAt(2, 2), MergeBoxBackColor);
    EXPECT_EQ(merge.colorAt(4, 3), MergeBoxBackColor);
    // One step past the box on each of its four sides; the valid range is 0 to 4 across and 0 to 3
    // down.
    for (auto [x, y] : {std::pair{5, 0}, {0, 4}, {-1, 0}, {0, -1}}) EXPECT_EQ(merge.colorAt(x, y), NoColor);

    const MergePicture none(QImage(), 5, 4);
    EXPECT_FALSE(none.loaded());
    // Without a picture even a point inside the box has no colour, not the background.
    EXPECT_EQ(none.colorAt(0, 0), NoColor);
}

// Written as the toolbar's Open sees it: a file the program reads, then what a press on a tile does.
class OpenMergePicture : public MergeTest {
protected:
    // Needs a dialog to have just closed, and uses up the flag it left: the press clears
    // IgnoreNextCanvasMouse, so a second call needs another opening. An unchanged UndoIndex shows
    // that the press did not start a drawing.
    void expectPressSwallowed() {
        EXPECT_TRUE(prog->IgnoreNextCanvasMouse);
        const int undoIndex = prog->history().UndoIndex;
        prog->drawWindow().tileMouseDown(0, 1, 0, 100, 100);
        EXPECT_EQ(prog->history().UndoIndex, undoIndex) << "the press after the dialog drew";
        EXPECT_FALSE(prog->IgnoreNextCanvasMouse);
    }

    const QImage red = paintedPicture(30, 20, [](int, int) { return rgb(200, 0, 0); });
};

TEST_F(OpenMergePicture, APictureIsShownAtItsNaturalSizeInTheBox) {
    EXPECT_FALSE(merge().loaded());
    openPicture(red);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, prog->mainWindow().openDialog.Filter);
    EXPECT_TRUE(merge().loaded());
    EXPECT_EQ(merge().colorAt(29, 19), rgb(200, 0, 0));
    // Column 29 is the last of 30, so column 30 is the first to show the background.
    EXPECT_EQ(merge().colorAt(30, 19), MergeBoxBackColor);
    const ImageBox& shown = prog->toolbox().mergePicture;
    EXPECT_EQ(shown.width(), 30);
    EXPECT_EQ(shown.height(), 20);
    EXPECT_EQ(shown.picture(), prog->toolbox().mergeHolder.picture());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(prog->history().UndoIndex, 0) << "opening takes no snapshot";
    expectPressSwallowed();
}

TEST_F(OpenMergePicture, CancelKeepsWhatThereIs) {
    // No answer is queued for the file dialog, which stands for Cancel.
    clickToolbox(OpenButton);  // before any picture: nothing is loaded
    EXPECT_FALSE(merge().loaded());
    expectPressSwallowed();

    openPicture(red);
    clickToolbox(OpenButton);  // after one: it stays, though the dialog still holds its name
    EXPECT_TRUE(merge().loaded());
    EXPECT_EQ(merge().colorAt(0, 0), rgb(200, 0, 0));
    EXPECT_TRUE(dialogs.messages.empty());
    expectPressSwallowed();
}

TEST_F(OpenMergePicture, AFileThatIsNoPictureKeepsThePictureAndSaysSo) {
    QFile bmp(workDir.filePath(QStringLiteral("whole.bmp")));
    SavePicture(red, bmp.fileName());
    // Half of a real BMP keeps a valid beginning, so the failure has to come from the missing
    // rest.
    const QByteArray bytes = readAll(bmp.fileName());
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"notes.txt", "not a picture at all"},
        {"empty.bmp", ""},
        {"truncated.bmp", bytes.left(bytes.size() / 2)},
        {"missing.bmp", {}},
    };
    openPicture(red);
    for (const Case& c : cases) {
        const QString path = workDir.filePath(QString::fromLatin1(c.name));
        // The missing file is never written, so its path leads nowhere. The std::string makes this
        // a comparison of text rather than of pointers.
        if (c.name != std::string("missing.bmp")) writeBytes(path, c.content);
        // Cleared for each file so that the count below covers this opening alone.
        dialogs.messages.clear();
        open(path);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages[0].prompt, QStringLiteral("Error: cannot open ") + path);
        EXPECT_EQ(dialogs.messages[0].style, MsgOkOnly);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Kelvora"));
        EXPECT_EQ(merge().colorAt(0, 0), rgb(200, 0, 0)) << c.name;
        EXPECT_EQ(merge().colorAt(30, 0), MergeBoxBackColor) << c.name;
        expectPressSwallowed();
    }
    // A bad file is answered with the message box and must not also surface as a reported error.
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(OpenMergePicture, APictureLargerThanTheBoxTakesPartOnlyWhereTheBoxShowsIt) {
    openPicture(paintedPicture(250, 240, [](int x, int y) { return rgb(x, y % 256, 1); }));
    // The box is 201 x 193, so (200, 192) is its last point. The picture has pixels at the two
    // points after it, but they lie outside the box and count as no colour.
    EXPECT_EQ(merge().colorAt(200, 192), rgb(200, 192, 1));
    EXPECT_EQ(merge().colorAt(201, 0), NoColor);
    EXPECT_EQ(merge().colorAt(0, 193), NoColor);
}

// Transparent parts show the box's background; opaque ones their own colour.
TEST_F(OpenMergePicture, TransparencyShowsTheBoxBackground) {
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 20, 30, 255));
    picture.setPixel(1, 0, qRgba(10, 20, 30, 0));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 128));
    // The picture is handed over directly, without a file, so its alpha channel arrives as
    // painted.
    showMergePicture(prog->toolbox(), picture);
    EXPECT_EQ(merge().colorAt(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(merge().colorAt(1, 0), MergeBoxBackColor);
    // Black at alpha 128 lets 127 / 255 of the background through: 224 * 127 / 255 is about 111.6,
    // shown as 112.
    EXPECT_EQ(merge().colorAt(2, 0), rgb(112, 112, 112));
}

TEST_F(OpenMergePicture, AGifWithTransparencyShowsTheBoxBackgroundThere) {
    const QString path = workDir.filePath(QStringLiteral("clear.gif"));
    GifFileLayout gif;  // a red pixel, then one of the transparent index
    gif.width = 2;
    gif.colors = {qRgb(255, 0, 0), qRgb(0, 255, 0)};
    gif.indices = {0, 1};
    gif.transparent = 1;
    writeBytes(path, gifFile(gif));
    open(path);
    ASSERT_TRUE(merge().loaded());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(merge().colorAt(0, 0), rgb(255, 0, 0));
    // The transparent index has green in the palette, so green here would mean that the
    // transparency was lost.
    EXPECT_EQ(merge().colorAt(1, 0), MergeBoxBackColor);
    EXPECT_EQ(merge().colorAt(2, 0), MergeBoxBackColor);
    expectPressSwallowed();
}

}  // namespace
}  // namespace kv::test
