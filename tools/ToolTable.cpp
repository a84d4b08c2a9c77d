#include "tools/ToolTable.h"

#include <array>

#include "tools/ZoomView.h"
#include "platform/raster/PictureBox.h"

namespace kv {

namespace {

using enum OptionsLayout;

const std::array<ToolRow, 16> Tools{{
    {ToolDraw, 1, FreehandStroke, FreehandStroke, 10, KeepFillStyle, true, PenWidth, paintFreehand},
    {ToolPoint, 2, PointDot, nullptr, 0, KeepFillStyle, true, PenWidth, paintPoint},
    {ToolLine, 4, LinePress, LineBandMove, 0, KeepFillStyle, true, PenWidth, paintLine},
    {ToolFillTile, 0, nullptr, nullptr, 0, KeepFillStyle, false, None, nullptr},
    {ToolCircle, 5, CirclePress, CircleBandMove, 0, FillTransparent, true, PenWidth, paintCircle},
    {ToolFilledCircle, 6, CirclePress, CircleBandMove, 0, FillSolid, true, PenWidth, paintFilledCircle},
    {ToolRectangle, 7, RectanglePress, RectangleBandMove, 0, FillTransparent, true, PenWidth, paintRectangle},
    {ToolFilledRectangle, 8, FilledRectanglePress, RectangleBandMove, 0, KeepFillStyle, true, PenWidth, paintFilledRectangle},
    {ToolGetColor, 13, PickTileColorOnPress, PickTileColorOnMove, 0, KeepFillStyle, true, None, paintColorPick},
    {ToolText, 16, TextPress, TextMove, 0, KeepFillStyle, true, None, paintText},
    {ToolSpray, 22, SprayDots, SprayDots, 0, KeepFillStyle, true, Spray, paintSpray},
    {ToolZoom, 53, ZoomPress, nullptr, 0, KeepFillStyle, true, PenWidth, paintZoom},
    {ToolMultiPolyline, 56, MultiPolylineStroke, MultiPolylineStroke, 1, KeepFillStyle, true, Polyline,
     paintMultiPolyline},
    {ToolCircleKeepFill, 70, CirclePress, CircleKeepFillBandMove, 0, KeepFillStyle, false, None, paintRectangle},
    {ToolCircleSpare, 0, CirclePress, CircleKeepFillBandMove, 0, KeepFillStyle, false, None, nullptr},
    {ToolGradientBrush, 81, GradientBrushStroke, GradientBrushStroke, 0, KeepFillStyle, false, None,
     paintGradientBrush},
}};

}  // namespace

std::span<const ToolRow> toolTable() { return Tools; }

const ToolRow* toolRow(std::int16_t code) {
    for (const ToolRow& row : Tools)
        if (row.code == code) return &row;
    return nullptr;
}

const ToolRow* toolForButton(int button) {
    if (button == 0) return nullptr;
    for (const ToolRow& row : Tools)
        if (row.button == button) return &row;
    return nullptr;
}

}  // namespace kv
