/*
 * A borderless splash window that centres itself topmost, paints one picture and shows the main
 * window while it is still up. A click and the timer both end in the same handler, which makes the
 * main window visible before it unloads the splash.
 */
#include "app/Form6.h"

#include <QPainter>

#include "app/Artwork.h"
#include "app/MDIForm1.h"
#include "app/Program.h"
#include "platform/Screen.h"
#include "platform/WinApi.h"

namespace kv {

Form6::Form6() : Form({QString(), 6000, 4470, BorderStyle::None, false}), picture_(splashPicture()) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Timer1 = new Timer(this, 2000);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void Form6::Form_Load() {
    // Centring is worked out in twips, the unit of the form's own sizes, then divided down because
    // the window call takes pixels.
    const int left = static_cast<int>(roundHalfEven((Screen::Width() / 2 - Width() / 2) / Screen::TwipsPerPixelX));
    const int top = static_cast<int>(roundHalfEven((Screen::Height() / 2 - Height() / 2) / Screen::TwipsPerPixelY));
    SetWindowPos(this, HWND_TOPMOST, left, top, 395, 300, 0);
    program().MDIForm1.show(nullptr);
}

void Form6::Form_Click() {
    program().MDIForm1().setVisible(true);
    program().Form6.unload();
}

void Form6::Timer1_Timer() { Form_Click(); }

void Form6::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void Form6::mousePressEvent(QMouseEvent*) {
    dispatch([this] { Form_Click(); });
}

}  // namespace kv
