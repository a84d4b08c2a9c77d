#pragma once
// The Toolbox's own pictures, drawn in code: a button's blank picture, the placeholder of a button
// whose command has not been registered, the palette's colour chart and grey ramp, and the swap button.
#include <QImage>

namespace kv {

constexpr int ButtonPictureSize = 20;

QImage blankButtonPicture();
QImage placeholderButtonPicture();

QImage paletteChart();  // 45 x 96: hues from top to bottom, light to dark across
QImage greyRamp();      // 45 x 5: white to black across
QImage swapPicture(int width, int height);

}  // namespace kv
