#include "platform/widgets/ProgramStyle.h"

#include <QStyleOption>
#include <optional>

#include "platform/widgets/IconWhenShown.h"

namespace kv {

// Qt reads its icons through QImageReader, which loads every image format plugin to ask it about
// the file. Every toolbar makes an extension button, which shows only when the toolbar runs out of
// room, and every window in the main window the icons of its title bar's buttons, which show only
// where a maximised window puts them into a menu bar; read at once, they would load them all during
// the start-up.
QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    const bool titleBar = which >= SP_TitleBarMenuButton && which <= SP_TitleBarContextHelpButton;
    if (!titleBar && which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The icon depends on the option's layout direction alone, so a copy of it serves later.
    std::optional<QStyleOption> kept;
    if (option) kept = *option;
    return iconWhenShown([base = baseStyle(), which, kept] { return base->standardIcon(which, kept ? &*kept : nullptr); });
}

}  // namespace kv
