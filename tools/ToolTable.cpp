/*
 * Holds one row per tool, tying its code to its button, its press and move branches, its fill
 * style and its picture. The pointer handlers find a row by code, while ToolButtons walks the
 * whole table to set up and lock the buttons.
 */
#include "tools/ToolTable.h"

#include <array>

#include "app/ToolboxButtons.h"
#include "tools/ZoomView.h"
#include "platform/raster/PictureBox.h"

namespace kv {

namespace {

using enum OptionsLayout;

// The button handlers keep references to these rows, so the table must outlive them. A row with
// button 0 must leave the lock flag false, because the lock timer uses the button number without
// checking it.
const std::array<ToolRow, 16> Tools{{
    {ToolDraw, Draw, FreehandStroke, FreehandStroke, 10, KeepFillStyle, true, PenWidth, paintFreehand},
    {ToolPoint, Point, PointDot, nullptr, 0, KeepFillStyle, true, PenWidth, paintPoint},
    {ToolLine, Line, LinePress, LineBandMove, 0, KeepFillStyle, true, PenWidth, paintLine},
    {ToolFillTile, 0, nullptr, nullptr, 0, KeepFillStyle, false, None, nullptr},
    {ToolCircle, Circle, CirclePress, CircleBandMove, 0, FillTransparent, true, PenWidth, paintCircle},
    {ToolFilledCircle, FilledCircle, CirclePress, CircleBandMove, 0, FillSolid, true, PenWidth, paintFilledCircle},
    {ToolRectangle, Rectangle, RectanglePress, RectangleBandMove, 0, FillTransparent, true, PenWidth, paintRectangle},
    {ToolFilledRectangle, FilledRectangle, FilledRectanglePress, RectangleBandMove, 0, KeepFillStyle, true, PenWidth,
     paintFilledRectangle},
    {ToolGetColor, GetColor, PickTileColorOnPress, PickTileColorOnMove, 0, KeepFillStyle, true, None, paintColorPick},
    {ToolText, Text, TextPress, TextMove, 0, KeepFillStyle, true, None, paintText},
    {ToolSpray, ToolboxButton::Spray, SprayDots, SprayDots, 0, KeepFillStyle, true, Spray, paintSpray},
    {ToolZoom, Zoom, ZoomPress, nullptr, 0, KeepFillStyle, true, PenWidth, paintZoom},
    {ToolMultiPolyline, MultiPolyline, MultiPolylineStroke, MultiPolylineStroke, 1, KeepFillStyle, true, Polyline,
     paintMultiPolyline},
    {ToolCircleKeepFill, HiddenRectangle, CirclePress, CircleKeepFillBandMove, 0, KeepFillStyle, false, None,
     paintRectangle},
    {ToolCircleSpare, 0, CirclePress, CircleKeepFillBandMove, 0, KeepFillStyle, false, None, nullptr},
    {ToolGradientBrush, GradientBrush, GradientBrushStroke, GradientBrushStroke, 0, KeepFillStyle, false, None,
     paintGradientBrush},
}};

}  // namespace

std::span<const ToolRow> toolTable() { return Tools; }

const ToolRow* toolRow(std::int16_t code) {
    for (const ToolRow& row : Tools)
        if (row.code == code) return &row;
    // For an unknown code the pointer handlers run no branch.
    return nullptr;
}

const ToolRow* toolForButton(int button) {
    // Zero marks a row without a button; unchecked, it would match the ToolFillTile row.
    if (button == 0) return nullptr;
    for (const ToolRow& row : Tools)
        if (row.button == button) return &row;
    return nullptr;
}

}  // namespace kv
