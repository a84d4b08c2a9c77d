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
