/*
 * Sets up the Zoom window's title, size and fixed border.
 */
#include "canvas/ZoomWindow.h"

namespace kv {

ZoomWindow::ZoomWindow() : Form({QStringLiteral("Zoom"), 3675, 2460, BorderStyle::FixedSingle, true}) {}

}  // namespace kv
