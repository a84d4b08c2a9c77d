#include "platform/files/GifReader.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace kv {

namespace {

using Bytes = std::span<const std::uint8_t>;

struct Source {
    Bytes file;
    std::size_t at = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* into, int wanted) {
    Source& source = *static_cast<Source*>(gif->UserData);
    const std::size_t count = std::min(std::size_t(std::max(wanted, 0)), source.file.size() - source.at);
    std::memcpy(into, source.file.data() + source.at, count);
    source.at += count;
    return int(count);
}

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, CloseGif>;

// The rows of an interlaced frame come in four passes: every 8th row from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(std::size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass]) order.push_back(y);
    return order;
}

// Whether a frame's LZW data, from its minimum code size on, codes all of its `pixels` pixels with
// codes the table holds when they come: giflib would take a code beyond the next free one, or data
// that ends early, for pixels of its own making. The codes widen as giflib widens them: it counts
// every code read, the first after a clear code too. giflib has refused minimum sizes above 8.
bool codesAreWhole(Bytes data, std::int64_t pixels) {
    constexpr int MostCodes = 4096, WidestCode = 12;
    if (data.empty()) return false;
    const int minimumSize = data[0], clear = 1 << minimumSize, end = clear + 1;
    std::size_t at = 1, blockEnd = 1;
    std::uint32_t bits = 0;
    int filled = 0;
    auto read = [&](int width, int& code) {
        for (; filled < width; filled += 8) {
            if (at == blockEnd) {
                if (at >= data.size() || data[at] == 0) return false;
                blockEnd = at + 1 + data[at];
                ++at;
                if (blockEnd > data.size()) return false;
            }
            bits |= std::uint32_t(data[at++]) << filled;
        }
        code = int(bits & ((1u << width) - 1));
        bits >>= width;
        filled -= width;
        return true;
    };
    // How many pixels each code of the table stands for.
    std::vector<std::int64_t> lengths(MostCodes, 1);
    int width = minimumSize + 1, counted = end + 1, next = end + 1, previous = -1;
    for (std::int64_t given = 0; given < pixels;) {
        int code = 0;
        if (!read(width, code)) return false;
        if (counted < MostCodes + 1 && ++counted > 1 << width && width < WidestCode) ++width;
        if (code == clear) {
            width = minimumSize + 1;
            counted = next = end + 1;
            previous = -1;
            continue;
        }
        if (code == end || code > next || (code == next && previous < 0)) return false;
        given += code < next ? lengths[std::size_t(code)] : lengths[std::size_t(previous)] + 1;
        if (previous >= 0 && next < MostCodes) lengths[std::size_t(next++)] = lengths[std::size_t(previous)] + 1;
        previous = code;
    }
    return true;
}

// Skips every extension up to the first frame, keeping the transparent index of the last graphic
// control block; true once the first frame's descriptor has been read.
bool findFirstFrame(GifFileType* gif, int& transparentIndex) {
    transparentIndex = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
        if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) == GIF_OK;
        if (type != EXTENSION_RECORD_TYPE) return false;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
        if (code == GRAPHICS_EXT_FUNC_CODE && block) {
            GraphicsControlBlock control;
            if (DGifExtensionToGCB(block[0], block + 1, &control) != GIF_OK) return false;
            transparentIndex = control.TransparentColor;
        }
        while (block) {
            if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
        }
    }
}

}  // namespace

bool looksLikeGif(Bytes head) {
    return head.size() >= 6 &&
           (std::memcmp(head.data(), "GIF87a", 6) == 0 || std::memcmp(head.data(), "GIF89a", 6) == 0);
}

bool gifScreenSize(Bytes head, int& width, int& height) {
    if (head.size() < 10) return false;
    width = head[6] | head[7] << 8;
    height = head[8] | head[9] << 8;
    return true;
}

QImage decodeGif(Bytes file) {
    if (!looksLikeGif(file)) return {};
    Source source{file};
    int error = 0;
    const Gif gif(DGifOpen(&source, &readFromMemory, &error));
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0) return {};
    int transparentIndex;
    if (!findFirstFrame(gif.get(), transparentIndex)) return {};
    const GifImageDesc& frame = gif->Image;
    if (frame.Left < 0 || frame.Top < 0 || frame.Width <= 0 || frame.Height <= 0 ||
        frame.Left + frame.Width > gif->SWidth || frame.Top + frame.Height > gif->SHeight)
        return {};
    const ColorMapObject* colors = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colors) return {};

    // giflib has read the frame's descriptor, its colour table and its minimum code size, and nothing
    // more: the frame's data starts at that last byte.
    if (!codesAreWhole(file.subspan(source.at - 1), std::int64_t(frame.Width) * frame.Height)) return {};

    QImage picture(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    if (picture.isNull()) return {};
    picture.fill(Qt::transparent);
    bool transparent = frame.Width < gif->SWidth || frame.Height < gif->SHeight;
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    for (const int y : rowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return {};
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(frame.Top + y)) + frame.Left;
        for (int x = 0; x < frame.Width; ++x) {
            const int index = line[std::size_t(x)];
            if (index == transparentIndex) {
                transparent = true;
                continue;
            }
            if (index >= colors->ColorCount) return {};
            const GifColorType& c = colors->Colors[index];
            out[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return transparent ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kv
