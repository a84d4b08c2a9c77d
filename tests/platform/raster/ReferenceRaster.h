#pragma once
// The test's reference rasteriser: the segment as it was first written, every span settled by
// testing pixel centres against the figure's definition, each run clipped and unioned on its own.
// Slow and plain on purpose, it is what the fast spans of platform/raster/Raster.cpp's segment must
// match pixel for pixel and rectangle for rectangle; a wide box outline is four such segments. Only
// the figure whose fast code departs from that plain form is kept here; the dot, the boxes and the
// circles are still written in it, and RasterTest holds them to their definitions.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace kv::reference {

QRect segment(QImage& image, QPoint a, QPoint b, int width, QRgb color);

}  // namespace kv::reference
