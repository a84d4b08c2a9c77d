#include "app/PixelPass.h"

namespace kv {

// The destination's bits are taken first: that parts its image from any tile sharing it, and the
// source copy taken after it then shares nothing with what the pass writes.
PassImages::PassImages(const PictureBox& source, PictureBox& destination)
    : destination_(destination),
      destinationImage_(destination.bits()),
      heldSource_(&source == &destination ? QImage() : source.image()),
      source_(&source == &destination ? destinationImage_ : heldSource_) {}

PassImages::~PassImages() { destination_.touched(destinationImage_.rect()); }

const QRgb* PassImages::sourceRow(int y) const {
    if (y < 0 || y >= source_.height()) return nullptr;
    return reinterpret_cast<const QRgb*>(source_.constScanLine(y));
}

QRgb* PassImages::destinationRow(int y) {
    if (y < 0 || y >= destinationImage_.height()) return nullptr;
    return reinterpret_cast<QRgb*>(destinationImage_.scanLine(y));
}

}  // namespace kv
