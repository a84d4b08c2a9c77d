#include "app/CommandFrame.h"
#include "app/DrawWindow.h"
#include "support/TestProgram.h"

namespace kv::test {
namespace {

class CommandFrame : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
};

// A figure that stops keeps its snapshot, and what it drew is not copied into the other tiles.
TEST_F(CommandFrame, AFigureThatStopsSkipsTheClosingCopy) {
    const QImage before = prog->MasterTile().image();
    for (CloseCopy close : {CloseCopy::FromScratch, CloseCopy::FromMaster}) {
        const int undoIndex = prog->history().UndoIndex;
        runTileCommand({[](FigureContext& context) {
                            context.master.setPixel(3, 3, rgb(255, 0, 0));
                            context.scratch.setPixel(3, 3, rgb(255, 0, 0));
                            context.stop();
                        },
                        Snapshot::Take, close});
        EXPECT_EQ(prog->history().UndoIndex, undoIndex + 1);
        for (int i : {2, 3, 8}) EXPECT_EQ(prog->drawWindow().tiles[i].image(), before) << "tile " << i;
    }
}

}  // namespace
}  // namespace kv::test
