#pragma once
// The program's own pictures, drawn in code: the icon, the splash, the About picture, the tiles'
// mouse pointer and the toolbar's pictures.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <array>

namespace kv {

QImage splashPicture();               // 400 x 300
QImage aboutPicture();                // 100 x 100
// The sizes the program's icon is drawn in, for the window frames and the desktop's menus.
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
QImage appIconPicture(int size = 32);  // size x size
QIcon appIcon();                       // every size of AppIconSizes
QCursor tileCursor();                 // 32 x 32, hot spot (15, 15)
QImage toolbarPicture(int number);    // 16 x 16, slots 1..21 of the toolbar's picture list

}  // namespace kv
