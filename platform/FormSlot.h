#pragma once
// Where a window lives while it is loaded. Reading the window through the slot loads it when it is
// not loaded (hidden, with its design values, running its load handler), the way the runtime
// reloads a closed window whose control is read. Unload destroys the window and its controls'
// contents; it is a no-op on an unloaded window, and safe from inside the window's own handler.
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

#include "platform/Form.h"

namespace kv {

template <class T>
class FormSlot {
public:
    FormSlot() = default;
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot() { destroyNow(); }

    T& operator()() {
        if (!form_) load();
        return *form_;
    }
    T* operator->() { return &(*this)(); }
    T* ifLoaded() const { return form_.data(); }
    bool loaded() const { return !form_.isNull(); }

    // Loads when needed, then shows modeless inside `area` (a child window) or on its own.
    void show(QMdiArea* area) { (*this)().showIn(area); }

    void unload() {
        if (!form_) return;
        Form* f = form_.data();
        form_.clear();
        f->stopTimers();
        QWidget* frame = f->frameWidget();
        frame->hide();
        frame->deleteLater();
    }

private:
    void load() {
        form_ = new T();
        form_->onCloseRequest = [this] { unload(); };
        form_->Form_Load();
    }
    void destroyNow() {
        if (form_) delete form_->frameWidget();
    }

    QPointer<T> form_;
};

}  // namespace kv
