#include "app/ToolboxCommands.h"

namespace kv {

void ToolboxCommands::add(int button, std::function<void()> click, std::function<QImage()> picture) {
    commands_[button] = {std::move(click), std::move(picture)};
}

const ToolboxCommand* ToolboxCommands::find(int button) const {
    const auto it = commands_.find(button);
    return it == commands_.end() ? nullptr : &it->second;
}

void ToolboxCommands::addCheckBox(int box, std::function<void()> click, std::function<QImage()> picture) {
    checkBoxes_[box] = {std::move(click), std::move(picture)};
}

const ToolboxCommand* ToolboxCommands::findCheckBox(int box) const {
    const auto it = checkBoxes_.find(box);
    return it == checkBoxes_.end() ? nullptr : &it->second;
}

}  // namespace kv
