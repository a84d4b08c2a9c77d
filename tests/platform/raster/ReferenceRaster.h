#pragma once
// The rasteriser as it was first written: every span settled by testing pixel centres against the
// figure's definition, each run clipped and unioned on its own. Slow and plain on purpose, it is
// the reference the fast spans in platform/Raster.cpp must match pixel for pixel and rectangle for
// rectangle.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace kv::reference {

QRect fillBox(QImage& image, QPoint a, QPoint b, QRgb color);
QRect boxOutline(QImage& image, QPoint a, QPoint b, int width, QRgb color);
QRect dot(QImage& image, QPoint centre, int diameter, QRgb color);
QRect segment(QImage& image, QPoint a, QPoint b, int width, QRgb color);
QRect circleOutline(QImage& image, QPoint centre, int radius, int width, QRgb color);
QRect circleFill(QImage& image, QPoint centre, int radius, QRgb color);

}  // namespace kv::reference
