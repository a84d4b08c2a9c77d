#pragma once
// The figures one pass of a gradient draws, in points on the master tile. Bands reach to the tile's
// outer size in twips taken as points, far past the edge, so each spans the whole tile.
#include "backgrounds/gradient/GradientFrame.h"

namespace kv {

void horizontalBand(const GradientPass& pass);
void verticalBand(const GradientPass& pass);
// The far band is the near one moved to the far side, not mirrored: it keeps its direction.
void mirroredVerticalBands(const GradientPass& pass);
void mirroredHorizontalBands(const GradientPass& pass);

void topLeftDiagonal(const GradientPass& pass);
void topRightDiagonal(const GradientPass& pass);
void topLeftAndBottomRightDiagonals(const GradientPass& pass);
void topRightAndBottomLeftDiagonals(const GradientPass& pass);

void centredCircle(const GradientPass& pass);
void centredSquare(const GradientPass& pass);

// The outline |x - cx| + |y - cy| = size around the tile's centre, as four segments.
void DiamondOutline(PictureBox& tile, int size, Color color);
// Four rays from the centre to points `step` in from each corner along both axes; past half the
// tile they point away from their own corner.
void CornerRays(PictureBox& tile, int step, Color color);
void diamond(const GradientPass& pass);
void diamondWithCornerRays(const GradientPass& pass);

void eightEdgeRays(const GradientPass& pass);
void twelveRays(const GradientPass& pass);
// Eight rays from the centre to points `step` along each edge from its ends, one point outside the
// left and top edges and on the right and bottom limits.
void SunburstFan(const GradientPass& pass);

}  // namespace kv
