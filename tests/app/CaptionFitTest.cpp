#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>

#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "platform/widgets/ControlFont.h"
#include "support/TestProgram.h"

namespace kv::test {
namespace {

// Every window of the program that is loaded now.
std::vector<Form*> loadedWindows() {
    std::vector<Form*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form*>(top)) windows.push_back(form);
        for (Form* form : top->findChildren<Form*>()) windows.push_back(form);
    }
    return windows;
}

// The window a control belongs to: the nearest window around it (child windows lie inside the main one).
Form* windowOf(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<Form*>(w)) return form;
    return nullptr;
}

// Where the control's style lays out its caption; empty for a control without one.
QRect captionBox(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().isEmpty() ? QRect() : label->contentsRect();
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (button->text().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title().isEmpty() ? QRect() : frame->rect();
    return {};
}

QString captionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
    return {};
}

// The caption's extent laid out the way the control lays it out.
QRect captionExtent(QWidget* control, const QRect& box) {
    const QFontMetrics metrics(control->font());
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) flags |= Qt::TextWordWrap;
    QRect extent = metrics.boundingRect(box, flags, captionOf(control));
    // A frame's title stands inside the frame's top edge, with the style's indent before it.
    if (qobject_cast<QGroupBox*>(control)) extent.translate(metrics.averageCharWidth(), 0);
    return extent;
}

using Captions = ProgramTest;

TEST_F(Captions, TheControlFontIsInstalled) {
    // The boxes are sized for this font; a substitute would only hide clipped captions.
    EXPECT_EQ(QFontInfo(controlFont()).family(), ControlFontFamily);
}

TEST_F(Captions, EveryCaptionOfEveryWindowFitsItsBoxInTheControlFont) {
    ASSERT_EQ(QFontInfo(controlFont()).family(), ControlFontFamily) << "fonts-liberation is not installed";
    startUp();
    prog->mainWindow().toolbar->click(ToolbarKey::New);
    prog->mainWindow().toolbar->click(ToolbarKey::About);
    QStringList captions;
    for (Form* window : loadedWindows()) {
        EXPECT_EQ(QFontInfo(window->font()).family(), ControlFontFamily) << window->caption().toStdString();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A hidden control is never seen, whatever its caption.
            if (windowOf(control) != window || !control->isVisibleTo(window)) continue;
            const QRect box = captionBox(control);
            if (box.isEmpty()) continue;
            captions << captionOf(control);
            const std::string what =
                window->caption().toStdString() + ": \"" + captionOf(control).toStdString() + "\"";
            if (!control->testAttribute(Qt::WA_SetFont)) {
                EXPECT_EQ(QFontInfo(control->font()).family(), ControlFontFamily) << what;
            }
            const QRect extent = captionExtent(control, box);
            EXPECT_LE(extent.width(), box.width()) << what;
            EXPECT_LE(extent.height(), box.height()) << what;
        }
    }
    // The walk reached the New and About boxes and the Toolbox.
    for (const char* caption : {"Width:", "Height:", "Cancel", "Version:", "Author:", "Credits:", "Backgrounds"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
}

}  // namespace
}  // namespace kv::test
