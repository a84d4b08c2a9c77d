/*
 * Builds the control font in pixels, so screen DPI leaves it alone.
 */
#include "platform/widgets/ControlFont.h"

namespace kv {

QFont controlFont() {
    QFont f(ControlFontFamily);
    f.setPixelSize(11);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace kv
