/*
 * Shows a frameless picture in the middle of the screen and brings up the main window from its own
 * load. A mouse press and the timer's tick both end in Form_Click, which makes the main window
 * visible and then unloads the splash.
 */
#include "app/SplashWindow.h"

#include <QPainter>

#include "app/Artwork.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/WinApi.h"

namespace kv {

SplashWindow::SplashWindow(AnyFormSlot& mainWindow)
    : Form({QString(), 6000, 4470, BorderStyle::None, false}), mainWindow_(mainWindow) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    closeTimer = new Timer(this, 2000);
    closeTimer->Tick = [this] { closeTimerTick(); };
}

void SplashWindow::Form_Load() {
    // Half the screen less half the window, both in twips, centres it; the division turns that
    // into the whole pixels SetWindowPos takes.
    const int left = static_cast<int>(roundHalfEven((Screen::Width() / 2 - Width() / 2) / Screen::TwipsPerPixelX));
    const int top = static_cast<int>(roundHalfEven((Screen::Height() / 2 - Height() / 2) / Screen::TwipsPerPixelY));
    SetWindowPos(this, HWND_TOPMOST, left, top, 395, 300, 0);
    mainWindow_.show(nullptr);
}

void SplashWindow::Form_Click() {
    mainWindow_.form().setVisible(true);
    unloadMe();
}

void SplashWindow::closeTimerTick() { Form_Click(); }

void SplashWindow::paintEvent(QPaintEvent*) {
    // Drawn when it is first shown, after the main window, which the splash's load shows first.
    if (picture_.isNull()) picture_ = splashPicture();
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    dispatch([this] { Form_Click(); });
}

}  // namespace kv
