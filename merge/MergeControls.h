#pragma once
// The merge picture's box on the Toolbox: the picture shown inside it, and kept out of sight by its
// holder.
#include <memory>

#include "app/ToolboxControls.h"
#include "app/ToolboxWindow.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

class MergeControls : public ToolboxControls {
public:
    explicit MergeControls(QWidget& toolbox);

    PictureBox mergeBox;
    PictureBoxView* mergeBoxView;
    ImageBox* mergePicture;
    ImageBox* mergeHolder;
};

// Builds the merge box on every Toolbox window.
void registerMergeControls(std::vector<ToolboxWindow::Builder>& builders);

}  // namespace kv
