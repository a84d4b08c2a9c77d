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

inline QRgb toQRgb(Color c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
inline Color fromQRgb(QRgb q) { return rgb(qRed(q), qGreen(q), qBlue(q)); }
inline QColor toQColor(Color c) { return QColor(toQRgb(c)); }

}  // namespace kv
