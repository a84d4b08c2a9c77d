#include "merge/MergePicture.h"

#include <QPainter>
#include <algorithm>

#include "canvas/ToolboxParts.h"
#include "platform/Units.h"

namespace kv {

namespace {

// Only the part of the picture that the box shows ever takes part in a merge, so the rest is dropped
// on the way in.
QImage shownPart(const QImage& picture, const PictureBox& box) {
    const int width = std::min(picture.width(), box.pixelWidth());
    const int height = std::min(picture.height(), box.pixelHeight());
    return width == picture.width() && height == picture.height() ? picture : picture.copy(0, 0, width, height);
}

// The picture as the box shows it: its transparent parts take the box's background.
QImage overBackground(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage composed(picture.size(), QImage::Format_RGB32);
    composed.fill(toQRgb(MergeBoxBackColor));
    QPainter painter(&composed);
    painter.drawImage(0, 0, picture);
    return composed;
}

}  // namespace

MergePicture MergePicture::ofToolbox(const ToolboxParts& toolbox) {
    if (toolbox.mergeHolder.picture().isNull()) return MergePicture(QImage(), 0, 0);
    return MergePicture(toolbox.mergePicture.picture(), toolbox.mergeBox.pixelWidth(), toolbox.mergeBox.pixelHeight());
}

MergePicture::MergePicture(const QImage& picture, int boxWidth, int boxHeight) {
    if (picture.isNull() || boxWidth <= 0 || boxHeight <= 0) return;
    box_ = QImage(boxWidth, boxHeight, QImage::Format_RGB32);
    box_.fill(toQRgb(MergeBoxBackColor));
    {
        QPainter painter(&box_);
        painter.drawImage(0, 0, overBackground(picture));
    }
    bits_ = box_.constBits();
    stride_ = box_.bytesPerLine();
    width_ = boxWidth;
    height_ = boxHeight;
}

void showMergePicture(const ToolboxParts& toolbox, const QImage& picture) {
    const QImage shown = overBackground(shownPart(picture, toolbox.mergeBox));
    toolbox.mergePicture.setPicture(shown);
    toolbox.mergePicture.geometry.place(0, 0, shown.width() * TwipsPerPixel, shown.height() * TwipsPerPixel);
    toolbox.mergeHolder.setPicture(toolbox.mergePicture.picture());
}

}  // namespace kv
