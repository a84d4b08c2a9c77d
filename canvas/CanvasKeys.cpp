// Keys on the tiles.
#include "app/DrawWindow.h"
#include "app/Program.h"

namespace kv {

void DrawWindow::Picture1_KeyDown(std::int16_t, int KeyCode, int) {
    if (KeyCode != 27) return;
    // Esc drops a pending two-step action and clears the master tile's overlays.
    program().ShapeStepOrCellIndex = 0;
    Label1->setVisible(false);
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    Shape3->setVisible(false);
    Shape4->setVisible(false);
    Line1->setVisible(false);
    Line2->setVisible(false);
}

}  // namespace kv
