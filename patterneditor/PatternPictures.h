#pragma once
// The pictures of the pattern editor's buttons and boxes, 20 x 20. A button that changes the
// pattern shows its own result on a sample pattern; the tiling buttons show theirs on a sample tile.
#include <QImage>

#include "patterneditor/PatternModel.h"

namespace kv {

// A lopsided sample: a shaded "F" on transparent cells, so turns and mirrors show their way.
PatternTexts samplePattern();
// A small picture for the tiling buttons to lay the sample over.
QImage sampleTile();

// The pattern drawn small, transparent cells in their box colour.
QImage patternPicture(const PatternTexts& cells);

QImage openPatternPicture();
QImage savePatternPicture();
QImage transparentModePicture();
QImage getColorPicture();

}  // namespace kv
