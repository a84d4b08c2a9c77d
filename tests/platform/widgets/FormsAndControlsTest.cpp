/*
 * Drives forms, controls, error guards and dialog filters through real Qt widgets, checking which
 * handlers run, when, and how often. A FormSlot loads its form on first access and can unload and
 * reload it. Handlers are lambdas assigned to Click, Change or Tick that count or log into locals
 * of the test, so those locals must outlive the last event. Positions and sizes are given in
 * twips, 15 to a pixel, while Qt's own geometry calls answer in pixels.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormSlot.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/Overlays.h"

namespace kv {
namespace {

// Shared by every Sample, so the count survives an unload; a test that reads it must reset it
// first.
int loads = 0;

// Its client area is 3000 by 1500 twips, which is 200 by 100 pixels. The text set in the
// constructor is the design value a reload must bring back.
class Sample : public Form {
public:
    Sample() : Form({QStringLiteral("Sample"), 3000, 1500, BorderStyle::FixedDialog, true}) {
        box = makeControl<TextBox>(this, 120, 120, 1500, 300);
        box->setText(QStringLiteral("design"));
    }
    void Form_Load() override { ++loads; }
    TextBox* box;
};

// Asking loaded() does not load the form, but slot() does, so the count goes to 1 at the first
// access and to 2 at the access after unloading. Loading alone does not show the window.
TEST(Forms, ReadingAControlOfAnUnloadedWindowLoadsItAgainWithItsDesignValues) {
    loads = 0;
    FormSlot<Sample> slot;
    EXPECT_FALSE(slot.loaded());
    slot().box->setText(QStringLiteral("typed"));
    EXPECT_EQ(loads, 1);
    slot.unload();
    slot.unload();  // no-op on an unloaded window
    EXPECT_FALSE(slot.loaded());
    EXPECT_EQ(slot().box->text(), "design");
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(slot().isVisible());
}

TEST(Forms, UnloadFromInsideItsOwnHandlerIsSafe) {
    FormSlot<Sample> slot;
    // The unload happens while the text box is still inside its own setText, so the objects on the
    // call stack must survive until that call returns.
    slot().box->Change = [&] { slot.unload(); };
    slot().box->setText(QStringLiteral("x"));
    EXPECT_FALSE(slot.loaded());
    // Runs deletions that were postponed with deleteLater, so that a form released that way is
    // destroyed within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Forms, OuterSizeIsClientPlusFrameAndReadsBackAsAssigned) {
    QMdiArea area;
    FormSlot<Sample> slot;
    slot.show(&area);
    Sample& s = slot();
    EXPECT_EQ(s.Width(), 3000 + Form::frameAllowance(BorderStyle::FixedDialog).width());
    EXPECT_EQ(s.size(), QSize(200, 100));
    // 1837 is not a whole number of pixels (122.47), yet it must read back unchanged, so the
    // assigned value cannot be recomputed from the pixel size.
    s.setWidth(1837);
    s.setLeft(1500);
    EXPECT_EQ(s.Width(), 1837);
    EXPECT_EQ(s.Left(), 1500);
    EXPECT_EQ(s.frameWidget()->pos(), QPoint(100, 0));
    // The client width is what remains after 120 twips of frame, rounded to whole pixels: 1717 /
    // 15 is 114.47, so 114 pixels or 1710 twips.
    EXPECT_EQ(s.ScaleWidth(), std::nearbyint((1837 - 120) / 15.0) * 15);
}

// Every flag in present must be set, and not one flag in absent may be. Only the Sizable row
// expects the minimise and maximise buttons.
TEST(Forms, TheFrameHintsFollowTheBorderStyleAndTheCloseBox) {
    struct Case {
        BorderStyle border;
        bool closable;
        Qt::WindowFlags present, absent;
    };
    const Qt::WindowFlags closeBox = Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    const Case cases[] = {
        {BorderStyle::FixedDialog, true, Qt::WindowTitleHint | closeBox, Qt::WindowMinMaxButtonsHint},
        {BorderStyle::FixedSingle, true, Qt::WindowTitleHint | closeBox, Qt::WindowMinMaxButtonsHint},
        {BorderStyle::FixedDialog, false, Qt::WindowTitleHint, closeBox | Qt::WindowMinMaxButtonsHint},
        {BorderStyle::Sizable, true, Qt::WindowTitleHint | closeBox | Qt::WindowMinMaxButtonsHint, {}},
        {BorderStyle::None, false, Qt::FramelessWindowHint, Qt::WindowTitleHint | closeBox},
    };
    QMdiArea area;
    for (const Case& c : cases) {
        // The sub-window owns the form once shown in it.
        auto* form = new Form({QStringLiteral("Hints"), 1500, 1500, c.border, c.closable});
        form->showIn(&area);
        const Qt::WindowFlags flags = form->frameWidget()->windowFlags();
        EXPECT_EQ(flags & c.present, c.present) << int(c.border) << c.closable;
        EXPECT_FALSE(flags & c.absent) << int(c.border) << c.closable;
        // Takes the form with it, so each round starts with an empty area.
        delete form->frameWidget();
    }
}

TEST(Controls, ChangeHandlersRunInsideTheAssignmentAndOnlyOnChange) {
    QWidget parent;
    auto* text = makeControl<TextBox>(&parent, 0, 0, 1500, 300);
    auto* slider = makeControl<Slider>(&parent, 0, 300, 1500, 300);
    slider->setMin(1);
    slider->setMax(50);
    std::vector<std::string> log;
    // Setting the slider here runs its handler at once, nested in this one, which is why "slider
    // 7" is logged before "text done".
    text->Change = [&] {
        log.push_back("text " + text->text().toStdString());
        slider->setValue(text->text().toInt());
        log.push_back("text done");
    };
    slider->Change = [&] { log.push_back("slider " + std::to_string(slider->value())); };
    text->setText(QStringLiteral("7"));
    // The same text again must add nothing to the log.
    text->setText(QStringLiteral("7"));
    EXPECT_EQ(log, (std::vector<std::string>{"text 7", "slider 7", "text done"}));
    log.clear();
    slider->setValue(99);  // outside: shows the nearest end, raises nothing
    EXPECT_EQ(slider->value(), 50);
    slider->setValue(50);
    EXPECT_TRUE(log.empty());
}

// Choosing by index raises Click alone and assigning text raises Change alone, the latter only
// when the text differs.
TEST(Controls, ComboClickOnlyForAPickAndChangeOnlyForText) {
    QWidget parent;
    auto* combo = makeControl<ComboBox>(&parent, 0, 0, 1500, 300);
    for (auto s : {"8", "10", "12"}) combo->addItem(QString::fromLatin1(s));
    int clicks = 0, changes = 0;
    combo->Click = [&] { ++clicks; };
    combo->Change = [&] { ++changes; };
    combo->setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    combo->setText(QStringLiteral("13"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
    combo->setText(QStringLiteral("13"));
    EXPECT_EQ(changes, 1);
}

TEST(Controls, AddingToAComboKeepsItsTextAndRaisesNothing) {
    QWidget parent;
    auto* combo = makeControl<ComboBox>(&parent, 0, 0, 1500, 300);
    int events = 0;
    combo->Click = [&] { ++events; };
    combo->Change = [&] { ++events; };
    combo->setText(QStringLiteral("Serif"));
    // Discards the Change raised by setting the text, leaving only what addItem might raise.
    events = 0;
    for (auto s : {"Mono", "Sans"}) combo->addItem(QString::fromLatin1(s));
    EXPECT_EQ(combo->text(), "Serif");
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_EQ(events, 0);
}

TEST(Controls, ALabelClicksOnlyForALeftPressAndReleaseOnIt) {
    QWidget parent;
    auto* label = makeControl<Label>(&parent, 0, 0, 1500, 300);
    int clicks = 0;
    label->Click = [&] { ++clicks; };
    QTest::mouseClick(label, Qt::RightButton);
    QTest::mouseClick(label, Qt::MiddleButton);
    EXPECT_EQ(clicks, 0);
    QTest::mousePress(label, Qt::LeftButton);
    // The release lands outside the label, so the press before it must not count as a click.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, TheFileListClicksOnEveryChangeOfSelectionAndListsRegularFilesOnly) {
    QTemporaryDir dir;
    for (const char* name : {"a", "b", "c"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Neither the folder nor this link may be listed, which leaves three entries out of five.
    ASSERT_TRUE(QFile::link(dir.filePath("a"), dir.filePath("link")));
    QWidget window;
    auto* list = makeControl<FileListBox>(&window, 0, 0, 1500, 1500);
    int clicks = 0;
    list->Click = [&] { ++clicks; };
    list->setPath(dir.path());
    EXPECT_EQ(list->listCount(), 3);
    window.show();
    // Moves the current row without selecting it, so the list must still report no index and no
    // file name.
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);  // what focus alone does
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_TRUE(list->fileName().isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->fileName(), "b");
    // Moves the selection from "b" to "c"; a change by keyboard counts as a click just as one by
    // mouse or by setListIndex does.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list->fileName(), "c");
    list->setListIndex(0);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(list->listIndex(), 0);
}

// An interval of 1 ms is held to the tick limit: 200 ms at 64 ticks a second is 12.8, and the
// bound of 15 leaves some slack for a wait that runs long.
TEST(Controls, ATimerTicksFromTheEventLoopAtMostSixtyFourTimesASecond) {
    QObject owner;
    Timer t(&owner, 1);
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    // No event loop has run yet, so a tick here would mean the timer fired during construction or
    // assignment.
    EXPECT_EQ(ticks, 0);
    QTest::qWait(200);
    EXPECT_GT(ticks, 0);
    EXPECT_LE(ticks, 15);
}

// A shape no bigger than its border is all border, down to a single pixel.
TEST(Controls, AShapeTooSmallForAnInsideShowsItsBorderEverywhere) {
    QWidget container;
    container.setFixedSize(20, 20);
    container.setAutoFillBackground(true);
    // White behind the shape makes any pixel the red border fails to cover show up in the grab.
    container.setPalette(QPalette(Qt::white));
    ShapeControl shape(&container);
    shape.setBorderColor(rgb(255, 0, 0));
    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(1, 6), QSize(6, 2)}) {
        shape.geometry.place(5 * TwipsPerPixel, 5 * TwipsPerPixel, size.width() * TwipsPerPixel,
                             size.height() * TwipsPerPixel);
        const QImage shown = container.grab().toImage();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                EXPECT_EQ(shown.pixel(5 + x, 5 + y), qRgb(255, 0, 0))
                    << size.width() << " x " << size.height() << " at " << x << "," << y;
    }
}

// An error ends only the step that raised it: 99 is never pushed, and the next step still runs. A
// condition that raises counts as true, so execution carries on inside the branch it guards.
TEST(Guards, ResumeNextSkipsAFailingStepAndConditionsResumeInTheThenBranch) {
    ResumeNext step;
    std::vector<int> ran;
    step([&] { ran.push_back(1); });
    step([&] { raiseError(ErrOverflow); ran.push_back(99); });
    step([&] { ran.push_back(2); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(step.lastError(), ErrOverflow);
    // The lambda has no return statement, so without the explicit bool its return type would be
    // deduced as void.
    EXPECT_TRUE(step.condition([]() -> bool { raiseError(ErrTypeMismatch); }));
    EXPECT_FALSE(step.condition([] { return false; }));
}

TEST(Guards, AnErrorInAnUnguardedHandlerStopsThereAndTheProgramGoesOn) {
    std::vector<int> reported;
    setErrorReporter([&](const RuntimeError& e) { reported.push_back(e.number()); });
    QWidget parent;
    auto* button = makeControl<CommandButton>(&parent, 0, 0, 900, 300);
    bool after = false;
    button->Click = [&] {
        raiseError(ErrInvalidProperty);
        after = true;
    };
    button->click();
    // The second click shows that the button still works after its handler failed once.
    button->click();
    // The reporter holds a reference to the local vector, so it must be removed before the test
    // returns.
    setErrorReporter(nullptr);
    EXPECT_FALSE(after);
    EXPECT_EQ(reported, (std::vector<int>{ErrInvalidProperty, ErrInvalidProperty}));
}

// The filter string alternates label and patterns, separated by bars. Each letter of a pattern
// becomes a pair such as [jJ], so matching ignores case, while the label keeps its spelling.
// Semicolons turn into single spaces, and the trailing one adds no empty pattern.
TEST(Dialogs, FilterStringsBecomeCaselessQtNameFilters) {
    EXPECT_EQ(qtNameFilters(QStringLiteral("Picture Files(*.bmp,*.gif,*.jpg)|*.jpg; *.gif; *.bmp;")),
              QStringList{"Picture Files(*.bmp,*.gif,*.jpg) (*.[jJ][pP][gG] *.[gG][iI][fF] *.[bB][mM][pP])"});
    EXPECT_EQ(qtNameFilters(QStringLiteral("Jpeg Files(*.jpg)|*.jpg|BMP Files(*.BMP)|*.bmp")),
              (QStringList{"Jpeg Files(*.jpg) (*.[jJ][pP][gG])", "BMP Files(*.BMP) (*.[bB][mM][pP])"}));
}

}  // namespace
}  // namespace kv
