/*
 * Drives the "Save pattern" and "Open pattern" windows as a user would and compares three things:
 * the bytes on disk, the recorded messages and the editor's 144 cells. Tests write a file directly
 * with plant(), or produce one with save(), then read it back through open(). Questions are
 * answered from dialogs.msgBoxAnswers, so a Yes has to be queued before the click that asks.
 * setCells() changes the cell texts and not the coloured boxes, which lets a test see whether
 * opening a file repainted them. The kill test runs its save in a forked child, so that the
 * process running the tests survives.
 */
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QTest>

#include <cstddef>

#include "PatternFixture.h"
#include "app/MainWindow.h"
#include "app/ToolboxButtons.h"
#include "patterneditor/OpenPatternWindow.h"
#include "patterneditor/SavePatternWindow.h"
#include "platform/files/TextFile.h"
#include "support/TestFiles.h"

namespace kv::test {

namespace {

// Builds the expected file contents independently of the saving code. Each cell takes its Latin-1
// bytes plus four: two quotes, CR and LF. A quote inside a text is not escaped, so this suits
// patterns without one.
QByteArray linesOf(const PatternTexts& cells) {
    QByteArray bytes;
    for (const QString& text : cells) bytes += '"' + text.toLatin1() + "\"\r\n";
    return bytes;
}

#if defined(__x86_64__)
// From here on the process ends at its first rename, as a kill at that moment would end it.
bool endAtTheFirstRename() {
    // Jump operands count the instructions to skip. A match on the architecture skips the first
    // ALLOW; on another architecture the call numbers would mean different calls, so it is let
    // through. The three rename checks skip 3, 2 and 1 instructions, which all land on the final
    // KILL_PROCESS. Inserting or removing a line means recounting them.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // Death by the filter counts as a signal that dumps core, so a zero limit keeps a core file
    // from being left behind.
    const rlimit noCore{0, 0};
    // The order matters: without privileges the kernel accepts a filter only after
    // no-new-privileges is set. If a step fails the later ones are not tried, and the caller gets
    // false and must not go on to save.
    return setrlimit(RLIMIT_CORE, &noCore) == 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#endif

// The cells that differ, by number, rather than two lists of 144 texts.
::testing::AssertionResult samePattern(const PatternTexts& got, const PatternTexts& expected) {
    int differing = 0, first = -1;
    // The counter is increased only for cells that differ, so its old value is 0 exactly once and
    // first keeps the lowest differing index.
    for (int k = 0; k < PatternSize; ++k)
        if (got[k] != expected[k] && differing++ == 0) first = k;
    // Must return before the message is built, since first is still -1 when nothing differs.
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " cells differ, the first " << first << ": \""
                                         << got[first].left(20).toStdString() << "\" for \""
                                         << expected[first].left(20).toStdString() << "\"";
}

// Every file under the folder, its subfolders' included, by its path inside it, one a line.
std::string filesUnder(const QString& folder) {
    QStringList found;
    // Hidden files are included so that a leftover with a leading dot can't escape the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) found += QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the result is compared as one string.
    found.sort();
    return found.join('\n').toStdString();
}

}  // namespace

// Adds to the editor fixture the steps a user takes in the two file windows, and the checks the
// tests share.
class PatternFilesTest : public PatternEditorTest {
protected:
    // The tests need the slot itself as well as its window: loaded() tells whether the window is
    // open and unload() discards it.
    FormSlot<SavePatternWindow>& saveSlot() {
        return static_cast<FormSlot<SavePatternWindow>&>(*prog->savePatternWindow);
    }
    FormSlot<OpenPatternWindow>& openSlot() {
        return static_cast<FormSlot<OpenPatternWindow>&>(*prog->openPatternWindow);
    }
    SavePatternWindow& saveWindow() { return saveSlot()(); }
    OpenPatternWindow& openWindow() { return openSlot()(); }

