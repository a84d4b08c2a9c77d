/*
 * Hands the Zoom window's fixed settings to Form, adding no controls.
 */
#include "canvas/Form4.h"

namespace kv {

Form4::Form4() : Form({QStringLiteral("Zoom"), 3675, 2460, BorderStyle::FixedSingle, true}) {}

}  // namespace kv
