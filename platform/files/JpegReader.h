#pragma once
// Open's JPEG decoder, on TurboJPEG: a JPEG held in memory. Every pixel comes from the file:
// libjpeg fills in what a damaged file lacks (an empty, garbled or cut scan comes out grey) and
// only warns, so a file it warns about is refused with those it cannot decode.
#include <QImage>
#include <cstdint>
#include <span>

namespace kv {

// The picture as an RGB32 image, in the colours Qt's decoder gives it; a null image when the file
// is refused.
QImage decodeJpeg(std::span<const std::uint8_t> file);

}  // namespace kv
