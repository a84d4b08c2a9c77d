#pragma once
// The "Toolbox" window.
#include <array>

#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/PictureBoxView.h"

namespace kv {

class Form2 : public Form {
    Q_OBJECT
public:
    Form2();
    void Form_Load() override;

    // The first (foreground) and second (background) colour swatches.
    PictureBox Picture2;
    PictureBox Picture3;
    PictureBoxView* Picture2View;
    PictureBoxView* Picture3View;

    // The pattern editor's 144 cells, one box a cell, row by row.
    std::array<PictureBox, 144> im;
    std::array<PictureBoxView*, 144> imView{};
};

}  // namespace kv
