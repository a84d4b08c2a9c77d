#pragma once
// The pass every merge runs: each point of the master tile, with the merge picture's colour at the
// same point of the merge box, gives the colour the merge's body writes at that point of the scratch
// tile. Where the box has no pixel the tile keeps its own, so no colour of nothing is ever blended
// in; the body is still called there, so an alternation counts every point of the pass.
#include "app/CommandFrame.h"
#include "app/PixelPass.h"
#include "merge/MergePicture.h"
#include "platform/raster/Units.h"

namespace kv {

// body(tile colour, merge-picture colour) returns the colour to write.
template <class Body>
void MergePass(FigureContext& context, const MergePicture& merge, Body&& body) {
    for (PictureBox* tile : {&context.master, &context.scratch}) tile->setScaleMode(ScaleMode::Pixels);
    for (PictureBox* tile : {&context.master, &context.scratch}) tile->setDrawWidth(1);
    PixelPass(context.master, context.scratch, [&](int x, int y, Color tile) {
        const Color picture = merge.colorAt(x, y);
        const Color written = body(tile, picture);
        return isColor(picture) ? written : tile;
    });
}

}  // namespace kv
