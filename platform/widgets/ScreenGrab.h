#pragma once
// A photograph of the whole primary screen.
#include <QImage>

namespace kv {

// The primary screen as it is now, in logical pixels: Screen.Width x Screen.Height at 15 twips a
// pixel, scaled down from the device's pixels where the device-pixel ratio is above 1. A null image
// where the desktop refuses the grab or returns nothing.
QImage CaptureScreen();

}  // namespace kv