    // Types the name into "Save pattern" and presses Ok.
    void save(const QString& name) {
        // If the window is still open after a refused save, this makes no second one. Saving over
        // an existing file also needs a queued MsgYes, otherwise the answer is No and nothing is
        // written.
        click(SavePattern);
        saveWindow().nameBox->setText(name);
        saveWindow().okButton->click();
    }
    // Selects the file in "Open pattern" and presses Ok.
    void open(const QString& name) {
        click(OpenPattern);
        const auto found = openWindow().fileList->findItems(name, Qt::MatchExactly);
        // A failed ASSERT leaves this helper but not the test calling it. Ok is then not pressed,
        // and the test's later checks run against unchanged cells.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        openWindow().fileList->setCurrentItem(found.front());
        openWindow().okButton->click();
    }
    void plant(const QString& name, const QByteArray& bytes) {
        // The folder may not exist yet, as no save has to come before this. The bytes bypass the
        // saving code, so a test can plant contents that a save would not produce.
        ASSERT_TRUE(makePatternFolder());
        writeBytes(patternPath(name), bytes);
    }
    // The names the list shows, one a line.
    std::string listed() {
        QStringList shown;
        // Reads the list as it was filled when the window opened, so a test clicks OpenPattern
        // first.
        for (int i = 0; i < openWindow().fileList->listCount(); ++i) shown += openWindow().fileList->item(i)->text();
        return shown.join('\n').toStdString();
    }
    bool saveWindowOpen() { return saveSlot().loaded(); }
    bool openWindowOpen() { return openSlot().loaded(); }
    void expectMessage(const QString& prompt) {
        // back() on an empty list is undefined, hence ASSERT here and EXPECT below. Only the
        // latest message is looked at; a test that cares about earlier ones checks the count
        // itself.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages.back().prompt, prompt);
        EXPECT_EQ(dialogs.messages.back().style, MsgOkOnly);
        EXPECT_EQ(dialogs.messages.back().title, "Kelvora");
    }
};

TEST_F(PatternFilesTest, TheFolderIsTheUsersDataFolder) {
    // The closing slash is part of the contract: patternPath() appends the file name directly.
    EXPECT_EQ(PatternFolder(), dataHome.path() + "/Kelvora/patterns/");
}

TEST_F(PatternFilesTest, SavingTheStartPatternWritesOneQuotedTALine) {
    save("plain");
    EXPECT_FALSE(saveWindowOpen());
    const QByteArray bytes = readAll(patternPath("plain"));
    // 144 cells of 5 bytes each: a quote, T, a quote, CR and LF.
    EXPECT_EQ(bytes.size(), 720);
    EXPECT_EQ(bytes, QByteArray("\"T\"\r\n").repeated(144));
    EXPECT_TRUE(dialogs.messages.empty());

    // The button is released over the same cell twice with different swatches, and the file is
    // expected to hold the later colour: rgb(255, 0, 0), written as the decimal number 255.
    cellMouseUp(0, LeftButton);
    prog->toolColors().firstSwatch.setBackColor(rgb(255, 0, 0));
    cellMouseUp(0, LeftButton);
    save("red.pat");
    EXPECT_TRUE(readAll(patternPath("red.pat")).startsWith("\"255\"\r\n\"T\"\r\n"));
}

TEST_F(PatternFilesTest, SaveThenOpenGivesTheSameCellsByteForByte) {
    PatternTexts pattern = numberedPattern();
    pattern[0] = "T";
    pattern[1] = "";
    pattern[2] = QString::fromLatin1("caf\xE9 \xFF\x01");  // foreign bytes from a file made elsewhere
    pattern[3] = " 12 ";
    // The pattern mixes a transparent cell, an empty one, bytes above 127 and a number with blanks
    // around it. The quotes in the file are what keep the empty text and the outer blanks.
    setCells(pattern);
    save("round");
    EXPECT_EQ(readAll(patternPath("round")), linesOf(pattern));
    // Overwrites the cells so that the comparison below can succeed only if the file was really
    // read.
    setCells(allCells("T"));
    open("round");
    EXPECT_FALSE(openWindowOpen());
    EXPECT_EQ(cells(), pattern);
    // setCells() left the boxes alone, so these colours come from the opening. " 12 " gives colour
    // 12 although its text keeps the blanks.
    EXPECT_EQ(box(4), 1004);
    EXPECT_EQ(box(0), TransparentCellColor);
    EXPECT_EQ(box(3), 12);
}

TEST_F(PatternFilesTest, WhatOpenGivesSavesAndOpensAgainUnchanged) {
    struct FileCase {
        const char* name;
        QByteArray bytes;
        qsizetype savedSize;
    };
    // A quoted line costs four bytes beyond its text: 1000 digits make 1004. A text holding a
    // quote is saved bare, so 1"2 takes 3 + 2 = 5 bytes, while the text with a line end inside has
    // 4 characters and is quoted, 8 in all. The "T" entry that follows fills the other 143 cells
    // at 5 bytes each.
    const FileCase cases[] = {
        // One entry fills all 144 cells, and the saved file holds it 144 times.
        {"one long entry", '"' + QByteArray(1000, '7') + "\"\r\n", 144 * 1004},
        // Entries cut at their cap, each saved at the longest a line can be.
        {"entries past their cap", ('"' + QByteArray(5000, '7') + "\"\r\n").repeated(100), 144 * (4096 + 4)},
        // Text that is no colour stays so: neither its quote nor its line end is lost.
        {"a quote in a bare entry", "1\"2\r\n\"T\"\r\n", 5 + 143 * 5},
        {"a line end in a quoted entry", "\"1\r\n2\"\r\n\"T\"\r\n", 8 + 143 * 5},
        {"a bare entry cut at a blank", "1\"" + QByteArray(QuotedValueLimit - 3, '7') + " 8\r\n\"T\"\r\n",
         QuotedValueLimit - 1 + 2 + 143 * 5},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        plant(c.name, c.bytes);
        open(c.name);
        const PatternTexts opened = cells();
        // The planted file has the same name, so the save asks before replacing it.
        dialogs.msgBoxAnswers.push_back(MsgYes);
        save(c.name);
        EXPECT_EQ(QFileInfo(patternPath(c.name)).size(), c.savedSize);
        // No case opens to all zeros, so a second opening that did nothing would show up as a
        // difference.
        setCells(allCells("0"));
        open(c.name);
        EXPECT_TRUE(samePattern(cells(), opened));
    }
    // The cells still hold the last case: the blank ended the bare entry, so " 8" is not part of
    // it.
    EXPECT_EQ(cell(0).toStdString(), "1\"" + std::string(QuotedValueLimit - 3, '7'));
}

TEST_F(PatternFilesTest, OverwritingAsksFirst) {
    plant("kept", "\"T\"\r\n");
    save("kept");  // the scripted answer is No
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "This file already exists. Do you want to save anyway?");
    EXPECT_EQ(dialogs.messages[0].style, MsgYesNo);
    EXPECT_EQ(dialogs.messages[0].title, "File Error");
    EXPECT_EQ(readAll(patternPath("kept")), "\"T\"\r\n");
    EXPECT_TRUE(saveWindowOpen());
    EXPECT_EQ(saveWindow().nameBox->text(), "kept");

