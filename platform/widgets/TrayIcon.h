#pragma once
// The notification-area icon that starts a capture. Where the desktop has no notification area a
// small frameless button, always on top, stands in for it, so arming a capture never strands the user.
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>

#include "platform/runtime/Event.h"

namespace kv {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent, const QIcon& icon, const QString& tooltip);
    ~TrayIcon() override;
    bool TrayIconVisible() const { return visible_; }
    void setTrayIconVisible(bool on);
    // True when the stand-in button is used instead of the system tray.
    bool usesStandIn() const { return !QSystemTrayIcon::isSystemTrayAvailable(); }
    QWidget* standIn() const { return button_.data(); }
    Event<> Click;

private:
    QIcon icon_;
    QString tooltip_;
    bool visible_ = false;
    QSystemTrayIcon* tray_ = nullptr;
    QPointer<QPushButton> button_;
};

}  // namespace kv
