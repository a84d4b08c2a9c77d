#pragma once
// The per-pixel pass of the grey conversions and the merges: every point (x, y) of the source, rows
// from the top and each row from the left, x from 0 up to and including the width and y up to and
// including the height, so the pass also visits the column and the row just outside the picture.
// The rule gets the point and the colour read there (-1 outside) and returns the colour to write at
// the same point of the destination; a write outside the destination, or of no colour, draws
// nothing. Source and destination may be one surface: each point is read just before it is
// written, and no point's colour depends on another's.
//
// The pass works on the image bits, so a pass over a tile costs about one touch of its pixels.
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdint>

#include "platform/raster/Color.h"
#include "platform/raster/PictureBox.h"

namespace kv {

// The image rows a pass reads and writes, held for the length of one pass.
class PassImages {
public:
    PassImages(const PictureBox& source, PictureBox& destination);
    ~PassImages();
    PassImages(const PassImages&) = delete;
    PassImages& operator=(const PassImages&) = delete;

    int width() const { return source_.width(); }
    int height() const { return source_.height(); }
    const QRgb* sourceRow(int y) const;  // null outside the source
    QRgb* destinationRow(int y);          // null outside the destination
    int destinationWidth() const { return destinationImage_.width(); }

private:
    PictureBox& destination_;
    QImage& destinationImage_;
    QImage heldSource_;  // a shared copy when the source is another surface: reading it copies nothing
    const QImage& source_;
};

template <class Rule>
void PixelPass(const PictureBox& source, PictureBox& destination, Rule&& rule) {
    PassImages images(source, destination);
    const int height = images.height();
    const int width = images.width();
    const int writable = std::min(width, images.destinationWidth());
    for (int y = 0; y <= height; ++y) {
        const QRgb* in = images.sourceRow(y);
        QRgb* out = images.destinationRow(y);
        int x = 0;
        if (in && out) {
            for (; x < writable; ++x) {
                const Color written = rule(x, y, fromQRgb(in[x]));
                if (isColor(written)) out[x] = toQRgb(written);
            }
        }
        // What is left of the row: points outside the source, the destination, or both.
        for (; x <= width; ++x) {
            const Color written = rule(x, y, in && x < width ? fromQRgb(in[x]) : NoColor);
            if (out && x < writable && isColor(written)) out[x] = toQRgb(written);
        }
    }
}

}  // namespace kv
