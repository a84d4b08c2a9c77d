/*
 * Reads the primary screen's rectangle from Qt at each call and multiplies pixels by 15 to get
 * twips, so a width of 1920 becomes 28800. The font list is fetched once and kept for the run, so
 * an index keeps naming the same family.
 */
#include "platform/widgets/Screen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "platform/runtime/RuntimeError.h"

namespace kv {

namespace {
QRect screenRect(bool available) {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen the sizes still come out positive: Width() is then 1024 * 15 = 15360.
    if (!s) return {0, 0, 1024, 768};
    return available ? s->availableGeometry() : s->geometry();
}
}  // namespace

double Screen::Width() { return screenRect(false).width() * double(TwipsPerPixelX); }
double Screen::Height() { return screenRect(false).height() * double(TwipsPerPixelY); }
double Screen::AvailableWidth() { return screenRect(true).width() * double(TwipsPerPixelX); }
double Screen::AvailableHeight() { return screenRect(true).height() * double(TwipsPerPixelY); }
QRect Screen::Geometry() { return screenRect(false); }

const QStringList& Screen::families() {
    // Qt lists families sorted; the order is stable for one set of installed fonts.
    static const QStringList list = QFontDatabase::families();
    return list;
}

int Screen::FontCount() { return static_cast<int>(families().size()); }

QString Screen::Fonts(int i) {
    if (i < 0 || i >= FontCount()) raiseError(ErrInvalidProperty, QStringLiteral("Screen.Fonts"));
    return families()[i];
}

}  // namespace kv
