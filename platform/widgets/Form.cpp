/*
 * Keeps a window's outer geometry in twips and derives the pixel sizes and positions of the real
 * widgets from it. The setters store a value and call relayout, which sizes the client area and
 * then the sub-window, if there is one. showIn wraps the form in a sub-window the first time it
 * gets an area. Closing by the user never closes the widget directly: both close paths swallow the
 * event and hand the request to onCloseRequest.
 */
#include "platform/widgets/Form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include "platform/widgets/ControlFont.h"
#include "platform/widgets/Controls.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/widgets/Screen.h"

namespace kv {

namespace {

// A sub-window draws its close button only together with the system menu, so a closable frame
// asks for both.
Qt::WindowFlags subWindowFlags(const FormDesign& d) {
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint;
    // Returns before closable is looked at, so a borderless window gets no close button.
    if (d.border == BorderStyle::None) return f | Qt::FramelessWindowHint;
    f |= Qt::WindowTitleHint;
    if (d.closable) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.border == BorderStyle::Sizable) f |= Qt::WindowMinMaxButtonsHint;
    return f;
}

// Where the title bar shows a system menu, a window without an icon of its own shows this rather
// than the style's or the program's.
QIcon noIcon() {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace

QSizeF Form::frameAllowance(BorderStyle style) {
    switch (style) {
        case BorderStyle::None: return {0, 0};
        case BorderStyle::FixedSingle:
        case BorderStyle::FixedDialog: return {120, 380};
        case BorderStyle::Sizable: return {180, 450};
    }
    return {0, 0};
}

Form::Form(const FormDesign& design) : QWidget(nullptr), design_(design) {
    setWindowTitle(design.caption);
    setFont(controlFont());
    const QSizeF frame = frameAllowance(design.border);
    // The design gives the client size while the fields hold the outer one. A sizable window
    // designed 3000 by 2000 twips stores 3180 by 2450, and clientPixelsFor takes the same
    // allowance off again.
    width_ = design.clientWidth + frame.width();
    height_ = design.clientHeight + frame.height();
    setAutoFillBackground(true);
    // During construction this reaches Form's own clientPixelsFor, not a subclass's override; a
    // later relayout applies the override.
    relayout();
}

Form::~Form() = default;

void Form::setLeft(double twips) {
    left_ = twips;
    placed_ = true;
    relayout();
}

void Form::setTop(double twips) {
    top_ = twips;
    placed_ = true;
    relayout();
}

void Form::setWidth(double twips) {
    width_ = twips;
    relayout();
}

void Form::setHeight(double twips) {
    height_ = twips;
    relayout();
}

double Form::ScaleWidth() const { return width() * double(TwipsPerPixel); }
double Form::ScaleHeight() const { return height() * double(TwipsPerPixel); }

void Form::setScaleMode(int mode) {
    if (mode < 1 || mode > 3) kv::raiseError(ErrInvalidProperty, QStringLiteral("ScaleMode"));
    scaleMode_ = mode;
}

QSize Form::clientPixelsFor(double outerWidth, double outerHeight) const {
    const QSizeF frame = frameAllowance(design_.border);
    // An outer size smaller than the frame gives an empty client area, not a negative one.
    return {std::max(0, twipsToPixels(outerWidth - frame.width())),
            std::max(0, twipsToPixels(outerHeight - frame.height()))};
}

void Form::relayout() {
    const QSize client = clientPixelsFor(width_, height_);
    const bool fixed = design_.border != BorderStyle::Sizable;
    if (fixed) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    if (sub_) {
        if (fixed) {
            // The sub-window's hint is built from this widget's sizeHint plus the real frame, so
            // the client area must be sized by the same clientPixelsFor.
            sub_->setFixedSize(sub_->sizeHint());
        } else {
            sub_->resize(sub_->sizeHint());
        }
        if (placed_) sub_->move(twipsToPixels(left_), twipsToPixels(top_));
    } else if (isWindow() && placed_) {
        move(twipsToPixels(left_), twipsToPixels(top_));
    }
}

void Form::coverScreen() {
    // Changing the flags hides a visible window, so it has to be shown again afterwards. The
    // setters also mark the window as placed, which keeps showIn from overwriting the position.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    const QRect screen = Screen::Geometry();
    setLeft(screen.x() * double(Screen::TwipsPerPixelX));
    setTop(screen.y() * double(Screen::TwipsPerPixelY));
    setWidth(Screen::Width());
    setHeight(Screen::Height());
    setWindowState(Qt::WindowFullScreen);
}

void Form::showIn(QMdiArea* area) {
    if (area && !sub_) {
        QMdiSubWindow* sub = area->addSubWindow(this, subWindowFlags(design_));
        // A sub-window made by the area would delete itself on close; here its lifetime belongs to
        // whoever holds the form.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowTitle(design_.caption);
        sub->setWindowIcon(testAttribute(Qt::WA_SetWindowIcon) ? windowIcon() : noIcon());
        sub->installEventFilter(this);
        // Must be set before relayout, which otherwise would not size the frame.
        sub_ = sub;
        relayout();
    }
    if (sub_) {
        sub_->show();
        sub_->raise();
    } else {
        show();
        raise();
    }
    // Until the program places it, a window reads back where it was first put.
    if (!placed_) {
        // placed_ stays false, so the position is read afresh at each showing until setLeft or
        // setTop is called.
        const QPoint at = frameWidget()->pos();
        left_ = at.x() * double(TwipsPerPixel);
        top_ = at.y() * double(TwipsPerPixel);
    }
}

void Form::stopTimers() {
    // FormSlot deletes the window later, from the event loop, and a timer left running could fire
    // before that.
    for (Timer* t : findChildren<Timer*>()) t->setEnabled(false);
}

bool Form::isShown() const { return frameWidget()->isVisible(); }

QWidget* Form::frameWidget() const { return sub_ ? sub_.data() : const_cast<Form*>(this); }

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (watched == sub_ && e->type() == QEvent::Close) {
        e->ignore();
        // The handler may unload the form from within this call; FormSlot's deferred deletion
        // keeps the object alive until the event is finished.
        if (design_.closable && onCloseRequest) onCloseRequest();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (design_.closable && onCloseRequest) onCloseRequest();
}

}  // namespace kv
