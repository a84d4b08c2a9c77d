#pragma once
// Where a window lives while it is loaded. Reading the window through the slot loads it when it is
// not loaded (hidden, with its design values, running its load handler), the way the runtime
// reloads a closed window whose control is read. Unload destroys the window and its controls'
// contents; it is a no-op on an unloaded window, and safe from inside the window's own handler.
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

#include "platform/widgets/Form.h"

namespace kv {

// A window's slot seen as a plain window, for code that places, shows or closes it without
// knowing its class.
class AnyFormSlot {
public:
    virtual ~AnyFormSlot() = default;
    virtual Form& form() = 0;
    virtual bool loaded() const = 0;
    virtual void unload() = 0;
    // Loads when needed, then shows modeless inside `area` (a child window) or on its own.
    void show(QMdiArea* area) { form().showIn(area); }
};

template <class T>
class FormSlot : public AnyFormSlot {
public:
    // A window built with no collaborators, or by `make`, which hands the window what it acts on.
    FormSlot() : make_([] { return new T(); }) {}
    explicit FormSlot(std::function<T*()> make) : make_(std::move(make)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot() override { destroyNow(); }

    T& operator()() {
        if (!form_) load();
        return *form_;
    }
    T* operator->() { return &(*this)(); }
    T* ifLoaded() const { return form_.data(); }
    bool loaded() const override { return !form_.isNull(); }
    Form& form() override { return (*this)(); }

    void unload() override {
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
        form_ = make_();
        form_->onCloseRequest = [this] { unload(); };
        form_->onUnload = [this] { unload(); };
        form_->Form_Load();
    }
    void destroyNow() {
        if (form_) delete form_->frameWidget();
    }

    std::function<T*()> make_;
    QPointer<T> form_;
};

}  // namespace kv
