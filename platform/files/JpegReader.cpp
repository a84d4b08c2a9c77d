#include "platform/files/JpegReader.h"

#include <QSysInfo>
#include <memory>
#include <turbojpeg.h>

namespace kv {

namespace {

using Decoder = std::unique_ptr<void, decltype(&tjDestroy)>;

// RGB32's bytes in memory: blue, green, red, then an alpha of 255 on a little-endian machine.
constexpr int Rgb32Bytes = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA : TJPF_ARGB;

// TurboJPEG gives a CMYK or YCCK file's ink only, so its colours are made here as Qt's decoder
// makes them, from inverted ink as Adobe's programs write it. Each pixel's four bytes become its
// RGB32 value in place.
void inkToRgb(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* ink = picture.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(ink);
        for (int x = 0; x < picture.width(); ++x, ink += 4) {
            const int k = ink[3];
            out[x] = qRgb(k * ink[0] / 255, k * ink[1] / 255, k * ink[2] / 255);
        }
    }
}

}  // namespace

QImage decodeJpeg(std::span<const std::uint8_t> file) {
    const Decoder decoder(tjInitDecompress(), &tjDestroy);
    if (!decoder) return {};
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), file.data(), file.size(), &width, &height, &subsampling, &colorspace) != 0)
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    const bool ink = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    // A warning ends the decoding at once: the picture is refused whatever follows.
    if (tjDecompress2(decoder.get(), file.data(), file.size(), picture.bits(), width, int(picture.bytesPerLine()),
                      height, ink ? TJPF_CMYK : Rgb32Bytes, TJFLAG_STOPONWARNING) != 0)
        return {};
    if (ink) inkToRgb(picture);
    return picture;
}

}  // namespace kv
