#pragma once
// Units of the runtime: 15 twips a pixel and 20 twips a point, fixed whatever the screen.
#include <cmath>

namespace kv {

constexpr int TwipsPerPixel = 15;
constexpr int TwipsPerPoint = 20;

enum class ScaleMode { Twips = 1, Points = 2, Pixels = 3 };

// Every fraction that becomes an integer rounds half to even (the default floating-point mode).
inline long long roundHalfEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// Pixels in one unit of the given scale mode.
constexpr double pixelsPerUnit(ScaleMode m) {
    switch (m) {
        case ScaleMode::Twips: return 1.0 / TwipsPerPixel;
        case ScaleMode::Points: return double(TwipsPerPoint) / TwipsPerPixel;
        case ScaleMode::Pixels: return 1.0;
    }
    return 1.0;
}

inline double toPixels(double v, ScaleMode m) { return v * pixelsPerUnit(m); }
inline double fromPixels(double px, ScaleMode m) { return px / pixelsPerUnit(m); }
inline double convertUnits(double v, ScaleMode from, ScaleMode to) { return fromPixels(toPixels(v, from), to); }

// A window or control size in twips becomes whole pixels to the nearest pixel (1837 -> 122).
inline int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / TwipsPerPixel)); }

}  // namespace kv
