#pragma once
// What the command subsystems may use of the Toolbox window: the two drawing colours, the merge
// picture's box and the pattern editor's boxes. The only file of the canvas that they include.
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/raster/PictureBox.h"

namespace kv {

struct ToolboxParts {
    PictureBox& firstSwatch;   // its back colour is the first drawing colour
    PictureBox& secondSwatch;  // its back colour is the second drawing colour
    PictureBox& mergeBox;      // the merge picture is shown inside it
    ImageBox& mergePicture;
    ImageBox& mergeHolder;     // keeps the merge picture out of sight
    std::array<PictureBox, 144>& patternCells;  // the pattern editor's cells, row by row
    CheckBox& transparentBox;
    CheckBox& getColorBox;
    CheckBox& transparentGetColorBox;
};

}  // namespace kv
