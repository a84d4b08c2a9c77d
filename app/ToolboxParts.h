#pragma once
// What the command subsystems may use of the Toolbox window: the two drawing colours and the
// controls each subsystem built on it.
#include <stdexcept>

#include "app/ToolboxControls.h"
#include "platform/raster/PictureBox.h"

namespace kv {

struct ToolboxParts {
    PictureBox& firstSwatch;   // its back colour is the first drawing colour
    PictureBox& secondSwatch;  // its back colour is the second drawing colour
    const ToolboxControlsList& subsystemControls;

    // The controls of type T that a subsystem built on the window.
    template <class T>
    T& controls() const {
        for (const auto& built : subsystemControls)
            if (auto* found = dynamic_cast<T*>(built.get())) return *found;
        throw std::logic_error("no such controls on the Toolbox");
    }
};

}  // namespace kv
