/*
 * Keeps one command for each button number in a map. Registration goes through add and replace,
 * which throw on a taken or an unknown number, while find and click accept any number.
 */
#include "app/ToolboxCommands.h"

#include <stdexcept>
#include <string>

namespace kv {

void ToolboxCommands::add(int button, CommandClick click, std::function<QImage()> picture) {
    // try_emplace leaves an existing entry as it is and reports false, so the first registration
    // survives the throw.
    if (!commands_.try_emplace(button, ToolboxCommand{std::move(click), std::move(picture)}).second)
        throw std::logic_error("Toolbox button " + std::to_string(button) + " has a command already");
}

void ToolboxCommands::replace(int button, CommandClick click, std::function<QImage()> picture) {
    const auto it = commands_.find(button);
    if (it == commands_.end())
        throw std::logic_error("Toolbox button " + std::to_string(button) + " has no command to replace");
    it->second = {std::move(click), std::move(picture)};
}

const ToolboxCommand* ToolboxCommands::find(int button) const {
    const auto it = commands_.find(button);
    return it == commands_.end() ? nullptr : &it->second;
}

void ToolboxCommands::click(int button) const {
    // A registered click must hold a function, since calling an empty std::function throws.
    if (const ToolboxCommand* command = find(button)) command->click(site_);
}

}  // namespace kv
