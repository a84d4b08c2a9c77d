#include "merge/MergePicture.h"

#include <algorithm>
#include <cstring>

#include "app/ToolboxParts.h"
#include "merge/MergeControls.h"
#include "platform/raster/Units.h"

namespace kv {

namespace {

// Only the part of the picture that the box shows ever takes part in a merge, so the rest is dropped
// on the way in.
QImage shownPart(const QImage& picture, const PictureBox& box) {
    const int width = std::min(picture.width(), box.pixelWidth());
    const int height = std::min(picture.height(), box.pixelHeight());
    return width == picture.width() && height == picture.height() ? picture : picture.copy(0, 0, width, height);
}

// A pixel over the box's background, weighed by its opacity and rounded to the nearest.
QRgb overBackground(QRgb pixel) {
    const int alpha = qAlpha(pixel);
    auto mix = [alpha](int channel, int back) { return (channel * alpha + back * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(pixel), redOf(MergeBoxBackColor)), mix(qGreen(pixel), greenOf(MergeBoxBackColor)),
                mix(qBlue(pixel), blueOf(MergeBoxBackColor)));
}

// The picture as the box shows it: its transparent parts take the box's background.
QImage overBackground(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage composed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < composed.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(composed.scanLine(y));
        for (int x = 0; x < composed.width(); ++x) row[x] = overBackground(row[x]);
    }
    composed.reinterpretAsFormat(QImage::Format_RGB32);
    return composed;
}

}  // namespace

MergePicture MergePicture::ofToolbox(const ToolboxParts& toolbox) {
    const MergeControls& merge = toolbox.controls<MergeControls>();
    if (merge.mergeHolder->picture().isNull()) return MergePicture(QImage(), 0, 0);
    return MergePicture(merge.mergePicture->picture(), merge.mergeBox.pixelWidth(), merge.mergeBox.pixelHeight());
}

MergePicture::MergePicture(const QImage& picture, int boxWidth, int boxHeight) {
    if (picture.isNull() || boxWidth <= 0 || boxHeight <= 0) return;
    box_ = QImage(boxWidth, boxHeight, QImage::Format_RGB32);
    box_.fill(toQRgb(MergeBoxBackColor));
    const QImage shown = overBackground(picture);
    const int width = std::min(shown.width(), boxWidth);
    for (int y = 0; y < std::min(shown.height(), boxHeight); ++y)
        std::memcpy(box_.scanLine(y), shown.constScanLine(y), width * sizeof(QRgb));
    bits_ = box_.constBits();
    stride_ = box_.bytesPerLine();
    width_ = boxWidth;
    height_ = boxHeight;
}

void showMergePicture(const ToolboxParts& toolbox, const QImage& picture) {
    MergeControls& merge = toolbox.controls<MergeControls>();
    const QImage shown = overBackground(shownPart(picture, merge.mergeBox));
    merge.mergePicture->setPicture(shown);
    merge.mergePicture->geometry.place(0, 0, shown.width() * TwipsPerPixel, shown.height() * TwipsPerPixel);
    merge.mergeHolder->setPicture(merge.mergePicture->picture());
}

}  // namespace kv
