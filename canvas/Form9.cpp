/*
 * Hands this text window's settings to Form, adding no controls.
 */
#include "canvas/Form9.h"

namespace kv {

Form9::Form9() : Form({QStringLiteral("Text edit"), 4680, 2130, BorderStyle::FixedDialog, true}) {}

}  // namespace kv
