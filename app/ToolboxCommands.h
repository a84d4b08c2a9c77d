#pragma once
// The Toolbox's one-click buttons belong to several subsystems. Each subsystem registers its buttons'
// handlers and pictures here, by button number, from one register function that the program's
// factory calls; the Toolbox window only looks them up. A click is handed the table's command site,
// what the command acts on.
#include <QImage>
#include <functional>
#include <map>

namespace kv {

class CommandSite;

using CommandClick = std::function<void(CommandSite& site)>;

struct ToolboxCommand {
    CommandClick click;
    std::function<QImage()> picture;  // 20 x 20, drawn on private surfaces
};

class ToolboxCommands {
public:
    explicit ToolboxCommands(CommandSite& site) : site_(site) {}

    // A button has one command: a second registration of its number is a wiring fault, refused
    // with std::logic_error. A stand-in takes a registered button's place through replace alone.
    void add(int button, CommandClick click, std::function<QImage()> picture = {});
    void replace(int button, CommandClick click, std::function<QImage()> picture = {});
    const ToolboxCommand* find(int button) const;
    const std::map<int, ToolboxCommand>& all() const { return commands_; }
    // Runs button `button`'s command on the site; a number without one does nothing.
    void click(int button) const;

private:
    CommandSite& site_;
    std::map<int, ToolboxCommand> commands_;
};

}  // namespace kv
