#pragma once
// The BMP decoder of the image library and of Open. It trusts nothing in the file: every offset and
// size is checked against the bytes at hand before it is used, so a damaged or hostile file is
// refused, never read past its end, and every pixel of a decoded picture comes from the file.
//
// A file is read in two steps, so a caller never holds more of it than the picture needs: its
// first bytes give the layout (headers, masks, palette, where the pixel data lies and how much of
// it there is), then those pixel bytes alone are decoded.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/files/DecoderErrors.h"

namespace kv {

struct RgbPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Top row first, red, green, blue a pixel, no row padding.
    std::vector<std::uint8_t> rgb;
};

enum class BmpEncoding { Plain, RunLength8, RunLength4 };

struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t rows = 0;
    bool topDown = false;
    int bitCount = 0;
    BmpEncoding encoding = BmpEncoding::Plain;
    std::int64_t stride = 0;
    // The pixel data: where it starts in the file and how many of its bytes the decoder reads.
    std::int64_t pixelStart = 0;
    std::int64_t pixelBytes = 0;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue
    std::vector<std::array<std::uint8_t, 3>> palette;
};

// How many of a file's first bytes readBmpLayout needs (all of them for a shorter file).
constexpr std::int64_t BmpHeadBytes = 2048;

// Reads the layout from the first min(fileSize, BmpHeadBytes) bytes of a file of `fileSize` bytes,
// including the check that the file holds all the pixel data a plain picture needs. Run-length
// data has no size of its own: the decoder reads what follows the headers, up to the most that a
// picture of that size can take (a few bytes a pixel), and finds out whether it is whole.
ImgDllError readBmpLayout(std::span<const std::uint8_t> head, std::int64_t fileSize, BmpLayout& layout);

// Decodes the layout.pixelBytes bytes found at layout.pixelStart. Run-length data must reach its
// end-of-bitmap code or the end of its last row; the pixels its codes skip (moves and early
// ends) are black; a run that passes its row's end stops there, where a literal is refused.
// On failure returns the code and leaves `picture` as it was. Throws std::bad_alloc when the
// pixels do not fit in memory.
ImgDllError decodeBmpPixels(const BmpLayout& layout, std::span<const std::uint8_t> pixels, RgbPicture& picture);

// The image library's whole-file decode: both steps on a file held in memory. Run-length files are
// refused (ImgDllUnsupportedFormat), as the library has always done.
ImgDllError decodeBmp(std::span<const std::uint8_t> file, RgbPicture& picture);

}  // namespace kv
