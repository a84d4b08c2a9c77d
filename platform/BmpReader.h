#pragma once
// The image library's BMP decoder. It trusts nothing in the file: every offset and size is checked
// against the bytes at hand before it is used, so a damaged or hostile file is refused, never read
// past its end.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ImgDll.h"

namespace kv {

struct RgbPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Top row first, red, green, blue a pixel, no row padding.
    std::vector<std::uint8_t> rgb;
};

// Decodes a whole BMP file held in memory. On failure returns the code and leaves `picture` as it was.
// Throws std::bad_alloc when the pixels do not fit in memory.
ImgDllError decodeBmp(std::span<const std::uint8_t> file, RgbPicture& picture);

}  // namespace kv
