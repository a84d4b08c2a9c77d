#include "app/ToolboxCommands.h"

namespace kv {

void ToolboxCommands::add(int button, std::function<void()> click, std::function<QImage()> picture) {
    commands_[button] = {std::move(click), std::move(picture)};
}

const ToolboxCommand* ToolboxCommands::find(int button) const {
    const auto it = commands_.find(button);
    return it == commands_.end() ? nullptr : &it->second;
}

}  // namespace kv
