#include <gtest/gtest.h>

#include <QBuffer>
#include <QIODevice>
#include <QImageWriter>
#include <algorithm>

#include "platform/files/BmpReader.h"
#include "platform/files/PictureReader.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;

namespace {

// A device that holds `start`, then `filler` over and over (zeros where it is empty), and ends in
// `end`, counting the bytes read from it. It is some gigabytes long unless told otherwise.
class HugeDevice : public QIODevice {
public:
    explicit HugeDevice(QByteArray start, QByteArray filler = {}, QByteArray end = {}, qint64 size = qint64(3) << 30)
        : start_(std::move(start)), filler_(std::move(filler)), end_(std::move(end)), size_(size) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return size_; }
    bool isSequential() const override { return false; }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 count = std::min(wanted, size() - pos()), endAt = size_ - end_.size();
        for (qint64 i = 0, at = pos(); i < count; ++i, ++at) {
            if (at < start_.size())
                data[i] = start_[at];
            else if (at >= endAt)
                data[i] = end_[at - endAt];
            else
                data[i] = filler_.isEmpty() ? '\0' : filler_[(at - start_.size()) % filler_.size()];
        }
        bytesRead += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray start_, filler_, end_;
    qint64 size_;
};

QByteArray smallJpeg(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

// A comment segment of the largest size, its text all zeros.
QByteArray jpegComment() { return QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(0xFFFF - 2, '\0'); }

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
    const QByteArray jpeg = smallJpeg(2);
    const qint64 comment = jpegComment().size();
    struct {
        const char* name;
        HugeDevice device;
        bool opens;
        qint64 mostRead;
    } cases[] = {
        {"small bmp", HugeDevice(bmpFile(small)), true, BmpHeadBytes + 8},
        {"bmp beyond the allocation limit", HugeDevice(bmpFile(huge)), false, BmpHeadBytes},
        {"small gif", HugeDevice(gifFile(gif)), true, BmpHeadBytes + 2 * 2 * 4 + MetadataAllowance},
        {"small jpeg", HugeDevice(jpeg), false, 64 * 1024},
        // The walk to the frame header reads each segment's marker and length, never its text;
        // a file the picture's size allows is then read whole, once.
        {"jpeg behind 512 KiB of comments",
         HugeDevice("\xFF\xD8", jpegComment(), jpeg.mid(2), 8 * comment + jpeg.size()), true,
         BmpHeadBytes + 1024 + 8 * comment + jpeg.size()},
        {"jpeg behind 64 MiB of comments",
         HugeDevice("\xFF\xD8", jpegComment(), jpeg.mid(2), 1024 * comment + jpeg.size()), false, 64 * 1024},
        {"jpeg start, then zeros", HugeDevice("\xFF\xD8", {}, {}, 64 << 20), false, 64 * 1024},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HugeDevice& device = c.device;
        const int error = errorOf([&] {
            const QImage picture = readPicture(device, "huge");
            EXPECT_EQ(picture.width(), 2);
        });
        EXPECT_EQ(error, c.opens ? 0 : ErrInvalidPicture);
        EXPECT_LE(device.bytesRead, c.mostRead);
    }
}
