#pragma once
// Open's GIF decoder, on giflib: the first frame of a GIF held in memory, placed on the file's
// logical screen. Every pixel comes from the file: a frame that leaves the screen, an index beyond
// the colour table, a frame without a colour table, or data that is cut short or damaged make the
// whole file refused. The frame's transparent colour and the screen outside the frame stay
// transparent (alpha 0), so the picture can be drawn over whatever lies beneath it.
#include <QImage>
#include <cstdint>
#include <span>

namespace kv {

// Whether the bytes start like a GIF.
bool looksLikeGif(std::span<const std::uint8_t> head);

// The logical screen's size from the file's first 10 bytes; false when they are not there.
bool gifScreenSize(std::span<const std::uint8_t> head, int& width, int& height);

// The first frame as an RGB32 picture, or ARGB32 when any pixel is transparent; a null image when
// the file is refused.
QImage decodeGif(std::span<const std::uint8_t> file);

}  // namespace kv
