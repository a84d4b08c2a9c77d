/*
 * Turns the bytes of a BMP file into top-down RGB pixels in two stages that share a BmpLayout.
 * readBmpLayout checks the headers and records sides, stride, encoding, palette or masks, and the
 * extent of the pixel data; decodeBmpPixels then relies on that layout without checking the
 * headers again, so it needs one that was read successfully. Plain data is decoded row by row
 * straight to RGB, while run-length data first becomes a grid of palette indices and is coloured
 * afterwards. Failures travel up as ImgDllError codes, 0 meaning success. decodeBmp chains both
 * stages for a file held whole in memory.
 */
#include "platform/files/BmpReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <utility>

namespace kv {

namespace {

constexpr std::int64_t FileHeaderSize = 14;

// Compression codes of the Windows headers. OS/2 2.x headers give 3 and 4 other meanings (Huffman
// and 24-bit run-length), so masks are read from Windows headers only.
constexpr std::uint32_t NoCompression = 0;
constexpr std::uint32_t RunLength8 = 1;
constexpr std::uint32_t RunLength4 = 2;
constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t AlphaBitFields = 6;

// OS/2 1.x headers are 12 bytes with 16-bit sides and 3-byte palette entries; OS/2 2.x headers
// are any length from 16 to 64 bytes, cut after any field.
enum class HeaderKind { Os2Core, Os2, Windows };

// The sizes 40, 52 and 56 also lie in the OS/2 range of 16 to 64, so the Windows cases have to be
// matched first. On false, `kind` has still been set and means nothing.
bool headerKindOf(std::uint32_t headerSize, HeaderKind& kind) {
    switch (headerSize) {
        case 12: kind = HeaderKind::Os2Core; return true;
        case 40: case 52: case 56: case 108: case 124: kind = HeaderKind::Windows; return true;
        default:
            kind = HeaderKind::Os2;
            return headerSize >= 16 && headerSize <= 64;
    }
}

using Bytes = std::span<const std::uint8_t>;

// Neither reader checks bounds: the caller must know that all 2 or 4 bytes lie inside `f`.
std::uint32_t le16(Bytes f, std::int64_t at) { return f[at] | f[at + 1] << 8; }
std::uint32_t le32(Bytes f, std::int64_t at) {
    // The top byte is widened to unsigned before its shift, since as an int a value of 128 or more
    // would run into the sign bit.
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | std::uint32_t(f[at + 3]) << 24;
}

// One colour channel of a 16- or 32-bit pixel, scaled from however many bits its mask has to 0..255.
class Channel {
public:
    // The maximum is the largest number that fits in the span from the mask's lowest to its
    // highest set bit. Mask 0x7C00 gives shift 10 and maximum 31. It is built in 64 bits because a
    // mask of 32 set bits needs 1 << 32 on the way.
    explicit Channel(std::uint32_t mask)
        : mask_(mask),
          shift_(mask ? std::countr_zero(mask) : 0),
          maximum_(mask ? (std::uint64_t{1} << std::bit_width(mask >> shift_)) - 1 : 0) {}

