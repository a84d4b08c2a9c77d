#pragma once
// The "Options" window: the current tool's numeric parameters in three rows of a label, a text box
// and a slider that mirror each other, above which a preview shows a dot of the width or a sample
// of the spray. The panel follows the current tool.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

struct CanvasState;
class Random;

class OptionsWindow : public Form {
    Q_OBJECT
public:
    // The rows show and change the tools' parameters in `canvas`; the spray's sample takes its dots
    // from `random`, the generator the spray itself draws with.
    OptionsWindow(CanvasState& canvas, Random& random);
    void Form_Load() override;

    struct Row {
        Label* label;
        TextBox* text;
        Slider* slider;
    };

    PictureBox preview;
    PictureBoxView* previewView;
    std::array<Row, 3> rows{};

    // Lays the panel out for the current tool, unless it already is.
    void layOut();
    // Lays it out for the current tool even if it already was, as after the tools' defaults change.
    void layOutAgain();

private:
    struct RowValue {
        std::function<double()> stored;  // the variable the row edits, as it stands when read
        long long slider;
    };
    void showRows(const std::vector<RowValue>& values, const char* second, const char* third);
    void sliderChange(int row);
    void textChange(int row);
    // The preview of the current tool's layout, drawn again from a cleared box, or over it.
    void redrawPreview();
    void drawPreview();
    void dot(int width);
    void sprayDots();

    CanvasState& canvas_;
    Random& random_;
    std::int16_t laidOutTool_ = 0;
};

}  // namespace kv
