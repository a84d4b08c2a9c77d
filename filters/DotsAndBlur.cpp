#include "filters/DotsAndBlur.h"

#include <array>

#include "app/CommandFrame.h"
#include "filters/SamplePicture.h"
#include "platform/Units.h"

namespace kv {
namespace {

constexpr int DotSpacing = 3;
constexpr int DotWidth = 8;

// Every third pixel of every third row, drawn again as an 8-pixel dot of its colour. The last row
// and column of dots may sit just past the picture, where the colour read is -1 and the dot draws
// nothing.
void enlargeDots(FigureContext& context) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    scratch.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(DotWidth);
    scratch.setDrawWidth(DotWidth);
    const long long rows = roundHalfEven(static_cast<float>(master.scaleHeight()) / DotSpacing);
    for (long long i = 0; i <= rows; ++i) {
        const long long columns = roundHalfEven(static_cast<float>(master.scaleWidth()) / DotSpacing);
        for (long long j = 0; j <= columns; ++j) {
            const double x = double(DotSpacing * j), y = double(DotSpacing * i);
            scratch.pset(x, y, master.point(x, y));
        }
    }
}

// The master tile's pixels as the blur samples them: a point outside the picture counts as black.
class Samples {
public:
    explicit Samples(const QImage& image)
        : image_(image), bits_(image.constBits()), stride_(image.bytesPerLine()) {}
    Channels at(int x, int y) const {
        if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return {};
        return channelsOf(fromQRgb(reinterpret_cast<const QRgb*>(bits_ + y * stride_)[x]));
    }

private:
    const QImage& image_;
    const uchar* bits_;
    qsizetype stride_;
};

// The mean of five samples, rounded to the nearest (a fifth never ends in a half).
int meanOfFive(int sum) { return (sum + 2) / 5; }

// Each pixel becomes the mean of itself and its four neighbours, a neighbour outside the picture
// counting as black, so the left, top and right edges darken. The bottom row takes itself for its
// lower neighbour, except on a tile one pixel high.
void blur(FigureContext& context) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    scratch.setScaleMode(ScaleMode::Pixels);
    scratch.setDrawWidth(1);
    QImage& out = scratch.bits();
    const QImage in = master.image();
    const Samples pixels(in);
    const int w = in.width(), h = in.height();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const int lowerY = y + 1 < h ? y + 1 : (h > 1 ? y : -1);
            const std::array<Channels, 5> samples{pixels.at(x, y), pixels.at(x - 1, y), pixels.at(x, y - 1),
                                                  pixels.at(x + 1, y), pixels.at(x, lowerY)};
            Channels sum;
            for (const Channels& s : samples) {
                sum.red += s.red;
                sum.green += s.green;
                sum.blue += s.blue;
            }
            if (out.rect().contains(x, y))
                reinterpret_cast<QRgb*>(out.scanLine(y))[x] =
                    qRgb(meanOfFive(sum.red), meanOfFive(sum.green), meanOfFive(sum.blue));
        }
    }
    scratch.touched(out.rect());
}

}  // namespace

void registerDotsAndBlur(ToolboxCommands& commands) {
    registerTileCommand(commands, 55, {enlargeDots, Snapshot::Take, CloseCopy::FromScratch}, samplePicture());
    registerTileCommand(commands, 54, {blur, Snapshot::None, CloseCopy::FromScratch}, samplePicture());
}

}  // namespace kv
