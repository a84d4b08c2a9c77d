/*
 * Drives the undo history through the toolbar's Undo and Redo buttons and compares four things:
 * the counters, the state of the buttons, the pixels of the tiles and the snapshot files. An edit
 * first hands the picture on show to the history and then paints, so file n holds state n, and the
 * newest state has no file until an Undo leaves it. Files are written by a separate writer, which
 * tests hold back, wait for or make fail. Shrinking the memory and disk budgets forces states out,
 * to show which ones can still be reached and when the user is told.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "app/UndoHistory.h"
#include "platform/files/PictureFile.h"
#include "support/TestFiles.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

class History : public ProgramTest {
   protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    Toolbar& bar() { return *prog->mainWindow().toolbar; }
    // Goes through the button as a user would, so when Undo is off the call changes nothing.
    // Several tests count on that.
    void undo() { bar().click(ToolbarKey::Undo); }
    void redo() { bar().click(ToolbarKey::Redo); }
    // A tile-changing command: the snapshot first, then the whole tile in one colour.
    void edit(Color c) {
        prog->history().SaveUndoSnapshot();
        paint(c);
    }
    // Changes the tile without a snapshot, so the counters stay where they are and the newest
    // state differs from what the last command left.
    void paint(Color c) {
        QImage solid(prog->MasterTile().image().size(), QImage::Format_RGB32);
        solid.fill(toQRgb(c));
        paintTile(*prog, solid);
    }
    Color shown() { return prog->MasterTile().pixel(0, 0); }
    UndoHistory& history() { return prog->history(); }
    // Needed before a file is checked or removed, because a snapshot may still be waiting to be
    // written when the click returns. It also brings the history up to date with failed writes, so
    // at() can follow directly.
    void settle() { history().waitForWriter(); }
    // One pixel is enough to name a state, since paint() fills the whole tile with one colour.
    Color inFile(int n) {
        settle();
        return fromQRgb(LoadPicture(history().UndoSnapshotFile(n)).pixel(0, 0));
    }
    bool hasFile(int n) {
        settle();
        return QFileInfo::exists(history().UndoSnapshotFile(n));
    }
    // The counters, the buttons (Undo while a state older than the one on show is held, the oldest
    // being `oldest`) and the nine tiles agreeing.
    ::testing::AssertionResult at(int index, int top, int oldest = 0) {
        const bool undoOn = bar().button(ToolbarKey::Undo)->isEnabled(), redoOn = bar().button(ToolbarKey::Redo)->isEnabled();
        if (prog->history().UndoIndex != index || prog->history().UndoTop != top)
            return ::testing::AssertionFailure() << "UndoIndex " << prog->history().UndoIndex << " UndoTop " << prog->history().UndoTop;
        // `oldest` counts only in comparison with the index: at(3, 4, 3) wants Undo off and Redo
        // on, while at(3, 4) wants both on.
        if (undoOn != (index > oldest) || redoOn != (index < top))
            return ::testing::AssertionFailure() << "Undo " << undoOn << " Redo " << redoOn;
        return tilesAlike(*prog);
    }

    static constexpr Color white = 0xFFFFFF, red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255),
                           grey = rgb(90, 90, 90);
    // Below the size of one snapshot file of the default tile (45 kB).
    static constexpr rlim_t belowOneSnapshot = 1000;
};

TEST_F(History, StartsEmptyInAPrivateFolderThatGoesWithTheProgram) {
    EXPECT_TRUE(at(0, 0));
    // Copied now, because the program that knows the path is gone after the reset below.
    const QString folder = prog->snapshotFolder();
    EXPECT_NE(QFileInfo(folder).absolutePath(), QDir::currentPath());
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);  // nothing for group or others
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("kelvora-"));
    EXPECT_TRUE(history().UndoSnapshotFile(12).startsWith(folder + "/"));
    EXPECT_TRUE(history().UndoSnapshotFile(12).endsWith("/undo12.bmp"));
    prog.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(History, OneEditUndoneAndRedone) {
    edit(red);
    EXPECT_TRUE(at(1, 1));
    EXPECT_EQ(inFile(0), white);
    // Red is state 1 and so far exists only on the tile. The Undo below saves it to file 1 before
    // showing state 0.
    EXPECT_FALSE(hasFile(1));

    undo();
    EXPECT_TRUE(at(0, 1));
    EXPECT_EQ(inFile(1), red);
    EXPECT_EQ(shown(), white);

    redo();
    EXPECT_TRUE(at(1, 1));
    EXPECT_EQ(shown(), red);
}

TEST_F(History, AnEditAfterUndosLeavesTheNewerStatesBehind) {
    edit(red);
    edit(green);
    edit(blue);
    undo();
    EXPECT_EQ(inFile(3), blue);
    undo();
    EXPECT_TRUE(at(1, 3));
    EXPECT_EQ(shown(), red);

    // Made at state 1, this saves red as state 1 again and makes grey state 2. The top falls from
    // 3 to 2, so green and blue can't be redone, and the next Undo writes grey to file 2.
    edit(grey);
    EXPECT_TRUE(at(2, 2));
    EXPECT_EQ(inFile(1), red);

    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(inFile(2), grey);
    EXPECT_EQ(shown(), red);
    undo();
    EXPECT_TRUE(at(0, 2));
    EXPECT_EQ(shown(), white);
    redo();
    redo();
    EXPECT_TRUE(at(2, 2));
    EXPECT_EQ(shown(), grey);
}

TEST_F(History, APressThatDrawsNothingStillCountsAsAStep) {
    edit(red);
    // A snapshot with no paint after it: states 1 and 2 are both red, yet the step counts.
    prog->history().SaveUndoSnapshot();
    EXPECT_TRUE(at(2, 2));
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(shown(), red);
}

TEST_F(History, AChangeWithoutSnapshotAtTheNewestStateIsWhatUndoSaves) {
    edit(red);
    // State 1 turns from red to green behind the history's back. Undo saves what the tile shows at
    // that moment, so Redo brings back green.
    paint(green);
    undo();
    EXPECT_EQ(shown(), white);
    redo();
    EXPECT_EQ(shown(), green);
}

TEST_F(History, UndoAfterNewShowsTheOldPixelsAtTheNewSize) {
    edit(red);
    // The size is in twips, 15 to a pixel, so the tile becomes 200 x 10 pixels. Undo brings back
    // the 122-pixel-wide red picture but not the old size, which leaves the columns from 122 on in
    // the back colour.
    newTile(*prog, 3000, 150);
    EXPECT_TRUE(at(2, 2));
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(prog->MasterTile().pixelWidth(), 200);
    EXPECT_EQ(prog->MasterTile().pixelHeight(), 10);
    EXPECT_EQ(prog->MasterTile().pixel(0, 0), red);
    EXPECT_EQ(prog->MasterTile().pixel(150, 5), white);  // beyond the old 122 pixels: the back colour
}

TEST_F(History, AClickNeverWaitsForTheWriter) {
    history().writer().setHeld(true);
    edit(red);
    edit(green);
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(shown(), red);
    undo();
    EXPECT_EQ(shown(), white);
    redo();
    redo();
    EXPECT_TRUE(at(2, 2));
    EXPECT_EQ(shown(), green);
    // Looks at the files directly, because hasFile() would first wait for the writer that is being
    // held.
    for (int n : {0, 1, 2}) EXPECT_FALSE(QFileInfo::exists(history().UndoSnapshotFile(n))) << n;

    history().writer().setHeld(false);
    EXPECT_EQ(inFile(0), white);
    EXPECT_EQ(inFile(1), red);
    EXPECT_EQ(inFile(2), green);
}

TEST_F(History, TheProgramsEndDropsTheWritesNotBegunAndRemovesTheFolder) {
    // With the writer held, the three snapshots are still queued when the program ends. The end
    // must neither wait for them nor let one of them bring the folder back.
    history().writer().setHeld(true);
    for (Color c : {red, green, blue}) edit(c);
    const QString folder = prog->snapshotFolder();
    prog.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(History, SnapshotsThatCannotBeWrittenStillMoveTheHistory) {
    {
        FileWriteLimit limit(belowOneSnapshot);
        edit(red);
        edit(green);
        // Has to happen while the limit is in force, or the writes might run after it is lifted
        // and succeed.
        settle();
        EXPECT_TRUE(at(2, 2));
        EXPECT_FALSE(QFileInfo::exists(history().UndoSnapshotFile(0)));  // a failed write leaves no part of a file
        undo();
        EXPECT_TRUE(at(1, 2));
        EXPECT_EQ(shown(), red);
        undo();
        EXPECT_TRUE(at(0, 2));
        EXPECT_EQ(shown(), white);
        redo();
        redo();
        EXPECT_EQ(shown(), green);
    }
    EXPECT_TRUE(dialogs.messages.empty());  // memory held every state: nothing to say
    // With the limit gone, this edit's snapshot of state 2 reaches the disk, so the earlier
    // failures did not stop later writes.
    edit(blue);
    EXPECT_EQ(inFile(2), green);
}

TEST_F(History, UndoStepsBackWhenTheNewestStateCannotBeWritten) {
    edit(red);
    paint(green);
    QDir().mkdir(history().UndoSnapshotFile(1));  // a folder under the newest state's name: no write, even as root
    undo();
    EXPECT_TRUE(at(0, 1));
    EXPECT_EQ(shown(), white);
    redo();
    EXPECT_TRUE(at(1, 1));
    EXPECT_EQ(shown(), green);
    settle();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(History, AStateLeavesMemoryOnceWrittenAndComesBackFromItsFile) {
    // With no room in memory, a picture is held only until its file is written, so each step below
    // must read its state back from disk.
    history().memoryBudget = 0;
    edit(red);
    edit(green);
    settle();
    EXPECT_EQ(history().memoryUsed(), 0);
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(shown(), red);
    undo();
    EXPECT_EQ(shown(), white);
    redo();
    redo();
    EXPECT_TRUE(at(2, 2));
    EXPECT_EQ(shown(), green);
}

TEST_F(History, FilesRemovedBehindTheProgramsBackLoseOnlyWhatMemoryDoesNotHold) {
    edit(red);
    edit(green);
    undo();
    settle();
    // Harmless here: these states are still in memory under the default budget.
    for (int gone : {0, 1, 2}) QFile::remove(history().UndoSnapshotFile(gone));
    undo();
    EXPECT_TRUE(at(0, 2));
    EXPECT_EQ(shown(), white);
    redo();
    redo();
    EXPECT_EQ(shown(), green);

    // Once the pictures live in their files only, a removed file is a state lost, and every older
    // one with it: Undo stops at the oldest state still whole, and that is said once.
    history().memoryBudget = 0;
    edit(blue);
    edit(grey);
    undo();
    settle();
    // The history has not noticed anything yet: the index is 3 after two more edits and one Undo,
    // and Undo is on. The loss shows only when a click needs file 2.
    ASSERT_TRUE(at(3, 4));
    for (int gone : {0, 1, 2}) QFile::remove(history().UndoSnapshotFile(gone));
    undo();
    EXPECT_TRUE(at(3, 4, 3));
    EXPECT_EQ(shown(), blue);
    undo();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Error: cannot read " + history().UndoSnapshotFile(2));
    EXPECT_EQ(dialogs.messages[0].title, "Kelvora");
    redo();
    EXPECT_TRUE(at(4, 4, 3));
    EXPECT_EQ(shown(), grey);
}

TEST_F(History, ARedoWhoseStateIsGoneMakesTheStateOnShowTheNewest) {
    history().memoryBudget = 0;
    edit(red);
    edit(green);
    undo();
    undo();
    settle();
    QFile::remove(history().UndoSnapshotFile(1));
    redo();
    // File 2 is still there, but state 2 can't be reached past the missing state 1, so the top
    // drops to 0 along with it.
    EXPECT_TRUE(at(0, 0));
    EXPECT_EQ(shown(), white);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Error: cannot read " + history().UndoSnapshotFile(1));
}

TEST_F(History, StatesWithoutAFileGoOldestFirstWhenMemoryIsFullAndThatIsSaidOncePerRun) {
    // Room for exactly two pictures. While no write succeeds, the snapshot of state 2 pushes out
    // state 0 and that of state 3 pushes out state 1, leaving 2 as the oldest.
    history().memoryBudget = 2 * UndoHistory::memoryCost(prog->MasterTile().image());
    auto editSettled = [&](Color c) {
        edit(c);
        settle();
    };
    {
        FileWriteLimit limit(belowOneSnapshot);
        for (Color c : {red, green, blue, grey}) editSettled(c);  // states 0 and 1 can't be kept
        EXPECT_TRUE(at(4, 4, 2));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "Error: cannot write " + history().UndoSnapshotFile(0));
        undo();  // the newest state joins memory and state 2 makes room
        EXPECT_TRUE(at(3, 4, 3));
        EXPECT_EQ(shown(), blue);
        undo();
        EXPECT_TRUE(at(3, 4, 3));
        redo();
        EXPECT_EQ(shown(), grey);
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
    editSettled(red);  // written: the run of failures ends
    {
        FileWriteLimit limit(belowOneSnapshot);
        // Three more snapshots that can't be written overfill memory again. This is a new run of
        // failures, so it adds one message and the total is two.
        for (Color c : {green, blue, grey}) editSettled(c);
    }
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(History, StatesThatLeaveBehindTheEventThreadTurnTheButtonsAtOnce) {
    history().memoryBudget = 0;
    history().writer().setHeld(true);
    edit(red);
    edit(green);
    ASSERT_TRUE(at(2, 2));
    {
        FileWriteLimit limit(belowOneSnapshot);
        history().writer().setHeld(false);
        // Waits on the writer alone, not through settle(), so that the report is left for the
        // event loop to deliver. The limit must last until both queued writes have failed.
        history().writer().waitUntilIdle();
    }
    // No click in between: the writer's report reaches the buttons through the event loop.
    QCoreApplication::processEvents();
    // Both older states failed to reach disk and memory has no room for them, so state 2 is the
    // oldest and Undo is off. The two losses give one message.
    EXPECT_TRUE(at(2, 2, 2));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Error: cannot write " + history().UndoSnapshotFile(0));
}

TEST_F(History, AClickThatFindsItsStateGoneAlwaysSaysSo) {
    history().memoryBudget = 0;
    for (Color c : {red, green, blue}) edit(c);
    undo();
    // The file must be complete before it is removed, or the writer could create it again
    // afterwards.
    settle();
    QFile::remove(history().UndoSnapshotFile(1));
    undo();  // state 1 is gone: Undo stops at state 2
    EXPECT_TRUE(at(2, 3, 2));
    redo();
    settle();
    QFile::remove(history().UndoSnapshotFile(2));
    undo();  // another failure, no success in between: said again all the same
    EXPECT_TRUE(at(3, 3, 3));
    EXPECT_EQ(shown(), blue);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].prompt, "Error: cannot read " + history().UndoSnapshotFile(2));
}

TEST_F(History, TheFilesStayWithinTheDiskBudgetOldestStatesFirst) {
    const QImage tile = prog->MasterTile().image();
    // A 24-bit BMP has 54 bytes of headers and rows padded to four bytes. For the 122 x 122 tile a
    // row is 366 bytes padded to 368, so the file is 54 + 368 * 122 = 44950 bytes, which takes 11
    // blocks or 45056 bytes on disk.
    const qint64 oneFile = 54 + qint64((tile.width() * 3 + 3) / 4 * 4) * tile.height();
    // A file takes whole blocks of the disk.
    const qint64 oneFileOnDisk = (oneFile + 4095) / 4096 * 4096;
    EXPECT_EQ(UndoHistory::diskCost(tile), oneFileOnDisk);
    history().diskBudget = 3 * oneFileOnDisk;
    for (Color c : {red, green, blue, grey}) edit(c);
    settle();
    EXPECT_TRUE(at(4, 4, 1));
    EXPECT_LE(history().diskUsed(), 3 * oneFileOnDisk);
    EXPECT_FALSE(QFileInfo::exists(history().UndoSnapshotFile(0)));
    for (int n : {1, 2, 3}) EXPECT_EQ(QFileInfo(history().UndoSnapshotFile(n)).size(), oneFile) << n;
    // The index goes 4, 3, 2. The first Undo adds file 4 and so costs state 1, which makes 2 the
    // oldest, and the third click finds the button off.
    for (int i = 0; i < 3; ++i) undo();  // the newest state's file takes the place of state 1's
    EXPECT_TRUE(at(2, 4, 2));
    EXPECT_EQ(shown(), green);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(History, AtTheCountersLimitTheNextSnapshotReusesTheNumber) {
    // Set by hand to reach the limit. Counting on from here would overflow, so the edit keeps both
    // counters and saves the white tile under INT_MAX itself.
    prog->history().UndoIndex = prog->history().UndoTop = INT_MAX;
    edit(red);
    EXPECT_EQ(prog->history().UndoIndex, INT_MAX);
    EXPECT_EQ(prog->history().UndoTop, INT_MAX);
    EXPECT_EQ(inFile(INT_MAX), white);
}

TEST_F(History, PurgeDeletesSnapshotsZeroToAThousandOnly) {
    // Saved without the history, to put files on both sides of the limit: 1000 is the last number
    // purged and 1001 the first one kept.
    for (int n : {0, 500, 1000, 1001}) SavePicture(prog->MasterTile().image(), history().UndoSnapshotFile(n));
    // Names that only look like a snapshot's.
    const QString folder = prog->snapshotFolder() + "/";
    // Read as numbers, "01" and "+5" would fall within the purged range, so the purge has to match
    // the exact spelling of a snapshot's name.
    for (const char* name : {"undo01.bmp", "undo+5.bmp", "undo-1.bmp"}) writeBytes(folder + name, "x");
    history().PurgeUndoFiles();
    for (int n : {0, 500, 1000}) EXPECT_FALSE(QFileInfo::exists(history().UndoSnapshotFile(n))) << n;
    EXPECT_TRUE(QFileInfo::exists(history().UndoSnapshotFile(1001)));
    for (const char* name : {"undo01.bmp", "undo+5.bmp", "undo-1.bmp"}) EXPECT_TRUE(QFileInfo::exists(folder + name)) << name;
}

}  // namespace kv::test
