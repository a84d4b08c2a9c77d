/*
 * Builds the merge box and its two image controls on a Toolbox window, which then keeps the object
 * holding them.
 */
#include "merge/MergeControls.h"

#include "merge/MergePicture.h"

namespace kv {

MergeControls::MergeControls(QWidget& toolbox) {
    mergeBox.setLeft(600);
    mergeBox.setTop(2400);
    mergeBox.setWidth(3015);
    mergeBox.setHeight(2895);
    mergeBoxView = new PictureBoxView(&toolbox, mergeBox);
    mergeBox.setScaleMode(ScaleMode::Pixels);
    mergeBox.setBackColor(MergeBoxBackColor);
    // A child of the box's view, so its position counts from the box's corner.
    mergePicture = new ImageBox(mergeBoxView);
    mergeHolder = new ImageBox(&toolbox);
    // Never shown: its picture being null is how MergePicture::ofToolbox knows that none is
    // loaded.
    mergeHolder->setVisible(false);
}

void registerMergeControls(std::vector<ToolboxWindow::Builder>& builders) {
    builders.push_back([](ToolboxWindow& toolbox) { toolbox.keep(std::make_unique<MergeControls>(toolbox)); });
}

}  // namespace kv
