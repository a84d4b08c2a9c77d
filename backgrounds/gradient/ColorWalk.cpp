/*
 * Does the arithmetic of a colour gradient: one function eases three channels toward a target, the
 * other turns a tile height into a band spacing.
 */
#include "backgrounds/gradient/ColorWalk.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// The height is a single-precision value; the step itself is worked out in double precision.
void stepChannel(int& x, int target, double height) {
    // With height 100, a 255 walking to 0 first becomes 252, and the walk rests at 50, since 49.5
    // rounds back to the even 50.
    if (target < x) x = static_cast<int>(std::nearbyint(x - (x - target) / height));
    if (target >= x) x = static_cast<int>(std::nearbyint(x + (target - x) / height));
}

}  // namespace

void StepTowardTarget(Channels& color, const Channels& target, double scaleHeight) {
    const double height = static_cast<float>(scaleHeight);
    if (height == 0) return;
    stepChannel(color.red, target.red, height);
    stepChannel(color.green, target.green, height);
    stepChannel(color.blue, target.blue, height);
    for (int* channel : {&color.red, &color.green, &color.blue}) *channel = std::clamp(*channel, 0, 255);
}

int BandStep(double scaleHeight, BandForm form) {
    float height = static_cast<float>(scaleHeight);
    if (form == BandForm::ScaleHeightLessFive) height -= 5.0f;
    // Rounding comes before the integer division: 299.6 gives 3, while 99.4 gives 0.
    return static_cast<int>(std::nearbyint(height)) / 100;
}

}  // namespace kv
