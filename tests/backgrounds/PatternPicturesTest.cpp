#include "backgrounds/PatternFixture.h"

namespace kv::test {

class PatternPictures : public PatternTest {};

// A button's picture runs its figure on private surfaces: no prompt, no snapshot, no draw from the
// program's generator, nothing on the tiles or in the shared channels.
TEST_F(PatternPictures, DrawPrivatelyWithoutPromptOrSharedState) {
    newTile(DefaultTile);
    const Random before = prog->random;
    const auto undoIndex = prog->history().UndoIndex;
    prog->SplitRed = 7;
    for (int button : {3, 17, 23, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 49, 50, 52}) {
        const ToolboxCommand* command = prog->toolboxCommands.find(button);
        ASSERT_NE(command, nullptr) << button;
        const QImage picture = command->picture();
        EXPECT_EQ(picture.size(), QSize(20, 20)) << button;
        QImage blank(20, 20, picture.format());
        blank.fill(Qt::white);
        EXPECT_NE(picture, blank) << button;
    }
    EXPECT_TRUE(dialogs.inputPrompts.empty());
    EXPECT_EQ(prog->history().UndoIndex, undoIndex);
    EXPECT_EQ(prog->SplitRed.toDouble(), 7);
    EXPECT_EQ(Random(prog->random).next(), Random(before).next());
    EXPECT_TRUE(matches([](int, int) { return Old; }));
    EXPECT_TRUE(tilesAlike(*prog));
}

}  // namespace kv::test
