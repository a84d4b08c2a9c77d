/*
 * Each button is a QAction stored under its key, so a user's click and click() both pass through
 * the action's triggered signal, which raises ButtonClick.
 */
#include "platform/widgets/Toolbar.h"

namespace kv {

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setIconSize(QSize(16, 16));
}

void Toolbar::addButton(const QString& key, const QString& tooltip, const QImage& picture, bool enabled) {
    QAction* a = addAction(QIcon(QPixmap::fromImage(picture)), tooltip);
    a->setToolTip(tooltip);
    a->setEnabled(enabled);
    connect(a, &QAction::triggered, this, [this, key] { ButtonClick.raise(key); });
    buttons_.insert(key, a);
}

void Toolbar::click(const QString& key) {
    // An unknown key gives a null action and does nothing.
    if (QAction* a = button(key); a && a->isEnabled()) a->trigger();
}

}  // namespace kv
