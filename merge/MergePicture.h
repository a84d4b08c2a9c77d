#pragma once
// The second picture the merges lay over the tile, as the Toolbox's merge box shows it: the
// picture's pixels from the box's top-left corner, the box's background beyond the picture's right
// and bottom edges, and no colour outside the box.
#include <QImage>

#include "platform/raster/Color.h"

namespace kv {

struct ToolboxParts;

constexpr Color MergeBoxBackColor = rgb(224, 224, 224);

class MergePicture {
public:
    // The merge picture the Toolbox holds, seen through its merge box.
    static MergePicture ofToolbox(const ToolboxParts& toolbox);
    // `picture` seen through a box of the given size in pixels; a null picture is none loaded.
    MergePicture(const QImage& picture, int boxWidth, int boxHeight);

    bool loaded() const { return !box_.isNull(); }
    // The colour at (x, y) in the box's pixels; NoColor outside the box or while none is loaded.
    // Read once a pixel of a pass, so it keeps the box's bits at hand.
    Color colorAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return NoColor;
        return fromQRgb(reinterpret_cast<const QRgb*>(bits_ + y * stride_)[x]);
    }

private:
    QImage box_;  // what the box shows: its background with the picture over its top-left corner
    const uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Makes `picture` the Toolbox's merge picture: composed over the box's background where it is
// transparent, shown at its natural size in the box's top-left corner, and kept by the holder.
void showMergePicture(const ToolboxParts& toolbox, const QImage& picture);

}  // namespace kv