    std::uint8_t operator()(std::uint32_t pixel) const {
        // An empty mask has maximum 0, so this return also keeps the division below from dividing
        // by zero.
        if (maximum_ == 0) return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        // Adding half the maximum rounds to nearest: with five bits, 16 becomes (4080 + 15) / 31 =
        // 132, and 31 becomes exactly 255.
        return static_cast<std::uint8_t>((value * 255 + maximum_ / 2) / maximum_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t maximum_;
};

using Layout = BmpLayout;

bool isBitCount(std::uint32_t bitCount) {
    switch (bitCount) {
        case 1: case 2: case 4: case 8: case 16: case 24: case 32: return true;
        default: return false;
    }
}

ImgDllError readMasks(Bytes f, bool bitFields, Layout& layout) {
    // Without masks in the file, 16-bit pixels are read as five bits a channel with the top bit
    // unused, and 32-bit ones as eight bits a channel with the top byte unused.
    if (!bitFields) {
        layout.masks = layout.bitCount == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                             : std::array<std::uint32_t, 3>{0xFF0000, 0xFF00, 0xFF};
        return ImgDllNoError;
    }
    // Headers of 52 bytes and more hold the masks where a 40-byte one is followed by them.
    const std::int64_t start = FileHeaderSize + 40;
    if (start + 12 > std::int64_t(f.size())) return ImgDllNotABmp;
    for (int i = 0; i < 3; ++i) layout.masks[i] = le32(f, start + 4 * i);
    return ImgDllNoError;
}

// Needs layout.bitCount of 8 or less and a pixelStart not before `start`; otherwise the room below
// would be negative. A `colorsUsed` of 0 stands for the full 2^bitCount entries. With 8 bits,
// start 54, pixelStart 118 and 4-byte entries, the room is 64 / 4 = 16, so 16 colours are kept and
// a pixel that names a higher one is refused when it is decoded.
ImgDllError readPalette(Bytes f, std::int64_t start, int entrySize, std::uint32_t colorsUsed,
                        Layout& layout) {
    const std::uint32_t most = 1u << layout.bitCount;
    if (colorsUsed > most) return ImgDllNotABmp;
    // Some writers leave less room than the entry count says; the pixel data ends the palette.
    const std::int64_t room = (layout.pixelStart - start) / entrySize;
    const std::int64_t entries = std::min<std::int64_t>(colorsUsed ? colorsUsed : most, room);
    if (start + entries * entrySize > std::int64_t(f.size())) return ImgDllNotABmp;
    layout.palette.resize(entries);
    for (std::int64_t i = 0; i < entries; ++i) {
        const std::int64_t at = start + i * entrySize;
        // Entries are stored blue, green, red; the palette keeps them red first, and the fourth
        // byte of a 4-byte entry is ignored.
        layout.palette[i] = {f[at + 2], f[at + 1], f[at]};
    }
    return ImgDllNoError;
}

// The codes a run-length row can take: one two-byte run a pixel, or a four-byte skip of one pixel,
// plus its end-of-line code; and the end-of-bitmap code.
std::int64_t mostRunLengthBytes(std::int64_t width, std::int64_t rows) {
    // Ten pixels by three rows give (40 + 2) * 3 + 2 = 128 bytes. At the longest sides the product
    // passes 32 bits, hence the 64-bit types.
    return (width * 4 + 2) * rows + 2;
}

// Needs layout.bitCount to be set already, as each run-length code is accepted with one depth
// only.
ImgDllError readEncoding(std::uint32_t compression, bool windows, Layout& layout) {
    const bool bitFields = windows && (compression == BitFields || compression == AlphaBitFields);
    if (compression == NoCompression || bitFields) {
        if (bitFields && layout.bitCount != 16 && layout.bitCount != 32) return ImgDllUnsupportedFormat;
        layout.encoding = BmpEncoding::Plain;
    } else if (compression == RunLength8 && layout.bitCount == 8) {
        layout.encoding = BmpEncoding::RunLength8;
    } else if (compression == RunLength4 && layout.bitCount == 4) {
        layout.encoding = BmpEncoding::RunLength4;
    } else {
        return ImgDllUnsupportedFormat;
    }
    return ImgDllNoError;
}

}  // namespace

// `f` may be just the head of the file, so header, mask and palette reads are checked against its
// size, but the pixel data against `fileSize`. The layout is filled in along the way, so after an
// error it is incomplete and must not be used.
ImgDllError readBmpLayout(Bytes f, std::int64_t fileSize, Layout& layout) {
    const std::int64_t size = f.size();
    if (size < FileHeaderSize + 4 || f[0] != 'B' || f[1] != 'M') return ImgDllNotABmp;
    layout.pixelStart = le32(f, 10);
    const std::uint32_t headerSize = le32(f, 14);
    HeaderKind kind;
    if (!headerKindOf(headerSize, kind)) return ImgDllUnsupportedFormat;
    const std::int64_t headerEnd = FileHeaderSize + headerSize;
    if (headerEnd > size) return ImgDllNotABmp;

    std::int64_t width, height;
    std::uint32_t planes, bitCount, compression = NoCompression, colorsUsed = 0;
    if (kind == HeaderKind::Os2Core) {
        width = le16(f, 18);
        height = le16(f, 20);
        planes = le16(f, 22);
        bitCount = le16(f, 24);
    } else {
        // The sides are signed here, a negative height meaning top row first. Kept in 64 bits,
        // even the lowest 32-bit height can be negated by std::abs without overflow.
        width = std::int32_t(le32(f, 18));
        height = std::int32_t(le32(f, 22));
        planes = le16(f, 26);
        bitCount = le16(f, 28);
        // A short OS/2 header may end before these fields. Compression ends at file offset 34,
        // which takes a header of 20 bytes, and the colour count at 50, which takes 36; otherwise
        // both stay 0.
        if (headerSize >= 20) compression = le32(f, 30);
        if (headerSize >= 36) colorsUsed = le32(f, 46);
    }
    if (planes != 1) return ImgDllNotABmp;
    if (!isBitCount(bitCount)) return ImgDllUnsupportedFormat;
    layout.bitCount = int(bitCount);
    if (const ImgDllError error = readEncoding(compression, kind == HeaderKind::Windows, layout))
        return error;
    const bool runLength = layout.encoding != BmpEncoding::Plain;
    // Run-length data is stored bottom-up only.
    if (runLength && height < 0) return ImgDllUnsupportedFormat;
    // This limit comes before the size arithmetic below and keeps its products well inside 64
    // bits.
    if (width <= 0 || height == 0 || width > ImgDllMaxSide || std::abs(height) > ImgDllMaxSide)
        return ImgDllBadSize;

    layout.width = width;
    layout.rows = std::abs(height);
    layout.topDown = height < 0;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    layout.stride = (width * bitCount + 31) / 32 * 4;
    if (layout.pixelStart < headerEnd || layout.pixelStart > fileSize) return ImgDllNotABmp;
    if (runLength) {
        layout.pixelBytes = std::min(fileSize - layout.pixelStart, mostRunLengthBytes(width, layout.rows));
    } else {
        // The last row may lack its padding.
        layout.pixelBytes = layout.stride * (layout.rows - 1) + (width * bitCount + 7) / 8;
        if (layout.pixelStart + layout.pixelBytes > fileSize) return ImgDllNotABmp;
    }

    if (bitCount <= 8)
        return readPalette(f, headerEnd, kind == HeaderKind::Os2Core ? 3 : 4, colorsUsed, layout);
    if (bitCount == 24) return ImgDllNoError;
    // At 16 or 32 bits readEncoding lets through only plain data and Windows bit fields, so a
    // nonzero compression here means the file brings its own masks.
    return readMasks(f, compression != NoCompression, layout);
}

namespace {

// Reads no further than the bytes its pixels occupy, never the padding, which the last row may
// lack. `out` must have room for three bytes a pixel.
ImgDllError decodeRow(const Layout& layout, const std::uint8_t* row, std::uint8_t* out) {
    const std::int64_t width = layout.width;
    switch (layout.bitCount) {
        case 24:
            for (std::int64_t x = 0; x < width; ++x, row += 3, out += 3) {
                out[0] = row[2];
                out[1] = row[1];
                out[2] = row[0];
            }
            return ImgDllNoError;
        case 16:
        case 32: {
            const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
            const int bytes = layout.bitCount / 8;
            for (std::int64_t x = 0; x < width; ++x, row += bytes, out += 3) {
                std::uint32_t pixel = row[0] | row[1] << 8;
                if (bytes == 4) pixel |= row[2] << 16 | std::uint32_t(row[3]) << 24;
                out[0] = red(pixel);
                out[1] = green(pixel);
                out[2] = blue(pixel);
            }
            return ImgDllNoError;
        }
        default: {
            const int bits = layout.bitCount;
            const unsigned indexMask = (1u << bits) - 1;
            for (std::int64_t x = 0; x < width; ++x, out += 3) {
                const std::int64_t bit = x * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12:
                // byte 1, shift 8 - 4 - 4 = 0, the low half.
                const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & indexMask;
                if (index >= layout.palette.size()) return ImgDllNotABmp;
                std::copy_n(layout.palette[index].begin(), 3, out);
            }
            return ImgDllNoError;
        }
    }
}

// Palette indices a pixel, bottom row first, as the run-length codes lay them down.
class RunLengthDecoder {
public:
    // Keeps a reference to the layout, which must outlive the decoder. Every index starts as
    // Skipped, so pixels that no code reaches can be told from palette entry 0; 16-bit signed
    // cells hold both -1 and 0 to 255.
    RunLengthDecoder(const Layout& layout, Bytes data)
        : layout_(layout), data_(data), indices_(std::size_t(layout.width * layout.rows), Skipped) {}

