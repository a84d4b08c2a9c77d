/*
 * Clicks the Toolbox filter buttons by number and checks what they leave on the tiles, in the undo
 * history and in their button pictures. The click tests paint the tile anew for each button and
 * note the undo index first, so a button is judged against its own start and not the leftovers of
 * the one before. The last test asks for the button pictures without clicking and expects the
 * tiles and the history untouched.
 */
#include "filters/FilterTest.h"
#include "filters/SamplePicture.h"
#include "app/ToolbarKeys.h"

namespace kv::test {
namespace {

using FilterCommands = FilterTest;

// Red stays within a byte only up to a width of 128 pixels, where 2 * 127 = 254.
Color marked(int x, int y) { return rgb(2 * x, 255 - y, (5 * x + y) % 256); }

const int undoable[] = {41, 42, 43, 44, 45, 46, 47, 48, 21, 20, 90, 91, 92, 93, 94, 95, 64, 65, 60, 62, 63, 61, 55};

TEST_F(FilterCommands, EachCommandChangesAllNineTilesInOneUndoStep) {
    for (int button : undoable) {
        paintTile(marked);
        const QImage before = prog->MasterTile().image();
        const int undoIndex = prog->history().UndoIndex;
        click(button);
        EXPECT_FALSE(showsPicture(*prog, before)) << "button " << button;
        EXPECT_TRUE(tilesAlike(*prog)) << "button " << button;
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1) << "button " << button;
        // One press must restore the exact pixels, so a command may not spread its change over two
        // steps.
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        EXPECT_TRUE(showsPicture(*prog, before)) << "button " << button;
    }
}

TEST_F(FilterCommands, TheHiddenBlurAndShrinkTakeNoSnapshot) {
    for (int button : {54, 39}) {
        paintTile(marked);
        const QImage before = prog->MasterTile().image();
        const int undoIndex = prog->history().UndoIndex;
        click(button);
        EXPECT_FALSE(showsPicture(*prog, before)) << "button " << button;
        EXPECT_TRUE(tilesAlike(*prog)) << "button " << button;
        EXPECT_EQ(prog->history().UndoIndex, undoIndex) << "button " << button;
    }
}

TEST_F(FilterCommands, EachButtonPictureShowsItsCommandOnTheSampleAndLeavesTheTilesAlone) {
    paintTile(marked);
    const QImage tile = prog->MasterTile().image();
    const int undoIndex = prog->history().UndoIndex;
    const QImage sample = samplePicture();
    std::vector<int> buttons(std::begin(undoable), std::end(undoable));
    buttons.insert(buttons.end(), {54, 39});
    for (int button : buttons) {
        const ToolboxCommand* command = prog->toolboxCommands.find(button);
        ASSERT_NE(command, nullptr) << "button " << button;
        const QImage picture = command->picture();
        EXPECT_EQ(picture.size(), QSize(20, 20)) << "button " << button;
        // QImage equality also compares the formats, so without the conversion an unchanged sample
        // in another format would pass as different.
        EXPECT_NE(picture.convertToFormat(QImage::Format_RGB32), sample) << "button " << button;
    }
    EXPECT_TRUE(showsPicture(*prog, tile));
    EXPECT_EQ(prog->history().UndoIndex, undoIndex);
}

}  // namespace
}  // namespace kv::test
