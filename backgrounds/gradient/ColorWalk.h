#pragma once
// How a gradient's colour walks from its start toward its target, and how far apart its bands lie.
// Both are measured by the master tile's height in points, whatever the direction of the figure.
#include "platform/raster/Color.h"

namespace kv {

// Moves every channel 1/scaleHeight of its remaining distance toward the target, rounded half to
// even, so a channel that starts off its target comes to rest short of it. A height of 0 leaves the
// colour as it is.
void StepTowardTarget(Channels& color, const Channels& target, double scaleHeight);

enum class BandForm { ScaleHeight, ScaleHeightLessFive };
// The height (or the height less 5) rounded half to even, in whole hundreds.
int BandStep(double scaleHeight, BandForm form);

}  // namespace kv