    // Each step takes two bytes. A nonzero first byte repeats the second as a run; after a zero,
    // the second means end of line (0), end of bitmap (1), a move (2) or that many literal pixels
    // (3 and up). A 4-bit run alternates the two halves of its value, high half first: five pixels
    // of 0x12 are 1, 2, 1, 2, 1.
    ImgDllError run() {
        const bool fourBits = layout_.encoding == BmpEncoding::RunLength4;
        while (at_ + 2 <= std::int64_t(data_.size())) {
            const int count = data_[at_], value = data_[at_ + 1];
            at_ += 2;
            if (count > 0) {
                // A run ends at its row's end, as ImageMagick's runs of a row's padding need.
                const std::int64_t inRow = std::clamp<std::int64_t>(layout_.width - x_, 0, count);
                for (int i = 0; i < inRow; ++i)
                    if (!put(fourBits ? (i % 2 ? value & 0xF : value >> 4) : value)) return ImgDllNotABmp;
            } else if (value == 0) {
                x_ = 0;
                ++y_;
            } else if (value == 1) {
                return ImgDllNoError;
            } else if (value == 2) {
                if (at_ + 2 > std::int64_t(data_.size())) return ImgDllNotABmp;
                // Moves are unsigned, so the position only goes right and up. It may land outside
                // the picture; that is refused only if a literal, or a run with pixels left to
                // place, then writes there.
                x_ += data_[at_];
                y_ += data_[at_ + 1];
                at_ += 2;
            } else if (const ImgDllError error = literal(value, fourBits)) {
                return error;
            }
        }
        // Data without its end-of-bitmap code is whole only when it has reached the last row's end.
        const bool whole = y_ >= layout_.rows || (y_ == layout_.rows - 1 && x_ == layout_.width);
        return whole ? ImgDllNoError : ImgDllNotABmp;
    }

