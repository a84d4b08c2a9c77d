#include "app/ToolboxCommands.h"

namespace kv {

void ToolboxCommands::add(int button, CommandClick click, std::function<QImage()> picture) {
    commands_[button] = {std::move(click), std::move(picture)};
}

const ToolboxCommand* ToolboxCommands::find(int button) const {
    const auto it = commands_.find(button);
    return it == commands_.end() ? nullptr : &it->second;
}

void ToolboxCommands::click(int button) const {
    if (const ToolboxCommand* command = find(button)) command->click(site_);
}

void ToolboxCommands::addControls(ToolboxControlsHook hook) { controlsHooks_.push_back(std::move(hook)); }

ToolboxControlsList ToolboxCommands::buildControls(QWidget& toolbox) const {
    ToolboxControlsList built;
    for (const ToolboxControlsHook& hook : controlsHooks_) built.push_back(hook(toolbox, site_));
    return built;
}

}  // namespace kv
