#pragma once
// A window of the program: its client area is this widget, its controls are children placed in
// twips. A child window lives in the main window's multiple-document area; a top-level one stands
// on its own. Left/Top/Width/Height are the outer geometry in twips and read back as assigned; the
// client area is the outer size less a fixed frame allowance for the border style.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/raster/Units.h"

class QMdiArea;
class QMdiSubWindow;

namespace kv {

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

struct FormDesign {
    QString caption;
    double clientWidth = 0;   // twips
    double clientHeight = 0;  // twips
    BorderStyle border = BorderStyle::Sizable;
    bool closable = true;     // whether the frame has a close box
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design);
    ~Form() override;

    // The frame around the client area in twips, for a border style.
    static QSizeF frameAllowance(BorderStyle style);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    double ScaleWidth() const;   // the client area in twips
    double ScaleHeight() const;
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    QString caption() const { return windowTitle(); }
    QSize sizeHint() const override { return clientPixelsFor(width_, height_); }

    // Runs when the window is loaded, before it is first shown.
    virtual void Form_Load() {}

    // Makes a top-level window borderless over the whole primary screen, panels included, the way
    // a borderless window opens maximised.
    void coverScreen();

    // Shows the window in the multiple-document area (child windows) or on the screen. A window
    // that always opens in one state (the main window, maximised) shows itself so, however it is
    // reached.
    virtual void showIn(QMdiArea* area);
    bool isShown() const;
    QWidget* frameWidget() const;  // the sub-window or this window itself

    // The window is being unloaded: its timers die with it at once.
    void stopTimers();

    // Called when the user closes the window's frame; the window's holder unloads it.
    std::function<void()> onCloseRequest;
    // The window unloads itself (Unload Me) through its holder, whether or not it can be closed.
    void unloadMe() {
        if (onUnload) onUnload();
    }
    std::function<void()> onUnload;

protected:
    // The client size in pixels that an outer size in twips gives; a window may fit its content.
    virtual QSize clientPixelsFor(double outerWidth, double outerHeight) const;
    void relayout();
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    FormDesign design_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool placed_ = false;
    int scaleMode_ = 1;
    QPointer<QWidget> sub_;  // the QMdiSubWindow, once shown in one
};

}  // namespace kv
