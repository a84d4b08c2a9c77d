#pragma once
// The zoom: the magnified view of the master tile in the "Zoom" window, following the pointer over
// the tiles (the live zoom) or a point the Zoom tool pins, which the window's buttons pan and stamp.
// The view wraps as the tiling does: a sample beyond an edge comes from the opposite edge.
#include "tools/TileBranches.h"
#include "tools/ZoomWindow.h"

namespace kv {

struct ToolEnvironment;

// Draws the 20 x 20 samples around (cx, cy), twips of the master tile, as dots on the window.
void DrawZoomView(const ToolEnvironment& env, double cx, double cy);

// The Zoom tool's press: the left button pins the point, the right one releases it.
void ZoomPress(TileEvent& e);

// After every accepted move over a tile: the readout and the view follow the pointer, unless the
// window was closed from the toolbar or the point is pinned.
void LiveZoom(const ToolEnvironment& env, double X, double Y);

// A tile's picture was assigned: a pinned view shows the tile as it now is.
void ZoomFollowTileChange(const ToolEnvironment& env);

// The centre button: a dot of the first colour at the pinned point, in all nine tiles.
void StampZoomPoint(const ToolEnvironment& env);

// A pan button: the pinned point moves a pixel, wrapping around the tile.
void PanZoomPoint(const ToolEnvironment& env, ZoomWindow::Pan direction);

// Pins or releases the point; the window's buttons follow at once.
void setZoomPinned(const ToolEnvironment& env, bool pinned);

}  // namespace kv