    static constexpr std::int16_t Skipped = -1;

    // A palette index, or Skipped.
    int index(std::int64_t x, std::int64_t bottomUpRow) const {
        return indices_[std::size_t(bottomUpRow * layout_.width + x)];
    }

private:
    // `count` pixels given one by one, padded to a whole number of 16-bit words.
    ImgDllError literal(int count, bool fourBits) {
        const std::int64_t bytes = fourBits ? (count + 1) / 2 : count;
        if (at_ + bytes > std::int64_t(data_.size())) return ImgDllNotABmp;
        for (int i = 0; i < count; ++i) {
            const int byte = data_[at_ + (fourBits ? i / 2 : i)];
            if (!put(fourBits ? (i % 2 ? byte & 0xF : byte >> 4) : byte)) return ImgDllNotABmp;
        }
        // Five 4-bit pixels take 3 bytes and advance by 4. Only the 3 were checked, so a literal
        // at the very end may lack its padding byte; the position then passes the end and the loop
        // in run() stops.
        at_ += (bytes + 1) / 2 * 2;
        return ImgDllNoError;
    }

    // A pixel outside the picture or naming no palette entry makes the file broken.
    bool put(unsigned index) {
        // The one gate for writes to the grid, and the reason decodeRunLength can look up any
        // stored index unchecked. x_ is not wrapped at the row's end: only an end-of-line code
        // starts the next row at 0.
        if (x_ >= layout_.width || y_ >= layout_.rows || index >= layout_.palette.size()) return false;
        indices_[std::size_t(y_ * layout_.width + x_)] = std::int16_t(index);
        ++x_;
        return true;
    }

