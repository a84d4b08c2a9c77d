#include "tools/TextEditWindow.h"

#include <QPainter>

#include "tools/ToolEnvironment.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/widgets/Screen.h"

namespace kv {

namespace {

// The sizes a font can be given from the list; anything else is never applied.
constexpr double SmallestSize = 1;
constexpr double LargestSize = 1638;

struct LetterStyle {
    QChar letter;
    bool bold, italic, underline;
};

// A 16 x 16 picture of a capital letter in the style its box switches on. Off, the letter stands
// alone on the button's face; on, it is white on a dark square, so the state shows at a glance.
QImage letterPicture(const LetterStyle& style, bool on) {
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(on ? QColor(0, 0, 0x80) : QColor(Qt::transparent));
    QPainter p(&picture);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(13);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(on ? Qt::white : Qt::black);
    p.drawText(picture.rect(), Qt::AlignCenter, QString(style.letter));
    return picture;
}

CheckBox* fontFlagBox(QWidget* parent, double left, const LetterStyle& style) {
    auto* box = makeControl<CheckBox>(parent, left, 120, 375, 375);
    box->setGraphical(true);
    box->setPicture(letterPicture(style, false));
    box->setDownPicture(letterPicture(style, true));
    return box;
}

}  // namespace

TextEditWindow::TextEditWindow(const ToolEnvironment& env)
    : Form({QStringLiteral("Text edit"), 4680, 2130, BorderStyle::FixedDialog, true}), env_(env) {
    nameBox = makeControl<ComboBox>(this, 120, 120, 2415, 315);
    boldBox = fontFlagBox(this, 2640, {QLatin1Char('B'), true, false, false});
    italicBox = fontFlagBox(this, 3000, {QLatin1Char('I'), false, true, false});
    underlineBox = fontFlagBox(this, 3360, {QLatin1Char('U'), false, false, true});
    sizeBox = makeControl<ComboBox>(this, 3840, 120, 735, 315);
    for (const char* size : {"8", "9 ", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"})
        sizeBox->addItem(QString::fromLatin1(size));
    sizeBox->setText(QStringLiteral("10"));
    textBox = makeControl<TextBox>(this, 120, 600, 4455, 1485);
    textBox->setText(QStringLiteral("ABC"));
    setTabOrder(sizeBox, textBox);
    setTabOrder(textBox, boldBox);
    setTabOrder(boldBox, italicBox);
    setTabOrder(italicBox, underlineBox);
    setTabOrder(underlineBox, nameBox);

    boldBox->MouseDown = [this](int, int, double, double) { boldMouseDown(); };
    italicBox->MouseDown = [this](int, int, double, double) { italicMouseDown(); };
    underlineBox->MouseDown = [this](int, int, double, double) { underlineMouseDown(); };
    sizeBox->Click = [this] { sizeClick(); };
    nameBox->Change = [this] { nameChange(); };
    nameBox->Click = [this] { nameChange(); };
}

void TextEditWindow::Form_Load() {
    const FrameState& p = env_.frame;
    ResumeNext step;
    step([&] { nameBox->setText(textBox->fontName()); });
    const int fonts = Screen::FontCount();
    for (int i = 1; i <= fonts; ++i) {
        step([&] {
            if (i >= static_cast<int>(p.FontNames.size())) kv::raiseError(ErrSubscript, QStringLiteral("FontNames"));
            nameBox->addItem(p.FontNames[i]);
        });
    }
    // A fresh text box is enabled; the lock puts it in step with a pending action.
    env_.relockToolsSoon();
}

void TextEditWindow::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    env_.relockToolsSoon();
}

// Each box acts on the press, before its own toggle, so it reads the value from before the click.
void TextEditWindow::boldMouseDown() {
    textBox->setFontBold(boldBox->value() == 0);
}

void TextEditWindow::italicMouseDown() {
    textBox->setFontItalic(italicBox->value() == 0);
}

void TextEditWindow::underlineMouseDown() {
    textBox->setFontUnderline(underlineBox->value() == 0);
}

// Only a pick from the list sets the size; typed text never does.
void TextEditWindow::sizeClick() {
    const double size = static_cast<float>(Val(sizeBox->text()));
    if (size >= SmallestSize && size <= LargestSize) textBox->setFontSize(size);
}

// A name with no font on the machine leaves Qt's substitute, without a word.
void TextEditWindow::nameChange() {
    ResumeNext step;
    step([&] { textBox->setFontName(nameBox->text()); });
}

}  // namespace kv
