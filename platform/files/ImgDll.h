#pragma once
// The image library the JPEG save goes through: it reads a BMP file into a movable memory block of
// RGB pixels and writes such pixels as a JPEG file. Its state is the table of blocks and the code
// of its last failure, so the Program owns one ImageLibrary and each test makes a fresh one.
//
// The RGB buffer holds the picture top row first, three bytes a pixel in the order red, green,
// blue, rows packed without padding: width * height * 3 bytes.
//
// File names are UTF-8. Integers are 32-bit as the program's declarations have them; an address
// is a full-width pointer.
#include <cstdint>
#include <string>

#include "platform/files/DecoderErrors.h"
#include "platform/files/GlobalMemory.h"

namespace kv {

class ImageLibrary {
public:
    // Reads a BMP file (uncompressed, 1 to 32 bits a pixel, bottom-up or top-down) into a new block
    // and returns its handle, with the picture's size in pixels in `width` and `height`. On failure
    // returns 0 and leaves `width` and `height` as they were.
    GlobalHandle ImgDLLReadRGBFromBMP(const std::string& fileName, std::int32_t& width,
                                      std::int32_t& height);

    // Writes width * height RGB pixels from `address` as a baseline JPEG file with 4:2:0 chroma
    // subsampling at the given quality, through a temporary file renamed into place. Returns 0 on
    // success, else the failure's code.
    std::int32_t ImgDLLSaveRGBToJPG(const std::string& fileName, std::uintptr_t address,
                                    std::int32_t width, std::int32_t height, std::int32_t quality);

    // The code of the last failure of any of this object's calls; 0 before the first. A success
    // leaves it as it was.
    std::int32_t ImgDLLGetLastError() const { return lastError_; }

    // The system's global-memory calls on this library's blocks. A refused handle becomes the
    // library's last failure (ImgDllBadHandle), which the caller's message shows.
    // The block's address, or 0.
    std::uintptr_t GlobalLock(GlobalHandle handle);
    // Whether the block stays locked; false too for a refused handle.
    bool GlobalUnlock(GlobalHandle handle);
    // 0 once the block is freed; the handle itself when it is refused.
    GlobalHandle GlobalFree(GlobalHandle handle);

private:
    std::int32_t fail(ImgDllError code);

    GlobalMemory memory_;
    std::int32_t lastError_ = ImgDllNoError;
};

}  // namespace kv