    const Layout& layout_;
    Bytes data_;
    std::vector<std::int16_t> indices_;
    std::int64_t at_ = 0, x_ = 0, y_ = 0;
};

ImgDllError decodeRunLength(const Layout& layout, Bytes data, std::vector<std::uint8_t>& rgb) {
    RunLengthDecoder decoder(layout, data);
    if (const ImgDllError error = decoder.run()) return error;
    std::uint8_t* out = rgb.data();
    for (std::int64_t y = 0; y < layout.rows; ++y)
        for (std::int64_t x = 0; x < layout.width; ++x, out += 3) {
            // The grid has the bottom row first and the output the top row, so of three rows
            // output row 0 comes from grid row 2.
            const int index = decoder.index(x, layout.rows - 1 - y);
            if (index == RunLengthDecoder::Skipped)
                std::fill_n(out, 3, 0);
            else
                std::copy_n(layout.palette[std::size_t(index)].begin(), 3, out);
        }
    return ImgDllNoError;
}

ImgDllError decodePlain(const Layout& layout, Bytes data, std::vector<std::uint8_t>& rgb) {
    const std::int64_t rowOut = layout.width * 3;
    for (std::int64_t y = 0; y < layout.rows; ++y) {
        // Only the order of reading changes; the output is top row first either way.
        const std::int64_t fileRow = layout.topDown ? y : layout.rows - 1 - y;
        if (const ImgDllError error = decodeRow(layout, data.data() + fileRow * layout.stride, rgb.data() + y * rowOut))
            return error;
    }
    return ImgDllNoError;
}

}  // namespace

ImgDllError decodeBmpPixels(const Layout& layout, Bytes pixels, RgbPicture& picture) {
    // This check is what lets the row decoders index the data without checks of their own.
    // `pixels` may be longer, as in decodeBmp, which passes the rest of the file.
    if (std::int64_t(pixels.size()) < layout.pixelBytes) return ImgDllNotABmp;
    // Decoding goes into a local buffer that is moved into `picture` only after success, so an
    // error or a failed allocation cannot leave it half changed.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(layout.width * 3 * layout.rows));
    const ImgDllError error = layout.encoding == BmpEncoding::Plain
                                  ? decodePlain(layout, pixels, rgb)
                                  : decodeRunLength(layout, pixels.first(std::size_t(layout.pixelBytes)), rgb);
    if (error) return error;
    picture.width = std::int32_t(layout.width);
    picture.height = std::int32_t(layout.rows);
    picture.rgb = std::move(rgb);
    return ImgDllNoError;
}

ImgDllError decodeBmp(Bytes file, RgbPicture& picture) {
    Layout layout;
    if (const ImgDllError error = readBmpLayout(file, std::int64_t(file.size()), layout)) return error;
    if (layout.encoding != BmpEncoding::Plain) return ImgDllUnsupportedFormat;
    // readBmpLayout was given the whole file's size, so pixelStart is at most file.size() and the
    // subspan stays in range.
    return decodeBmpPixels(layout, file.subspan(std::size_t(layout.pixelStart)), picture);
}

}  // namespace kv
