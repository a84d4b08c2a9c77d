#pragma once
// The failure codes the picture decoders and the image library share, and the longest side either
// takes. They are the image library's own numbers, which its last-error call reports.
#include <cstdint>

namespace kv {

// The library's failure codes; 0 is success.
enum ImgDllError : std::int32_t {
    ImgDllNoError = 0,
    // The file is missing, a folder or a device, or could not be read.
    ImgDllCannotOpen = 1,
    // No BMP signature, or headers, palette or pixel data that do not fit in the file or contradict
    // each other (an impossible palette size, a pixel that names no palette entry, planes other than 1).
    ImgDllNotABmp = 2,
    // A BMP the reader does not decode: run-length, Huffman, JPEG or PNG compression, a bit depth
    // other than 1, 2, 4, 8, 16, 24 or 32, an unknown header version.
    ImgDllUnsupportedFormat = 3,
    // A width that is not positive, a height of 0, or a side longer than ImgDllMaxSide.
    ImgDllBadSize = 4,
    ImgDllOutOfMemory = 5,
    // A handle that names no block, or a null pixel address.
    ImgDllBadHandle = 6,
    // The JPEG encoder refused the pixels or the quality (which runs from 0 to 100).
    ImgDllEncodeFailed = 7,
    // The JPEG file could not be written; nothing is left at its name, and a file there before stays.
    ImgDllCannotWrite = 8,
};

// The longest side either call takes: the most the JPEG encoder can write.
constexpr std::int32_t ImgDllMaxSide = 65500;

}  // namespace kv
