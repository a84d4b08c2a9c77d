/*
 * Checks how the program makes, locks, remakes and clears away its private snapshot folder, on
 * real files under a temporary XDG_RUNTIME_DIR. The fixture sets that variable before the base
 * fixture's set-up, and the tests then drive undo, save and copy through the toolbar and look at
 * what is on disk. Snapshots are written in the background, so a test that is about to disturb the
 * folder first calls settle(). Left-over folders are planted by hand and met by a second program,
 * which restart() brings up in the same runtime folder.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <sys/stat.h>

#include <limits>

#include "program/MakeProgram.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/PictureFiles.h"
#include "app/PrivateFolder.h"
#include "app/ToolbarKeys.h"
#include "app/UndoHistory.h"
#include "support/TestFiles.h"
#include "support/TestProgram.h"

namespace kv::test {

// The private folder under a runtime folder of the test's own, so that what the tests plant there
// meets no other run.
class PrivateFolderTest : public ProgramTest {
protected:
    // The variable has to be set before ProgramTest::SetUp(), so that the program under test
    // already finds this runtime folder.
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        ProgramTest::SetUp();
    }
    // The base goes first, so that the program is torn down while the variable still names the
    // folder it was using.
    void TearDown() override {
        ProgramTest::TearDown();
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
    }
    // The old program is destroyed before the new one is made. A plain assignment would build the
    // second while the first still held its folder and lock.
    void restart() {
        prog.reset();
        prog = makeProgram(dialogs);
        startUp();
    }
    Toolbar& bar() { return *prog->mainWindow().toolbar; }
    // Does what a drawing step does: the snapshot comes before the change, so that Undo has the
    // earlier picture to go back to, and the master tile is copied to the others afterwards.
    void edit(QRgb color) {
        prog->history().SaveUndoSnapshot();
        QImage solid(prog->MasterTile().image().size(), QImage::Format_RGB32);
        solid.fill(color);
        prog->MasterTile().setPicture(solid);
        PropagateTile(prog->drawWindow(), 0);
    }
    // One pixel is enough, because edit() fills the whole tile with a single colour.
    QRgb shown() { return prog->MasterTile().image().pixel(0, 0); }
    void settle() { prog->history().waitForWriter(); }
    // Undo, Redo, the JPEG save and Copy, all of which need the folder.
    void everythingWorks(const QString& jpegName) {
        // From this picture the tile goes to red and then green. Two undos must give red and then
        // this picture again, and two redos must end at green.
        const QRgb before = shown();
        edit(qRgb(255, 0, 0));
        edit(qRgb(0, 255, 0));
        settle();
        bar().click(ToolbarKey::Undo);
        EXPECT_EQ(shown(), qRgb(255, 0, 0));
        bar().click(ToolbarKey::Undo);
        EXPECT_EQ(shown(), before);
        bar().click(ToolbarKey::Redo);
        bar().click(ToolbarKey::Redo);
        EXPECT_EQ(shown(), qRgb(0, 255, 0));
        dialogs.messages.clear();
        // The answer is queued before the click, because the save asks for its file name while
        // click() is still running.
        dialogs.fileAnswers.push_back(FileChoice{jpegName, 1});
        bar().click(ToolbarKey::Save);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "Created " + jpegName);
        bar().click(ToolbarKey::CopyImage);
        EXPECT_EQ(dialogs.clipboard, prog->MasterTile().image());
        // The list was cleared before the save, so a count still at 1 means that Copy showed no
        // message of its own.
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
    static bool privateAndOurs(const QString& path) {
        struct stat st;
        // lstat() looks at a link itself and not at its target, so a link to a good folder fails
        // S_ISDIR. The mask 07777 takes in the set-id and sticky bits too: a mode of 01700 is
        // refused just as 0755 is.
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
               st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
    }
    // A folder as a run killed earlier leaves it: its lock names a process that is gone. The id of
    // a process that has ended is soon handed to a new one, perhaps another run of the program, whose
    // lock then looks alive; so the lock names the largest id, far above any the kernel hands out
    // (at most 2^22), which no process or thread ever holds.
    void plantLeftOver(const QString& path) {
        ASSERT_TRUE(QDir().mkdir(path));
        const qint64 neverAlive = std::numeric_limits<pid_t>::max();
        // These are the lines QLockFile reads: process id, program name, host name. The host must
        // be this machine's, since a process id can only be checked on the host it belongs to.
        writeBytes(path + "/" + PrivateFolder::lockName(),
                   QByteArray::number(neverAlive) + "\nkelvora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        writeBytes(path + "/undo0.bmp", "an old snapshot");
    }

    // Deleted with its contents when the fixture is destroyed, which comes after TearDown().
    QTemporaryDir runtime;
    QByteArray previousRuntime;
};

TEST_F(PrivateFolderTest, LivesInTheRuntimeFolderPrivateAndLocked) {
    const QString folder = prog->snapshotFolder();
    // absolutePath() of the folder is its parent, so the folder must sit directly in the runtime
    // folder and not deeper.
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
    EXPECT_TRUE(privateAndOurs(folder));
    QLockFile other(folder + "/" + PrivateFolder::lockName());
    // With a stale time of 0 the age of the lock never counts against it, so the refusal below can
    // only come from a holder that is still running.
    other.setStaleLockTime(0);
    EXPECT_FALSE(other.tryLock(0));  // alive: a later run leaves it alone
    prog.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(PrivateFolderTest, RemovedMidRunItIsMadeAgainAndUndoJpegSaveAndCopyWork) {
    startUp();
    edit(qRgb(0, 0, 255));
    // Without this wait a snapshot still being written could race with the removal of the folder.
    settle();
    const QString folder = prog->snapshotFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    everythingWorks(QDir::current().absoluteFilePath("after.jpg"));
    // Nothing took the old path in the meantime, so the folder comes back under the same name,
    // unlike in the next test.
    EXPECT_EQ(prog->snapshotFolder(), folder);
    EXPECT_TRUE(privateAndOurs(folder));
    // The removal took the earlier files with it, so this one must have been written into the
    // remade folder.
    EXPECT_TRUE(QFileInfo::exists(prog->history().UndoSnapshotFile(2)));
}

TEST_F(PrivateFolderTest, WhatIsPlantedInItsPlaceIsNeverFollowedNorUsed) {
    startUp();
    const QString elsewhere = QDir::current().absoluteFilePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    struct Plant {
        const char* what;
        std::function<void(const QString&)> plant;
    };
    // Each plant takes the very path the program was using: a link that leads elsewhere, a plain
    // file, and a real folder whose mode is too open.
    const Plant plants[] = {
        {"a link", [&](const QString& at) { ASSERT_TRUE(QFile::link(elsewhere, at)); }},
        {"a file", [](const QString& at) { writeBytes(at, "not a folder"); }},
        {"an open folder", [](const QString& at) {
             ASSERT_TRUE(QDir().mkdir(at));
             // This gives mode 0705. The folder is a real one and has the right owner, so only its
             // mode can make the program turn it down.
             QFile::setPermissions(at, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther);
         }},
    };
    int n = 0;
    for (const Plant& p : plants) {
        // Asked again in each round, because the round before has moved the program to a new
        // folder.
        const QString folder = prog->snapshotFolder();
        ASSERT_TRUE(QDir(folder).removeRecursively()) << p.what;
        p.plant(folder);
        everythingWorks(QDir::current().absoluteFilePath(QString("out%1.jpg").arg(n++)));
        const QString fresh = prog->snapshotFolder();
        EXPECT_NE(fresh, folder) << p.what;
        EXPECT_TRUE(privateAndOurs(fresh)) << p.what;
        EXPECT_TRUE(QFileInfo::exists(fresh + "/temp.bmp")) << p.what;
        // exists() follows a link to its target, so isSymLink() is asked as well and the link
        // counts even if its target is gone.
        EXPECT_TRUE(QFileInfo(folder).exists() || QFileInfo(folder).isSymLink()) << p.what << ": left as it was";
    }
    // Had the program written through the planted link, its files would have landed here.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(PrivateFolderTest, StartUpRemovesOnlyThisUsersFoldersWhoseLockIsStale) {
    const QString base = runtime.path() + "/";
    plantLeftOver(base + "kelvora-dead");
    plantLeftOver(base + "kelvora-live");
    plantLeftOver(base + "other-dead");
    // Lies outside the runtime folder and looks just as abandoned as kelvora-dead. It can only be
    // reached through the link made next, so it shows whether the clean-up follows links.
    plantLeftOver(QDir::current().absoluteFilePath("target"));
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("target"), base + "kelvora-link"));
    ASSERT_TRUE(QDir().mkdir(base + "kelvora-starting"));  // no lock yet: a run on its way up
    // The planted lock is replaced by a real one held by this test's own process until the test
    // ends. The undo0.bmp beside it stays, and is looked for after the restart.
    QFile::remove(base + "kelvora-live/" + PrivateFolder::lockName());
    QLockFile live(base + "kelvora-live/" + PrivateFolder::lockName());
    ASSERT_TRUE(live.tryLock(0));

    restart();
    settle();

    EXPECT_FALSE(QFileInfo::exists(base + "kelvora-dead"));
    for (const char* kept : {"kelvora-live/undo0.bmp", "other-dead/undo0.bmp", "kelvora-starting"})
        EXPECT_TRUE(QFileInfo::exists(base + kept)) << kept;
    // exists() would answer for the target, so the link itself is checked here and the target's
    // contents on the next line.
    EXPECT_TRUE(QFileInfo(base + "kelvora-link").isSymLink());
    EXPECT_TRUE(QFileInfo::exists("target/undo0.bmp"));
}

}  // namespace kv::test
