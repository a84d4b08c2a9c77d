/*
 * Saves small pictures into a temporary directory made for each test, then looks at both the files
 * and the error numbers. One test saves twice to the same path, one aims at names that are not
 * regular files, and one makes the write fail after it has begun.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/files/PictureFile.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;

namespace {

QImage solid(int w, int h, QRgb color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class ScratchPicture : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(ScratchPicture, ReadsBackExactlyAndAShorterOneLeavesNothingOfTheLonger) {
    const QImage large = solid(90, 70, qRgb(10, 20, 30)), small = solid(3, 2, qRgb(200, 100, 0));
    SaveScratchPicture(large, path("s.bmp"));
    EXPECT_EQ(LoadPicture(path("s.bmp")), large);
    SaveScratchPicture(small, path("s.bmp"));
    EXPECT_EQ(LoadPicture(path("s.bmp")), small);
    // The headers take 54 bytes (14 + 40) and the two rows 12 bytes each, so bytes left over from
    // the 90 by 70 picture would show here.
    EXPECT_EQ(QFileInfo(path("s.bmp")).size(), 54 + 12 * 2);
    // In Qt's permission flags the last two hex digits are group and others.
    EXPECT_EQ(QFileInfo(path("s.bmp")).permissions() & 0x0077, 0);
}

TEST_F(ScratchPicture, ANameThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
    writeBytes(path("target"), "someone else's");
    ASSERT_TRUE(QFile::link(path("target"), path("link.bmp")));
    ASSERT_TRUE(QDir().mkdir(path("folder.bmp")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.bmp")).constData(), 0600), 0);
    for (const char* name : {"link.bmp", "folder.bmp", "fifo.bmp"}) {
        EXPECT_EQ(errorOf([&] { SaveScratchPicture(solid(4, 4, 0), path(name)); }), ErrPathAccess) << name;
        EXPECT_TRUE(QFileInfo(path(name)).exists() || QFileInfo(path(name)).isSymLink()) << name;
    }
    EXPECT_EQ(readAll(path("target")), "someone else's");
    EXPECT_TRUE(QFileInfo(path("link.bmp")).isSymLink());
}

TEST_F(ScratchPicture, AWriteThatFailsPartWayLeavesNoFile) {
    {
        // Even at three bytes a pixel the picture needs 30000 bytes, far past this limit.
        FileSizeLimit limit(1000);
        EXPECT_EQ(errorOf([&] { SaveScratchPicture(solid(100, 100, 0), path("big.bmp")); }), ErrPathAccess);
    }
    EXPECT_FALSE(QFileInfo::exists(path("big.bmp")));
}

}  // namespace
