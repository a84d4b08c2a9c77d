#pragma once
// The pictures of the Toolbox's tool buttons, drawn in code: each tool's row names its painting.
#include <QImage>

class QPainter;

namespace kv {

using ToolPainting = void (*)(QPainter&);

void paintFreehand(QPainter& p);
void paintMultiPolyline(QPainter& p);
void paintPoint(QPainter& p);
void paintColorPick(QPainter& p);
void paintLine(QPainter& p);
void paintZoom(QPainter& p);
void paintCircle(QPainter& p);
void paintFilledCircle(QPainter& p);
void paintText(QPainter& p);
void paintRectangle(QPainter& p);
void paintFilledRectangle(QPainter& p);
void paintSpray(QPainter& p);
void paintGradientBrush(QPainter& p);

// The 20 x 20 picture of a tool button.
QImage toolPicture(ToolPainting painting);

}  // namespace kv
