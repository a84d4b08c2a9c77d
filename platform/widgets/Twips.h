#pragma once
// Control geometry. A control keeps its place in twips and sits at the nearest whole pixel. Inside a
// picture box, Left/Top/Width/Height are read and written in that box's current unit, converted at
// every get and set, so a control does not move when the box changes its unit.
#include <QWidget>
#include <functional>

#include "platform/raster/Units.h"

namespace kv {

// The unit a container measures its children in; values are kept in twips and converted at every
// get and set.
class ContainerUnit {
public:
    void set(std::function<ScaleMode()> unit) { unit_ = std::move(unit); }
    double fromTwips(double twips) const { return convertUnits(twips, ScaleMode::Twips, unit()); }
    double toTwips(double v) const { return convertUnits(v, unit(), ScaleMode::Twips); }

private:
    ScaleMode unit() const { return unit_ ? unit_() : ScaleMode::Twips; }
    std::function<ScaleMode()> unit_;
};

class TwipGeometry {
public:
    explicit TwipGeometry(QWidget* widget) : widget_(widget) {}

    double left() const { return get(left_); }
    double top() const { return get(top_); }
    double width() const { return get(width_); }
    double height() const { return get(height_); }
    void setLeft(double v) { left_ = put(v); apply(); }
    void setTop(double v) { top_ = put(v); apply(); }
    void setWidth(double v) { width_ = put(v); apply(); }
    void setHeight(double v) { height_ = put(v); apply(); }
    void place(double l, double t, double w, double h) {
        left_ = put(l), top_ = put(t), width_ = put(w), height_ = put(h);
        apply();
    }
    void setContainerUnit(std::function<ScaleMode()> unit) { unit_.set(std::move(unit)); }

private:
    double get(double twips) const { return unit_.fromTwips(twips); }
    double put(double v) const { return unit_.toTwips(v); }
    // A control that stays where it is is left alone: moving a widget, even onto its own place, has
    // Qt work out again which of its container's children cover what.
    void apply() {
        const QRect place(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_), twipsToPixels(height_));
        if (widget_->geometry() != place) widget_->setGeometry(place);
    }

    QWidget* widget_;
    ContainerUnit unit_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace kv
