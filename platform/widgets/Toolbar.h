#pragma once
// A toolbar of keyed picture buttons: a click reports the button's key.
#include <QHash>
#include <QToolBar>
#include <QToolButton>

#include "platform/runtime/Event.h"

namespace kv {

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent);
    void addButton(const QString& key, const QString& tooltip, const QImage& picture, bool enabled = true);
    void addGap() { addSeparator(); }
    QAction* button(const QString& key) const { return buttons_.value(key); }
    int entryCount() const { return static_cast<int>(actions().size()); }
    // Clicks the button as a user would (a disabled button raises nothing).
    void click(const QString& key);
    Event<QString> ButtonClick;

private:
    QHash<QString, QAction*> buttons_;
};

}  // namespace kv
