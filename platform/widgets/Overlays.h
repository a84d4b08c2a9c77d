#pragma once
// Line and shape controls: outlines drawn above their container (a window or a picture box), never
// part of any picture, and letting the mouse through to what lies below.
#include <QWidget>
#include <functional>

#include "platform/raster/Color.h"
#include "platform/widgets/Twips.h"

namespace kv {

class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent);
    void setContainerUnit(std::function<ScaleMode()> unit) { unit_.set(std::move(unit)); }
    double x1() const { return get(x1_); }
    double y1() const { return get(y1_); }
    double x2() const { return get(x2_); }
    double y2() const { return get(y2_); }
    void setX1(double v) { x1_ = put(v); relayout(); }
    void setY1(double v) { y1_ = put(v); relayout(); }
    void setX2(double v) { x2_ = put(v); relayout(); }
    void setY2(double v) { y2_ = put(v); relayout(); }
    Color borderColor() const { return color_; }
    void setBorderColor(long long c);
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double get(double twips) const { return unit_.fromTwips(twips); }
    double put(double v) const { return unit_.toTwips(v); }
    void relayout();

    ContainerUnit unit_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // twips
    Color color_ = 0;
    int width_ = 1;
};

// A rectangle outline in its border colour and width, transparent inside.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent);
    TwipGeometry geometry{this};
    Color borderColor() const { return color_; }
    void setBorderColor(long long c);
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Color color_ = 0;
    int width_ = 1;
};

}  // namespace kv
