#pragma once
// A started program whose tile and merge picture the test paints pixel by pixel, with the merge
// picture opened through "Open image to merge" as a user opens it.
#include <QImage>
#include <functional>

#include "app/DrawWindow.h"
#include "program/Program.h"
#include "merge/MergePicture.h"
#include "platform/files/PictureFile.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

constexpr int OpenButton = 59;
constexpr int BlendButton = 58;
constexpr int AlternateButton = 66;
constexpr int MergeBoxWidth = 201;
constexpr int MergeBoxHeight = 193;

using PixelRule = std::function<Color(int x, int y)>;

inline QImage paintedPicture(int width, int height, const PixelRule& colorAt) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, toQRgb(colorAt(x, y)));
    return image;
}

class MergeTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }

    // Sets the tile size through the "New" dialog, in twips.
    void newTile(int widthTwips, int heightTwips) { test::newTile(*prog, widthTwips, heightTwips); }

    void paintTile(const PixelRule& colorAt) {
        const PictureBox& master = prog->MasterTile();
        test::paintTile(*prog, paintedPicture(master.pixelWidth(), master.pixelHeight(), colorAt));
    }

    // Opens the file through the button, the dialog answering with its name.
    void open(const QString& path) {
        dialogs.fileAnswers.push_back(FileChoice{path, 1});
        clickToolbox(OpenButton);
    }

    // Writes the picture as a BMP file and opens it as the merge picture.
    void openPicture(const QImage& picture) {
        const QString path = workDir.filePath(QStringLiteral("merge%1.bmp").arg(++files_));
        SavePicture(picture, path);
        open(path);
    }

    MergePicture merge() { return MergePicture::ofToolbox(prog->toolbox()); }
    Color at(int x, int y) { return prog->MasterTile().pixel(x, y); }
    int tileWidth() { return prog->MasterTile().pixelWidth(); }
    int tileHeight() { return prog->MasterTile().pixelHeight(); }

private:
    int files_ = 0;
};

// Every pixel of the master tile is the expected one.
inline ::testing::AssertionResult tileIs(Program& p, const PixelRule& expected) {
    const QImage shown = p.MasterTile().image();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (fromQRgb(shown.pixel(x, y)) != expected(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << fromQRgb(shown.pixel(x, y)) << ", not " << expected(x, y);
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
