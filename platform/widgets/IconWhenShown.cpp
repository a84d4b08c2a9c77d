/*
 * Wraps a maker function in an icon engine that runs it at the first request for pixels or sizes,
 * then forwards that and later requests to the resulting icon.
 */
#include "platform/widgets/IconWhenShown.h"

#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace kv {

namespace {

class MadeWhenShown : public QIconEngine {
public:
    explicit MadeWhenShown(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The size arrives in device pixels while QIcon takes logical ones: 32 by 32 at scale 2
        // becomes 16 by 16 at ratio 2.
        return made().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new MadeWhenShown(*this); }

private:
    const QIcon& made() {
        // The maker is emptied before it runs, so it runs at most once per engine. A clone taken
        // earlier still carries its own copy and makes its own icon.
        if (make_) icon_ = std::exchange(make_, nullptr)();
        return icon_;
    }
    std::function<QIcon()> make_;
    QIcon icon_;
};

}  // namespace

QIcon iconWhenShown(std::function<QIcon()> make) { return QIcon(new MadeWhenShown(std::move(make))); }

}  // namespace kv
