#pragma once
// Colours travel as packed integers: red + 256 * green + 65536 * blue. Anything outside
// 0..0xFFFFFF (the -1 of a point outside a surface, the system colours) is no drawable colour.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace kv {

using Color = std::int32_t;
constexpr Color NoColor = -1;

constexpr bool isColor(long long c) { return c >= 0 && c <= 0xFFFFFF; }
constexpr Color rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

// A colour's three channels; a negative colour (the -1 read outside a surface) reads as black.
struct Channels {
    int red = 0, green = 0, blue = 0;
};
constexpr Channels channelsOf(Color c) {
    if (c < 0) return {};
    return {redOf(c), greenOf(c), blueOf(c)};
}
constexpr Color packed(const Channels& c) { return rgb(c.red, c.green, c.blue); }

// An image's opaque 0xffRRGGBB and the packed 0xBBGGRR are one byte swap apart.
inline QRgb toQRgb(Color c) { return __builtin_bswap32(static_cast<std::uint32_t>(c) << 8) | 0xff000000u; }
inline Color fromQRgb(QRgb q) { return static_cast<Color>(__builtin_bswap32(q) >> 8); }
inline QColor toQColor(Color c) { return QColor(toQRgb(c)); }

}  // namespace kv
