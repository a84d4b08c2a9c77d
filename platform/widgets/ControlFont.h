#pragma once
// The font of the program's own windows and controls. Their boxes were laid out for a small dialog
// font, about 8 points; Liberation Sans (Debian's fonts-liberation) has the narrow metrics those
// boxes expect, where Qt's default font is wider and clips the captions. Qt's standard dialogs keep
// the desktop's font.
#include <QFont>
#include <QString>

namespace kv {

inline const QString ControlFontFamily = QStringLiteral("Liberation Sans");

// 11 pixels: 8.25 points at the fixed 15 twips a pixel (96 pixels an inch), on every screen.
QFont controlFont();

}  // namespace kv
