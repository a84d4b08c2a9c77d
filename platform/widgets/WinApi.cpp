/*
 * Carries out window, pointer and pixel calls through Qt and the picture box.
 */
#include "platform/widgets/WinApi.h"

#include <QCursor>

namespace kv {

void SetWindowPos(QWidget* window, int insertAfter, int x, int y, int cx, int cy, unsigned) {
    if (!window) return;
    if (insertAfter == HWND_TOPMOST) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    // A fixed size also keeps the user from resizing the window.
    window->setFixedSize(cx, cy);
    window->move(x, y);
}

bool SetCursorPos(int x, int y) {
    const QPoint target(x, y);
    QCursor::setPos(target);
    // setPos() reports no failure, so the position is read back to detect a refusal.
    return QCursor::pos() == target;
}

std::uint32_t GetPixel(const PictureBox& surface, int x, int y) {
    const Color c = surface.pixel(x, y);
    return isColor(c) ? static_cast<std::uint32_t>(c) : CLR_INVALID;
}

}  // namespace kv
