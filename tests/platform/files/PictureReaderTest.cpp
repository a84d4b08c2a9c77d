#include <gtest/gtest.h>

#include <QBuffer>
#include <QIODevice>
#include <QImageWriter>
#include <cstring>

#include "platform/files/BmpReader.h"
#include "platform/files/PictureReader.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;

namespace {

// A device of some gigabytes that holds `start` and then zeros, counting the bytes read from it.
class HugeDevice : public QIODevice {
public:
    explicit HugeDevice(QByteArray start) : start_(std::move(start)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return qint64(3) << 30; }
    bool isSequential() const override { return false; }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 count = std::min(wanted, size() - pos());
        std::memset(data, 0, size_t(count));
        if (pos() < start_.size())
            std::memcpy(data, start_.constData() + pos(), size_t(std::min(count, start_.size() - pos())));
        bytesRead += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray start_;
};

QByteArray smallJpeg() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

}  // namespace

// A file is read header first, and a picture is never given more of the file than it needs,
// however large the file says it is.
TEST(PictureReader, ReadsNoMoreOfAHugeFileThanThePictureNeeds) {
    BmpFileLayout small;
    small.width = 2;
    small.pixels = QByteArray(8, '\x7F');
    BmpFileLayout huge = small;
    huge.width = huge.height = 30000;
    GifFileLayout gif;
    gif.width = gif.height = 2;
    gif.colors = {qRgb(1, 2, 3), qRgb(4, 5, 6)};
    gif.indices = {0, 1, 1, 0};
    const struct {
        const char* name;
        QByteArray start;
        bool opens;
        qint64 mostRead;
    } cases[] = {
        {"small bmp", bmpFile(small), true, BmpHeadBytes + 8},
        {"bmp beyond the allocation limit", bmpFile(huge), false, BmpHeadBytes},
        {"small gif", gifFile(gif), true, BmpHeadBytes + 2 * 2 * 4 + MetadataAllowance},
        {"small jpeg", smallJpeg(), false, 64 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HugeDevice device(c.start);
        const int error = errorOf([&] {
            const QImage picture = readPicture(device, "huge");
            EXPECT_EQ(picture.width(), 2);
        });
        EXPECT_EQ(error, c.opens ? 0 : ErrInvalidPicture);
        EXPECT_LE(device.bytesRead, c.mostRead);
    }
}
