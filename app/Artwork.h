#pragma once
// The program's own pictures, drawn in code: the icon, the splash, the About picture, the tiles'
// mouse pointer and the toolbar's pictures.
#include <QCursor>
#include <QIcon>
#include <QImage>

namespace kv {

QImage splashPicture();               // 400 x 300
QImage aboutPicture();                // 100 x 100
QImage appIconPicture();              // 32 x 32
QIcon appIcon();
QCursor tileCursor();                 // 32 x 32, hot spot (15, 15)
QImage toolbarPicture(int number);    // 16 x 16, slots 1..21 of the toolbar's picture list

}  // namespace kv
