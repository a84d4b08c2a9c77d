#pragma once
// The canvas's shared state: the current tool, its parameters and the click state of the tiles.
#include <QString>
#include <array>
#include <cstdint>

#include "platform/runtime/Variant.h"

namespace kv {

enum ToolCode : std::int16_t {
    ToolDraw = 1,
    ToolPoint = 2,
    ToolLine = 3,
    ToolFillTile = 4,
    ToolCircle = 5,
    ToolFilledCircle = 6,
    ToolRectangle = 7,
    ToolFilledRectangle = 8,
    ToolGetColor = 10,
    ToolText = 11,
    ToolSpray = 13,
    ToolZoom = 18,
    ToolMultiPolyline = 19,
    ToolCircleKeepFill = 20,
    ToolCircleSpare = 21,
    ToolGradientBrush = 22,
};

struct CanvasState {
    std::int16_t CurrentTool = 0;
    std::int16_t ShapeStepOrCellIndex = 0;
    bool ZoomPinned = false;
    Variant ZoomX;              // twips of the master tile, single precision
    std::int16_t ZoomY = 0;     // twips of the master tile
    std::array<std::int16_t, 41> DrawWidths{};
    Variant SprayRadius;
    Variant SprayDotWidth;
    std::int16_t SprayDotCount = 0;
    std::int16_t PolylineSpacing = 0;
    std::int16_t PolylineCount = 0;
};

}  // namespace kv
