// Keys on the tiles.
#include "app/DrawWindow.h"
#include "app/Program.h"

namespace kv {

void DrawWindow::tileKeyDown(std::int16_t, int KeyCode, int) {
    if (KeyCode != 27) return;
    // Esc drops a pending two-step action and clears the master tile's overlays.
    program().ShapeStepOrCellIndex = 0;
    textLabel->setVisible(false);
    spareOutline->setVisible(false);
    rectangleBand->setVisible(false);
    pointerMarker->setVisible(false);
    zoomMarker->setVisible(false);
    lineBand->setVisible(false);
    verticalBand->setVisible(false);
}

}  // namespace kv
