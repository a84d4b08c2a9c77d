#pragma once
// The "Toolbox" window's shell: its frames and its command buttons, whose pictures and clicks the
// subsystems register with the Toolbox command table. A subsystem that needs controls of its own
// (the tools their palette, swatches and lock, merge its merge box, the pattern editor its cells and
// mode boxes) builds them on the window through a builder that the program registers.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/ToolboxControls.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Overlays.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

class ToolboxCommands;

class ToolboxWindow : public Form {
    Q_OBJECT
public:
    // Builds a subsystem's controls on the window, after the window's own.
    using Builder = std::function<void(ToolboxWindow&)>;

    ToolboxWindow(ToolboxCommands& commands, const std::vector<Builder>& builders);
    void Form_Load() override;

    // Keeps a subsystem's controls with the window.
    template <class T>
    T& keep(std::unique_ptr<T> controls) {
        T& kept = *controls;
        subsystemControls.push_back(std::move(controls));
        return kept;
    }
    // The controls of class T that a builder kept, or null.
    template <class T>
    T* controlsOf() const {
        for (const auto& controls : subsystemControls)
            if (auto* found = dynamic_cast<T*>(controls.get())) return found;
        return nullptr;
    }
    // What the subsystems built on the window, in the order they built it.
    ToolboxControlsList subsystemControls;

    Frame* toolsFrame;
    Frame* backgroundsFrame;
    Frame* rotationFrame;
    // The command buttons by number, buttons[1] to buttons[101].
    std::array<CommandButton*, 102> buttons{};

    TextBox* coveredTextBox;
    PictureBox spareBox;
    PictureBoxView* spareBoxView;
    LineControl* greySeparator;
    LineControl* whiteSeparator;

private:
    void buildButtons();
    void wireButton(CommandButton& button, int number);

    ToolboxCommands& commands_;
};

// Places a picture box on the Toolbox at its twip place, with the view that shows it.
PictureBoxView* placeToolboxBox(QWidget* parent, PictureBox& box, double left, double top, double width, double height);

}  // namespace kv
