/*
 * Sends Qt mouse events to the view of tile 8 and checks that a horizontal drag becomes a stroke
 * on all tiles with one undo step.
 */
#include <QTest>

#include "CanvasFixture.h"

namespace kv::test {

using TileMouseWiring = CanvasTest;

TEST_F(TileMouseWiring, ARealMouseDragOnATileDrawsTheStroke) {
    PictureBoxView* view = draw().tileView[8];
    ASSERT_TRUE(view->isVisible());
    QTest::mouseMove(view, QPoint(20, 30));
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(view, QPoint(60, 30));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(60, 30));
    // Halfway along the drag from x 20 to x 60.
    EXPECT_EQ(pixel(40, 30), 0);
    EXPECT_EQ(pixel(40, 40), 0xFFFFFF);
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(prog->history().UndoIndex, 1);
}

}  // namespace kv::test
