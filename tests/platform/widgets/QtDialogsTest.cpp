/*
 * Drives the real Qt file dialog through QtDialogs and checks the name and the filter index that
 * come back. The open or save call blocks until the dialog closes, so a timer started beforehand
 * plays the user from inside the dialog's event loop. Filter indices count from 1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/widgets/QtDialogs.h"

namespace kv {
namespace {

// The real file dialog, answered as a user answers it once it shows: a filter picked from its
// list with the arrow keys, a name typed in its name box, Enter.
std::optional<FileChoice> answer(const FileRequest& request, bool save, Qt::Key arrow, const QString& name) {
    QtDialogs dialogs([] { return nullptr; });
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Until the dialog is up, the timer just tries again 10 ms later.
        if (!dialog) return;
        // The timer repeats, so it stops before any key is sent; a later tick could otherwise type
        // the answer twice.
        user.stop();
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!filters || !nameBox) {
            ADD_FAILURE() << "the dialog has no filter list or name box";
            // Closing the dialog lets the blocked call return, so the test fails instead of
            // hanging.
            return dialog->reject();
        }
        if (arrow != Qt::Key_unknown) QTest::keyClick(filters, arrow);
        QTest::keyClicks(nameBox, name);
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    user.start(10);
    return save ? dialogs.saveFile(request) : dialogs.openFile(request);
}

TEST(QtDialogs, TheFilterTheUserPicksComesBackByItsIndex) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saveFilter = QStringLiteral("Jpeg Files(*.jpg)|*.jpg|BMP Files(*.BMP)|*.bmp");
    const struct {
        const char* what;
        const char* name;
        int shownFirst;
        Qt::Key arrow;
        int chosen;
    } cases[] = {
        {"JPEG kept", "f", 1, Qt::Key_unknown, 1},
        {"BMP picked", "f", 1, Qt::Key_Down, 2},
        {"BMP picked, another extension typed", "f.png", 1, Qt::Key_Down, 2},
        {"BMP kept", "f", 2, Qt::Key_unknown, 2},
        {"JPEG picked", "f", 2, Qt::Key_Up, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto choice = answer({"Save", saveFilter, c.shownFirst, {}, folder.path()}, true, c.arrow, c.name);
        ASSERT_TRUE(choice.has_value());
        // The name comes back as typed: "f" gains no extension, and "f.png" keeps its own under
        // the BMP filter.
        EXPECT_EQ(choice->fileName, folder.filePath(c.name));
        EXPECT_EQ(choice->filterIndex, c.chosen);
    }
    QFile picture(folder.filePath("a.gif"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const auto opened =
        answer({"Open", QStringLiteral("Picture Files(*.bmp,*.gif,*.jpg)|*.jpg; *.gif; *.bmp;"), 1, {}, folder.path()},
               false, Qt::Key_unknown, "a.gif");
    ASSERT_TRUE(opened.has_value());
    // Three patterns in one entry still make one filter, so the index is 1.
    EXPECT_EQ(opened->filterIndex, 1);
}

}  // namespace
}  // namespace kv