    // The refused window is still open with its name in place, so pressing Ok again is enough to
    // repeat the question.
    dialogs.msgBoxAnswers.push_back(MsgYes);
    saveWindow().okButton->click();
    EXPECT_EQ(readAll(patternPath("kept")).size(), 720);
    EXPECT_FALSE(saveWindowOpen());

    // Asked even when the file exists but cannot be read.
    plant("locked", "\"T\"\r\n");
    // Takes away every permission. The question must therefore depend on the file's existence and
    // not on reading it.
    QFile::setPermissions(patternPath("locked"), QFileDevice::Permissions());
    save("locked");
    EXPECT_EQ(dialogs.messages.back().prompt, "This file already exists. Do you want to save anyway?");
}

TEST_F(PatternFilesTest, RefusedNamesWriteNothingAndKeepTheWindowOpen) {
    ASSERT_TRUE(makePatternFolder());
    ASSERT_TRUE(QDir().mkdir(patternPath("folder")));
    const QString outside = workDir.filePath("outside");
    writeBytes(outside, "mine");
    ASSERT_TRUE(QFile::link(outside, patternPath("link")));
    // The target does not exist, so writing through this link would create it; the check on "gone"
    // below would show that.
    ASSERT_TRUE(QFile::link(workDir.filePath("gone"), patternPath("dangling")));
    // The two long names are one byte over the limit of 255: 256 plain letters, and 128 letters
    // that take two bytes each in UTF-8. The limit thus counts encoded bytes, not characters.
    const QString names[] = {
        "",
        ".",
        "..",
        "a/b",
        "../escape",
        "a\\b",
        QString("a") + QChar(1),
        "a\tb",
        QString("a") + QChar(0x7F),
        QString(256, 'n'),
        QString(128, QChar(0xE9)),
        "folder",
        "link",
        "dangling",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        dialogs.messages.clear();
        save(name);
        expectMessage("Error: cannot write " + name);
        EXPECT_EQ(dialogs.messages.size(), 1u);  // no overwrite question
        EXPECT_TRUE(saveWindowOpen());
        // Each name starts with a newly loaded window, so nothing carries over from the refusal
        // before it.
        saveSlot().unload();
    }
    EXPECT_EQ(readAll(outside), "mine");
    EXPECT_FALSE(QFileInfo::exists(dataHome.path() + "/Kelvora/escape"));
    EXPECT_FALSE(QFileInfo::exists(workDir.filePath("gone")));
    // The longest plain name is taken.
    save(QString(255, 'n'));
    EXPECT_EQ(readAll(patternPath(QString(255, 'n'))).size(), 720);
}

TEST_F(PatternFilesTest, AFailedWriteLeavesTheFormerFileWhole) {
    plant("kept", "\"255\"\r\n");
    dialogs.msgBoxAnswers.push_back(MsgYes);
    {
        // A full pattern needs 720 bytes, so the write fails partway. The inner block ends the
        // limit's life before the checks run.
        FileSizeLimit limit(100);
        save("kept");
    }
    expectMessage("Error: cannot write kept");
    EXPECT_TRUE(saveWindowOpen());
    EXPECT_EQ(readAll(patternPath("kept")), "\"255\"\r\n");
    // One file means that the failed save left no partial file beside the pattern. Subfolders are
    // not counted here.
    EXPECT_EQ(QDir(PatternFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(PatternFilesTest, AReadOnlyFolderLeavesTheFormerFileWhole) {
    // Permission bits do not stop root, so the save would succeed and the test would fail for no
    // good reason.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    plant("kept", "\"255\"\r\n");
    // The execute right stays because without it the file inside could not be reached for the read
    // below.
    QFile::setPermissions(PatternFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    dialogs.msgBoxAnswers.push_back(MsgYes);
    save("kept");
    expectMessage("Error: cannot write kept");
    EXPECT_EQ(readAll(patternPath("kept")), "\"255\"\r\n");
    // Gives the write right back so that the temporary folder can be emptied and removed. A failed
    // check above doesn't skip this, since the ASSERT in expectMessage() returns from that helper
    // only.
    QFile::setPermissions(PatternFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(PatternFilesTest, OpenReadsWhatAFileHolds) {
    const QByteArray longEntry(5000, '7');
    struct FileCase {
        const char* name;
        QByteArray bytes;
        std::function<QString(int k)> cell;
    };
    // When entries run out, the last one fills the remaining cells: "1", "2", "3" gives 1, 2, 3, 3
    // and so on. Blank lines make no cell, blanks around a bare entry are dropped, and a comma
    // separates bare entries, so "6,7" fills cells 2 and 3. An entry after the 144th is ignored.
    const FileCase cases[] = {
        {"one line", "\"T\"\r\n", [](int) { return QString("T"); }},
        {"short", "\"1\"\r\n\"2\"\r\n\"3\"\r\n", [](int k) { return QString::number(k < 3 ? k + 1 : 3); }},
        {"LF only", "\"5\"\n\"T\"\n", [](int k) { return QString(k == 0 ? "5" : "T"); }},
        {"unquoted", "5\r\n  T  \r\n6,7\r\n",
         [](int k) {
             return QString(k == 0 ? "5" : k == 1 ? "T" : k == 2 ? "6" : "7");
         }},
        {"blank lines", "\r\n  \r\n\"5\"\r\n\t\r\n\r\n\"T\"\r\n", [](int k) { return QString(k == 0 ? "5" : "T"); }},
        {"long entry", '"' + longEntry + "\"\r\n\"T\"\r\n",
         [](int k) { return k == 0 ? QString(4096, '7') : QString("T"); }},
        {"more than 144", linesOf(numberedPattern()) + "\"9\"\r\n", [](int k) { return QString::number(1000 + k); }},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        plant(c.name, c.bytes);
        // No case expects "0" in any cell, so a cell that the opening missed is noticed.
        setCells(allCells("0"));
        open(c.name);
        for (int k = 0; k < PatternSize; ++k) ASSERT_EQ(cell(k), c.cell(k)) << k;
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // Bytes past the first 590,400, what 144 entries at their cap take, count as the end.
    const QByteArray first("\"5\"\r\n"), last("\"6\"\r\n");
    // 5 + 590,390 + 5 bytes come to exactly 590,400, so the "6" is still read, and being the last
    // entry it fills cell 143.
    plant("just fits", first + QByteArray(590400 - first.size() - last.size(), ' ') + last);
    open("just fits");
    EXPECT_EQ(cell(143).toStdString(), "6");
    // Five more blanks push the "6" to start right at the limit. It goes unread, and "5" fills the
    // whole pattern.
    plant("oversized", first + QByteArray(590400 - first.size(), ' ') + last);
    open("oversized");
    EXPECT_EQ(cell(143), "5");
}

TEST_F(PatternFilesTest, AFileWithNoEntryChangesNothing) {
    setCells(numberedPattern());
    // Marks a box with a colour its text would not give, so that any repainting by the failed
    // opening would be seen.
    controls().cells[0].setBackColor(0x00FF00);
    for (const char* name : {"empty", "blank"}) {
        SCOPED_TRACE(name);
        plant(name, name == std::string("empty") ? "" : "  \r\n\r\n");
        dialogs.messages.clear();
        open(name);
        expectMessage(QString("Error: cannot open ") + name);
        // Unlike a refused save, a failed opening still closes its window.
        EXPECT_FALSE(openWindowOpen());
        EXPECT_EQ(cells(), numberedPattern());
        EXPECT_EQ(box(0), 0x00FF00);
    }
    // Ok with nothing selected leaves everything as it is, even with an entry current, as focus
    // alone makes one.
    dialogs.messages.clear();
    click(OpenPattern);
    // NoUpdate makes the row current without selecting it, which is the state Ok has to ignore.
    openWindow().fileList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    openWindow().okButton->click();
    EXPECT_FALSE(openWindowOpen());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(cells(), numberedPattern());
}

TEST_F(PatternFilesTest, TheListShowsRegularFilesOnly) {
    plant("b", "\"T\"\r\n");
    plant("a", "\"T\"\r\n");
    plant(".dot", "\"T\"\r\n");  // a plain name the save takes
    ASSERT_TRUE(QDir().mkdir(patternPath("sub")));
    ASSERT_TRUE(QFile::link(patternPath("a"), patternPath("alias")));
    click(OpenPattern);
    // The names come sorted although b was planted first. The link is left out even though it
    // points to a regular file in the same folder.
    EXPECT_EQ(listed(), ".dot\na\nb");
}

TEST_F(PatternFilesTest, ASaveKilledBeforeItsRenameLeavesNothingTheListShows) {
#if defined(__x86_64__)
    plant("keep", "\"T\"\r\n");
    plant("keep.Ab12Cd", "\"T\"\r\n");  // a pattern whose name has the shape of a temporary file's
    // Differs from the "T" already in the file, so a save that got through would change the bytes
    // checked below.
    setCells(allCells("255"));
    // Queued before the fork so that the child's copy of the program has the answer.
    dialogs.msgBoxAnswers.push_back(MsgYes);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (endAtTheFirstRename()) save("keep");
        // Reached if the filter could not be set up or the save made no rename; the parent's check
        // for a signal then fails. _exit skips destructors and exit handlers, so the child can't
        // remove the temporary folders the parent still uses.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save never reached its rename";
    EXPECT_EQ(readAll(patternPath("keep")), "\"T\"\r\n");

    click(OpenPattern);
    EXPECT_EQ(listed(), "keep\nkeep.Ab12Cd");
    // Checked after the window opened, because opening it is what clears away the remains of a
    // dead save. The file that merely looks like a temporary one must survive that.
    EXPECT_EQ(filesUnder(PatternFolder()), "keep\nkeep.Ab12Cd");
#else
    GTEST_SKIP() << "the rename is caught by a filter written for x86-64";
#endif
}

TEST_F(PatternFilesTest, TheListLeavesASaveStillUnderWay) {
    ASSERT_TRUE(makePatternFolder());
    ASSERT_TRUE(QDir().mkdir(patternSavingFolder()));
    const QString writing = patternSavingFolder() + "/writing";
    writeBytes(writing, "\"T\"\r\n");
    const int fd = ::open(QFile::encodeName(writing).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to the open file description, so an attempt through a separate open
    // conflicts with this one even inside the same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as the save of another run holds it
    click(OpenPattern);
    EXPECT_EQ(listed(), "");
    EXPECT_TRUE(QFileInfo::exists(writing));
    // The window has to be closed so that the next click opens it afresh and looks at the folder
    // again.
    openWindow().cancelButton->click();
    ::close(fd);
    // Closing the only descriptor released the lock, so the file now counts as abandoned and this
    // opening removes it.
    click(OpenPattern);
    EXPECT_FALSE(QFileInfo::exists(writing));

    // The folder is the saves' own: a link in its place is never followed.
    ASSERT_TRUE(QDir(patternSavingFolder()).removeRecursively());
    const QString elsewhere = workDir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    writeBytes(elsewhere + "/mine", "kept");
    ASSERT_TRUE(QFile::link(elsewhere, patternSavingFolder()));
    openWindow().cancelButton->click();
    click(OpenPattern);
    EXPECT_EQ(readAll(elsewhere + "/mine"), "kept");
    dialogs.messages.clear();
    // The save must refuse too, or its temporary file would be written through the link into the
    // other folder.
    save("p");
    expectMessage("Error: cannot write p");
    EXPECT_EQ(filesUnder(elsewhere), "mine");
}

TEST_F(PatternFilesTest, AFolderThatCannotBeMadeListsNothing) {
    writeBytes(workDir.filePath("file"), "x");
    // Has to come before the variable changes below, because the pattern folder is derived from
    // it.
    plant("p", "\"T\"\r\n");
    writeBytes(workDir.filePath("p"), "\"T\"\r\n");  // a file in the current directory
    // Points the data home at a plain file, under which no folder can be made. The fixture's
    // TearDown restores the variable.
    qputenv("XDG_DATA_HOME", workDir.filePath("file").toLocal8Bit());
    click(OpenPattern);
    EXPECT_EQ(openWindow().fileList->listCount(), 0);
    EXPECT_TRUE(openWindow().fileList->path().isEmpty());
    // With a Yes waiting, a declined overwrite can't be the reason that nothing is written.
    dialogs.msgBoxAnswers.push_back(MsgYes);
    save("p");
    expectMessage("Error: cannot write p");
}

TEST_F(PatternFilesTest, APreviewShowsInTheWindowOnlyUntilOk) {
    PatternTexts previewed = allCells("T");
    previewed[0] = "255";
    previewed[1] = "bad";
    plant("a", linesOf(previewed));
    plant("b", "");
    setCells(numberedPattern());
    click(OpenPattern);
    OpenPatternWindow& w = openWindow();
    // A marker colour: "bad" is no colour, so the preview must leave this cell green while its
    // neighbours are repainted.
    w.previewCells[1].setBackColor(0x00FF00);
    // Keys move the selection, and each move previews.
    w.fileList->setFocus();
    QTest::keyClick(w.fileList, Qt::Key_Down);
    ASSERT_EQ(w.fileList->fileName(), "a");
    EXPECT_EQ(w.previewCells[0].backColor(), 255);
    EXPECT_EQ(w.previewCells[1].backColor(), 0x00FF00);
    EXPECT_EQ(w.previewCells[2].backColor(), TransparentCellColor);
    EXPECT_EQ(cells(), numberedPattern());
    EXPECT_EQ(box(0), TransparentCellColor);  // the editor still shows its own pattern
    // A file that can't be read leaves the preview as it was.
    QTest::keyClick(w.fileList, Qt::Key_Down);
    ASSERT_EQ(w.fileList->fileName(), "b");
    EXPECT_EQ(w.previewCells[0].backColor(), 255);
    // Cancel changes nothing.
    w.cancelButton->click();
    EXPECT_FALSE(openWindowOpen());
    EXPECT_EQ(cells(), numberedPattern());

    // With "Show preview" unchecked a selection shows nothing.
    click(OpenPattern);
    // Unchecked before any row is selected, since selecting is what triggers the preview. The
    // expected colour is that of a newly made PictureBox.
    openWindow().previewBox->setValue(0);
    openWindow().fileList->setCurrentRow(0);
    EXPECT_EQ(openWindow().previewCells[0].backColor(), PictureBox().backColor());
}

TEST_F(PatternFilesTest, EachWindowIsOneChildOfTheDocumentArea) {
    click(OpenPattern);
    click(OpenPattern);
    click(SavePattern);
    click(SavePattern);
    // These counters hide the fixture's open() and save() inside this test.
    int open = 0, save = 0;
    for (QMdiSubWindow* sub : prog->mdiArea()->subWindowList()) {
        // Each comparison adds 0 or 1, so a total of 1 means that the second click reused the
        // window instead of adding another.
        open += sub->widget() == &openWindow();
        save += sub->widget() == &saveWindow();
    }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(save, 1);
    EXPECT_EQ(openWindow().caption(), "Open pattern");
    EXPECT_EQ(saveWindow().caption(), "Save pattern");
    // Closing unloads: the next opening starts afresh.
    saveWindow().nameBox->setText("x");
    saveWindow().cancelButton->click();
    click(SavePattern);
    EXPECT_TRUE(saveWindow().nameBox->text().isEmpty());
}

}  // namespace kv::test
