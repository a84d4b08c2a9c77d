#pragma once
// The program's widget style: the platform's own, except that the icons of the toolbar's extension
// button and of the windows' title bars, which Qt reads from its own resources, are read when first
// shown.
#include <QProxyStyle>

namespace kv {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace kv
