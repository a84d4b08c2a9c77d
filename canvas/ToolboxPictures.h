#pragma once
// The Toolbox's own pictures, drawn in code: the tool buttons, the placeholder of a button whose
// command has not been registered, the palette's colour chart and grey ramp, and the swap button.
#include <QImage>

namespace kv {

constexpr int ButtonPictureSize = 20;

// The picture of a button of the tools grid; a null image for any other number.
QImage toolButtonPicture(int number);
QImage placeholderButtonPicture();

QImage paletteChart();  // 45 x 96: hues from top to bottom, light to dark across
QImage greyRamp();      // 45 x 5: white to black across
QImage swapPicture(int width, int height);

}  // namespace kv
