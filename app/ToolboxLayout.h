#pragma once
// Where each of the Toolbox's command buttons stands, with its tooltip.
#include <QString>
#include <vector>

namespace kv {

struct ToolboxButtonPlace {
    int number;       // CommandN
    double left;      // twips in the Toolbox's client area
    double top;
    QString tooltip;  // empty: the button has none
    bool hidden = false;
};

// Every command button of the Toolbox, numbers 1 to 101, each once.
const std::vector<ToolboxButtonPlace>& toolboxButtonPlaces();

constexpr double ToolboxButtonSize = 375;

}  // namespace kv
