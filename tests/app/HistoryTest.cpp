#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "app/UndoHistory.h"
#include "platform/Files.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

namespace {

// A regular file where the snapshot folder stood, so every write into it fails (even for root);
// the folder comes back with its files when the blocker goes.
class BlockedFolder {
   public:
    explicit BlockedFolder(QString path) : path_(std::move(path)) {
        QDir().rename(path_, path_ + ".away");
        QFile file(path_);
        file.open(QIODevice::WriteOnly);
    }
    ~BlockedFolder() {
        QFile::remove(path_);
        QDir().rename(path_ + ".away", path_);
    }

   private:
    QString path_;
};

}  // namespace

class History : public ProgramTest {
   protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
    }
    Toolbar& bar() { return *prog->mainWindow().toolbar; }
    void undo() { bar().click(ToolbarKey::Undo); }
    void redo() { bar().click(ToolbarKey::Redo); }
    // A tile-changing command: the snapshot first, then the whole tile in one colour.
    void edit(Color c) {
        SaveUndoSnapshot();
        paint(c);
    }
    void paint(Color c) {
        QImage solid(prog->MasterTile().image().size(), QImage::Format_RGB32);
        solid.fill(toQRgb(c));
        paintTile(*prog, solid);
    }
    Color shown() { return prog->MasterTile().pixel(0, 0); }
    Color inFile(int n) { return fromQRgb(LoadPicture(UndoSnapshotFile(n)).pixel(0, 0)); }
    // The counters, the buttons' invariant and the nine tiles agreeing.
    ::testing::AssertionResult at(int index, int top) {
        const bool undoOn = bar().button("f")->isEnabled(), redoOn = bar().button("g")->isEnabled();
        if (prog->UndoIndex != index || prog->UndoTop != top)
            return ::testing::AssertionFailure() << "UndoIndex " << prog->UndoIndex << " UndoTop " << prog->UndoTop;
        if (undoOn != (index > 0) || redoOn != (index < top))
            return ::testing::AssertionFailure() << "Undo " << undoOn << " Redo " << redoOn;
        return tilesAlike(*prog);
    }

    static constexpr Color white = 0xFFFFFF, red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255),
                           grey = rgb(90, 90, 90);
};

TEST_F(History, StartsEmptyInAPrivateFolderThatGoesWithTheProgram) {
    EXPECT_TRUE(at(0, 0));
    const QString folder = prog->snapshotFolder();
    EXPECT_NE(QFileInfo(folder).absolutePath(), QDir::currentPath());
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);  // nothing for group or others
    EXPECT_TRUE(UndoSnapshotFile(12).startsWith(folder + "/"));
    EXPECT_TRUE(UndoSnapshotFile(12).endsWith("/undo12.bmp"));
    prog.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(History, OneEditUndoneAndRedone) {
    edit(red);
    EXPECT_TRUE(at(1, 1));
    EXPECT_EQ(inFile(0), white);
    EXPECT_FALSE(QFileInfo::exists(UndoSnapshotFile(1)));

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
    SaveUndoSnapshot();
    EXPECT_TRUE(at(2, 2));
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(shown(), red);
}

TEST_F(History, AChangeWithoutSnapshotAtTheNewestStateIsWhatUndoSaves) {
    edit(red);
    paint(green);
    undo();
    EXPECT_EQ(shown(), white);
    redo();
    EXPECT_EQ(shown(), green);
}

TEST_F(History, UndoAfterNewShowsTheOldPixelsAtTheNewSize) {
    edit(red);
    newTile(*prog, 3000, 150);
    EXPECT_TRUE(at(2, 2));
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(prog->MasterTile().pixelWidth(), 200);
    EXPECT_EQ(prog->MasterTile().pixelHeight(), 10);
    EXPECT_EQ(prog->MasterTile().pixel(0, 0), red);
    EXPECT_EQ(prog->MasterTile().pixel(150, 5), white);  // beyond the old 122 pixels: the back colour
}

TEST_F(History, ASnapshotThatCannotBeWrittenLeavesTheHistoryAsItWas) {
    edit(red);
    {
        BlockedFolder blocked(prog->snapshotFolder());
        edit(green);
        EXPECT_TRUE(at(1, 1));
        EXPECT_EQ(shown(), green);  // the command itself still ran
        undo();
        EXPECT_TRUE(at(1, 1));
        EXPECT_EQ(shown(), green);
    }
    undo();
    EXPECT_TRUE(at(0, 1));
    EXPECT_EQ(shown(), white);
}

TEST_F(History, UndoDoesNotStepBackWhenTheNewestStateCannotBeWritten) {
    edit(red);
    paint(green);
    QDir().mkdir(UndoSnapshotFile(1));  // a folder under the newest state's name
    undo();
    EXPECT_TRUE(at(1, 1));
    EXPECT_EQ(shown(), green);
}

TEST_F(History, ASnapshotDeletedBehindTheProgramsBackChangesNothing) {
    edit(red);
    edit(green);
    undo();
    ASSERT_TRUE(at(1, 2));
    for (int gone : {0, 2}) QFile::remove(UndoSnapshotFile(gone));
    undo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(shown(), red);
    redo();
    EXPECT_TRUE(at(1, 2));
    EXPECT_EQ(shown(), red);
}

TEST_F(History, AtTheCountersLimitTheNextSnapshotReusesTheNumber) {
    prog->UndoIndex = prog->UndoTop = INT_MAX;
    edit(red);
    EXPECT_EQ(prog->UndoIndex, INT_MAX);
    EXPECT_EQ(prog->UndoTop, INT_MAX);
    EXPECT_EQ(inFile(INT_MAX), white);
}

TEST_F(History, PurgeDeletesSnapshotsZeroToAThousandOnly) {
    for (int n : {0, 500, 1000, 1001}) SavePicture(prog->MasterTile().image(), UndoSnapshotFile(n));
    PurgeUndoFiles();
    for (int n : {0, 500, 1000}) EXPECT_FALSE(QFileInfo::exists(UndoSnapshotFile(n))) << n;
    EXPECT_TRUE(QFileInfo::exists(UndoSnapshotFile(1001)));
}

}  // namespace kv::test
