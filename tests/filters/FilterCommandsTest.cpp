#include "filters/FilterTest.h"
#include "app/ToolboxButtons.h"
#include "filters/SamplePicture.h"
#include "app/ToolbarKeys.h"

namespace kv::test {
namespace {

using FilterCommands = FilterTest;

Color marked(int x, int y) { return rgb(2 * x, 255 - y, (5 * x + y) % 256); }

const int undoable[] = {
    IncreaseBlue,       DecreaseBlue,      IncreaseGreen,   DecreaseGreen,    IncreaseRed,        DecreaseRed,
    IncreaseYellow,     DecreaseYellow,    IncreaseWhite,   DecreaseWhite,    ConvertImagePurple, ConvertImageGray,
    ConvertImageYellow, ConvertImageGreen, ConvertImageRed, ConvertImageBlue, RotateLeft90,       RotateRight90,
    RotateLeft180,      RotateRight180,    MirrorV,         MirrorH,          DotMosaic};

TEST_F(FilterCommands, EachCommandChangesAllNineTilesInOneUndoStep) {
    for (int button : undoable) {
        paintTile(marked);
        const QImage before = prog->MasterTile().image();
        const int undoIndex = prog->history().UndoIndex;
        click(button);
        EXPECT_FALSE(showsPicture(*prog, before)) << "button " << button;
        EXPECT_TRUE(tilesAlike(*prog)) << "button " << button;
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1) << "button " << button;
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        EXPECT_TRUE(showsPicture(*prog, before)) << "button " << button;
    }
}

TEST_F(FilterCommands, TheHiddenBlurAndShrinkTakeNoSnapshot) {
    for (int button : {Blur, Shrink}) {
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
    buttons.insert(buttons.end(), {Blur, Shrink});
    for (int button : buttons) {
        const ToolboxCommand* command = prog->toolboxCommands.find(button);
        ASSERT_NE(command, nullptr) << "button " << button;
        const QImage picture = command->picture();
        EXPECT_EQ(picture.size(), QSize(20, 20)) << "button " << button;
        EXPECT_NE(picture.convertToFormat(QImage::Format_RGB32), sample) << "button " << button;
    }
    EXPECT_TRUE(showsPicture(*prog, tile));
    EXPECT_EQ(prog->history().UndoIndex, undoIndex);
}

}  // namespace
}  // namespace kv::test
