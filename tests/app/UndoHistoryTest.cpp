// The undo history alone: a tile of its own, its messages and its buttons' state recorded.
#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "app/PrivateFolder.h"
#include "app/UndoHistory.h"
#include "platform/files/PictureFile.h"

namespace kv::test {

class UndoHistoryAlone : public ::testing::Test {
protected:
    static QImage solid(QRgb colour) {
        QImage picture(5, 4, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }
    // One pixel stands for the whole tile, because the tests only ever show solid pictures.
    QRgb shown() const { return tile.pixel(0, 0); }
    void edit(QRgb colour) {
        // The snapshot comes before the change, since it has to keep the state that Undo will
        // return to.
        history.SaveUndoSnapshot();
        tile = solid(colour);
    }
    ::testing::AssertionResult at(std::int32_t index, std::int32_t top, bool undoOpen) {
        if (history.UndoIndex != index || history.UndoTop != top)
            return ::testing::AssertionFailure() << "UndoIndex " << history.UndoIndex << " UndoTop " << history.UndoTop;
        // Redo must be open exactly while the index is below the top. Undo is passed in, because
        // it can be closed above index 0 when the state below cannot be read.
        if (canUndo != undoOpen || canRedo != (index < top))
            return ::testing::AssertionFailure() << "Undo " << canUndo << " Redo " << canRedo;
        return ::testing::AssertionSuccess();
    }

    // The alpha byte is FF because pixel() reports an RGB32 pixel as opaque; without it the
    // comparisons would fail.
    static constexpr QRgb white = 0xFFFFFFFF, red = 0xFFFF0000, green = 0xFF00FF00;
    PrivateFolder folder;
    QImage tile = solid(white);
    std::vector<QString> said;
    bool canUndo = false, canRedo = false;
    // Declared last, so the tile, messages and flags its callbacks touch are initialised before it
    // and destroyed after it.
    UndoHistory history{folder,
                        {[this] { return tile; }, [this](const QImage& state) { tile = state; },
                         [this](const QString& text) { said.push_back(text); },
                         [this](bool undo, bool redo) {
                             canUndo = undo;
                             canRedo = redo;
                         }}};
};

TEST_F(UndoHistoryAlone, StepsPastEitherEndChangeNothing) {
    history.UndoStep();
    EXPECT_TRUE(at(0, 0, false));
    EXPECT_EQ(shown(), white);
    edit(red);
    history.RedoStep();
    EXPECT_TRUE(at(1, 1, true));
    EXPECT_EQ(shown(), red);
    history.UndoStep();
    history.UndoStep();
    EXPECT_TRUE(at(0, 1, false));
    EXPECT_EQ(shown(), white);
    history.RedoStep();
    history.RedoStep();
    EXPECT_TRUE(at(1, 1, true));
    EXPECT_EQ(shown(), red);
    EXPECT_TRUE(said.empty());
}

// Clicks as a user makes them (Undo and Redo only while open), from memory and from files, against
// a plain list of the states: the counters, the buttons and the tile agree with it after each one.
TEST_F(UndoHistoryAlone, TheCountersButtonsAndTileAgreeAfterEveryStep) {
    for (qint64 budget : {UndoHistory::kMemoryBudget, qint64(0)}) {
        history.memoryBudget = budget;
        // The second round reuses this history, so the counters go back to 0 to match a list that
        // restarts with just the tile now shown.
        history.UndoIndex = history.UndoTop = 0;
        history.settle();
        std::vector<QRgb> states{shown()};
        std::int32_t index = 0;
        // The fixed seed gives both budgets the same sequence of picks, and makes a failing step
        // number repeatable.
        std::mt19937 pick(7);
        for (int step = 0; step < 300; ++step) {
            switch (pick() % 3) {
                case 0: {
                    const QRgb colour = qRgb(step % 256, int(budget % 256), 0);
                    edit(colour);
                    // An edit after an undo drops the states above it: at index 1 of four states,
                    // two are kept and the new one makes three, so the top becomes 2.
                    states.resize(index + 1);
                    states.push_back(colour);
                    ++index;
                    break;
                }
                case 1:
                    // Here continue moves on to the next step of the loop, past the checks, as a
                    // closed button changes nothing.
                    if (!canUndo) continue;
                    history.UndoStep();
                    --index;
                    break;
                default:
                    if (!canRedo) continue;
                    history.RedoStep();
                    ++index;
            }
            // Waiting only now and then lets the other steps run while files may still be in the
            // making.
            if (step % 10 == 0) history.waitForWriter();
            ASSERT_TRUE(at(index, std::int32_t(states.size()) - 1, index > 0)) << "step " << step;
            ASSERT_EQ(shown(), states[index]) << "step " << step;
        }
    }
    EXPECT_TRUE(said.empty());
}

TEST_F(UndoHistoryAlone, AStateInNeitherMemoryNorFileIsSaidAndUndoStopsAboveIt) {
    history.memoryBudget = 0;
    edit(red);
    edit(green);
    history.waitForWriter();
    EXPECT_EQ(history.memoryUsed(), 0);
    // State 0 is white, saved by the first edit. With no memory budget its file was the only copy
    // left.
    QFile::remove(history.UndoSnapshotFile(0));
    history.UndoStep();
    EXPECT_EQ(shown(), red);
    history.UndoStep();
    // The failed step leaves index 1 and the red tile, but closes Undo although the index is above
    // 0.
    EXPECT_TRUE(at(1, 2, false));
    EXPECT_EQ(shown(), red);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "Error: cannot read " + history.UndoSnapshotFile(0));
    history.RedoStep();
    // Undo opens again at index 2, because red, the state just below, can still be read.
    EXPECT_TRUE(at(2, 2, true));
    EXPECT_EQ(shown(), green);
}

// The smallest tile's files are tiny, yet each takes whole blocks of the disk, and its picture in
// memory an image header and an entry beside its few pixels: the budgets hold no more states than
// those bytes allow.
TEST_F(UndoHistoryAlone, ATinyTileHoldsNoMoreStatesThanTheirRealCostAllows) {
    tile = QImage(3, 3, QImage::Format_RGB32);
    tile.fill(white);
    EXPECT_GE(UndoHistory::diskCost(tile), 4096);
    // Three rows of 12 bytes make 36 bytes of pixels, so the cost must be at least 292.
    EXPECT_GE(UndoHistory::memoryCost(tile), tile.sizeInBytes() + 256);
    history.diskBudget = 5 * UndoHistory::diskCost(tile);
    history.memoryBudget = 3 * UndoHistory::memoryCost(tile);
    for (int i = 0; i < 20; ++i) {
        edit(qRgb(i, 0, 0));
        // The files of this edit must be finished before the disk use is compared with its budget.
        history.waitForWriter();
        ASSERT_LE(history.diskUsed(), history.diskBudget);
        ASSERT_LE(history.memoryUsed(), history.memoryBudget);
    }
    int steps = 0;
    // Counts how far back the history reaches; the loop relies on Undo closing at the oldest state
    // kept.
    for (; canUndo; ++steps) history.UndoStep();
    // The limit is five and not eight: the three states that fit in memory must not extend the
    // reach beyond the disk budget.
    EXPECT_LE(steps, 5);
    EXPECT_GE(steps, 4);
    // States dropped to keep a budget go silently, unlike a file that has gone missing.
    EXPECT_TRUE(said.empty());
}

}  // namespace kv::test
