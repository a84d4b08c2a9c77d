#pragma once
// The test's reference rasteriser: the segment and box outline as they were first written, every
// span settled by testing pixel centres against the figure's definition, each run clipped and
// unioned on its own. Slow and plain on purpose, they are what the fast spans of those figures in
// platform/raster/Raster.cpp must match pixel for pixel and rectangle for rectangle. Only the
// figures whose fast code departs from that plain form are kept here; the dot, the filled box and
// the circles are still written in it, and RasterTest holds them to their definitions.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace kv::reference {

QRect boxOutline(QImage& image, QPoint a, QPoint b, int width, QRgb color);
QRect segment(QImage& image, QPoint a, QPoint b, int width, QRgb color);

}  // namespace kv::reference
