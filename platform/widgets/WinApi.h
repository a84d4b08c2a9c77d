#pragma once
// The few system window and pixel calls the program makes, on Qt.
#include <QWidget>
#include <cstdint>

#include "platform/raster/PictureBox.h"

namespace kv {

constexpr int HWND_TOPMOST = -1;
constexpr std::uint32_t CLR_INVALID = 0xFFFFFFFF;

// Moves and sizes a top-level window in screen pixels; HWND_TOPMOST keeps it above all others.
void SetWindowPos(QWidget* window, int insertAfter, int x, int y, int cx, int cy, unsigned flags);

// Moves the mouse pointer to screen pixel (x, y) of the virtual desktop; false, with the pointer left
// where it was, where the platform refuses to move it.
bool SetCursorPos(int x, int y);

// The colour of a pixel of a picture box's image, CLR_INVALID outside it.
std::uint32_t GetPixel(const PictureBox& surface, int x, int y);

}  // namespace kv
