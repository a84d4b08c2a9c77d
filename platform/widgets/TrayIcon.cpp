/*
 * Shows or hides either a system tray icon or a button of its own, and routes a click on either to
 * the same Click event. Each is created by the first call that needs it, even one that hides, and
 * is then reused.
 */
#include "platform/widgets/TrayIcon.h"

#include <QGuiApplication>
#include <QScreen>

namespace kv {

TrayIcon::TrayIcon(QObject* parent, const QIcon& icon, const QString& tooltip)
    : QObject(parent), icon_(icon), tooltip_(tooltip) {}

// The button has no parent to delete it, unlike tray_. The pointer is null if it was never made,
// and deleting null does nothing.
TrayIcon::~TrayIcon() { delete button_.data(); }

void TrayIcon::setTrayIconVisible(bool on) {
    visible_ = on;
    if (!usesStandIn()) {
        if (!tray_) {
            tray_ = new QSystemTrayIcon(icon_, this);
            tray_->setToolTip(tooltip_);
            connect(tray_, &QSystemTrayIcon::activated, this, [this] { Click.raise(); });
        }
        tray_->setVisible(on);
        return;
    }
    if (!button_) {
        button_ = new QPushButton();
        button_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        button_->setIcon(icon_);
        button_->setIconSize(QSize(32, 32));
        button_->setToolTip(tooltip_);
        button_->setFixedSize(40, 40);
        connect(button_, &QPushButton::clicked, this, [this] { Click.raise(); });
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            // With area.right() at 1919, the 40-pixel button covers columns 1871 to 1910, just
            // inside the work area.
            button_->move(area.right() - 48, area.bottom() - 48);
        }
    }
    button_->setVisible(on);
}

}  // namespace kv
