#pragma once
// The Toolbox's one-click buttons belong to several subsystems. Each subsystem registers its buttons'
// handlers and pictures here, by button number, from one register function that the program's
// factory calls; the Toolbox window only looks them up.
#include <QImage>
#include <functional>
#include <map>

namespace kv {

struct ToolboxCommand {
    std::function<void()> click;
    std::function<QImage()> picture;  // 20 x 20, drawn on private surfaces
};

class ToolboxCommands {
public:
    void add(int button, std::function<void()> click, std::function<QImage()> picture = {});
    const ToolboxCommand* find(int button) const;
    const std::map<int, ToolboxCommand>& all() const { return commands_; }

    // The pattern editor's check boxes by number (1 Transparent, 2 and 3 the two Get color boxes),
    // and the release of a mouse button over its cell `index` (0 to 143), `button` 1 left, 2 right,
    // 4 middle.
    void addCheckBox(int box, std::function<void()> click, std::function<QImage()> picture = {});
    const ToolboxCommand* findCheckBox(int box) const;
    std::function<void(int index, int button)> cellMouseUp;

private:
    std::map<int, ToolboxCommand> commands_;
    std::map<int, ToolboxCommand> checkBoxes_;
};

}  // namespace kv
