/*
 * Hands this Options window's settings to Form, adding no controls.
 */
#include "canvas/Form7.h"

namespace kv {

Form7::Form7() : Form({QStringLiteral("Options"), 3300, 3345, BorderStyle::FixedSingle, true}) {}

}  // namespace kv
