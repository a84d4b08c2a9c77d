/*
 * Passes Form the same settings as Form7, adding no controls.
 */
#include "canvas/OptionsWindow.h"

namespace kv {

OptionsWindow::OptionsWindow() : Form({QStringLiteral("Options"), 3300, 3345, BorderStyle::FixedSingle, true}) {}

}  // namespace kv
