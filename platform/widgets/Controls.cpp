/*
 * Turns Qt's signals and mouse events into the controls' own events and screens assigned values
 * before Qt sees them. Where a Qt signal covers more than the wanted event, a flag or a signal
 * blocker holds back the surplus; where Qt is silent on a program's assignment, the setter raises
 * the event itself. Handlers run inside the setter or Qt handler that raised them, so the controls
 * bring their own flags up to date first. Setters that refuse a value do so before changing any
 * state.
 */
#include "platform/widgets/Controls.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

#include "platform/widgets/MouseState.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/widgets/IconWhenShown.h"

namespace kv {

namespace {

// The position is rounded to a whole pixel before scaling: at 15 twips a pixel, 10.4 arrives as
// 150.
double twipsX(const QMouseEvent* e) { return e->position().toPoint().x() * double(TwipsPerPixel); }
double twipsY(const QMouseEvent* e) { return e->position().toPoint().y() * double(TwipsPerPixel); }

QIcon iconOf(const QImage& picture) { return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)); }

}  // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    // Inside a QDialog Qt makes buttons auto-default, and Enter would press the focused one; here
    // only setDefault() turns that on.
    setAutoDefault(false);
    // With TabFocus a mouse click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { Click.raise(); });
}

void CommandButton::setPicture(const QImage& picture) {
    setIcon(iconOf(picture));
    setIconSize(picture.size());
}

void CommandButton::setPicture(std::function<QImage()> draw, QSize size) {
    // `draw` outlives this call inside the icon, so whatever it refers to must still exist when
    // the button is first shown.
    setIcon(iconWhenShown([draw = std::move(draw)] { return iconOf(draw()); }));
    setIconSize(size);
}

CheckBox::CheckBox(QWidget* parent) : QPushButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    // Qt does not emit clicked for setChecked(), so setValue() can raise Click itself without
    // doubling it.
    connect(this, &QPushButton::clicked, this, [this] { Click.raise(); });
}

void CheckBox::setGraphical(bool graphical) {
    graphical_ = graphical;
    update();
}

void CheckBox::setPicture(const QImage& picture) {
    picture_ = picture;
    showPictures();
}

void CheckBox::setDownPicture(const QImage& picture) {
    downPicture_ = picture;
    showPictures();
}

void CheckBox::showPictures() {
    QIcon icon = iconOf(picture_);
    if (!downPicture_.isNull()) icon.addPixmap(QPixmap::fromImage(downPicture_), QIcon::Normal, QIcon::On);
    setIcon(icon);
    // The size follows the normal picture alone; a larger down picture is scaled down to it.
    setIconSize(picture_.size());
}

void CheckBox::setValue(int v) {
    if (v != 0 && v != 1) kv::raiseError(ErrInvalidProperty, QStringLiteral("CheckBox.Value"));
    if (value() == v) return;
    setChecked(v == 1);
    Click.raise();
}

void CheckBox::mousePressEvent(QMouseEvent* e) {
    // Raised for any button, while Qt toggles only when the left one is released, so value() still
    // gives the old state here.
    MouseDown.raise(buttonOf(e->button()), shiftOf(e->modifiers()), twipsX(e), twipsY(e));
    QPushButton::mousePressEvent(e);
}

void CheckBox::paintEvent(QPaintEvent* e) {
    if (graphical_) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    // initFrom() copies the general widget state but neither the check mark nor the caption, which
    // are added below.
    opt.initFrom(this);
    opt.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    opt.text = text();
    p.drawControl(QStyle::CE_CheckBox, opt);
}

Label::Label(QWidget* parent) : QLabel(parent) {
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    applyColors();
}

void Label::setForeColor(long long c) {
    // The long long parameter lets an out-of-range number reach this test instead of being
    // narrowed into a valid colour.
    if (!isColor(c)) kv::raiseError(ErrInvalidProperty, QStringLiteral("Label.ForeColor"));
    foreColor_ = static_cast<Color>(c);
    applyColors();
}

void Label::setBackColor(long long c) {
    if (!isColor(c)) kv::raiseError(ErrInvalidProperty, QStringLiteral("Label.BackColor"));
    backColor_ = static_cast<Color>(c);
    applyColors();
}

void Label::applyColors() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(foreColor_));
    pal.setColor(QPalette::Window, toQColor(backColor_));
    setPalette(pal);
}

void Label::setFontName(const QString& name) {
    // The font setters change a copy and set it back, which keeps the other attributes.
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void Label::setFontSize(double points) {
    if (points <= 0) kv::raiseError(ErrInvalidProperty, QStringLiteral("Label.FontSize"));
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void Label::setFontBold(bool b) {
    QFont f = font();
    f.setBold(b);
    setFont(f);
}

void Label::setFontItalic(bool b) {
    QFont f = font();
    f.setItalic(b);
    setFont(f);
}

void Label::setFontUnderline(bool b) {
    QFont f = font();
    f.setUnderline(b);
    setFont(f);
}

void Label::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) leftPressed_ = true;
    // The base class is not called, so the press stays accepted and Qt sends the matching release
    // to this label.
    MouseDown.raise(buttonOf(e->button()), shiftOf(e->modifiers()), twipsX(e), twipsY(e));
}

void Label::mouseMoveEvent(QMouseEvent* e) {
    // While a button is held, moves from outside the label arrive too, so coordinates can be
    // negative or exceed its size.
    MouseMove.raise(buttonsOf(e->buttons()), shiftOf(e->modifiers()), twipsX(e), twipsY(e));
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // A press dragged off the label and released outside is no click, but it still clears the
    // flag.
    const bool clicked = leftPressed_ && rect().contains(e->position().toPoint());
    leftPressed_ = false;
    if (clicked) Click.raise();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // textChanged, unlike textEdited, also covers text the program assigns.
    connect(this, &QLineEdit::textChanged, this, [this] { Change.raise(); });
}

Color TextBox::backColor() const { return fromQRgb(palette().color(QPalette::Base).rgb()); }

void TextBox::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

double TextBox::fontSize() const {
    const QFont& f = font();
    // A font sized in pixels reports a point size of -1, so its pixels are converted: 11 pixels
    // are 165 twips, or 8.25 points.
    return f.pointSizeF() > 0 ? f.pointSizeF() : fromPixels(f.pixelSize(), ScaleMode::Points);
}

void TextBox::setFontSize(double points) {
    if (points <= 0) kv::raiseError(ErrInvalidProperty, QStringLiteral("TextBox.FontSize"));
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void TextBox::setFontBold(bool b) {
    QFont f = font();
    f.setBold(b);
    setFont(f);
}

void TextBox::setFontItalic(bool b) {
    QFont f = font();
    f.setItalic(b);
    setFont(f);
}

void TextBox::setFontUnderline(bool b) {
    QFont f = font();
    f.setUnderline(b);
    setFont(f);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // When typing ends (Enter, or the focus leaving), Qt takes a text that matches an entry as a
    // pick of it. Typed text is never a pick, so the box marks that moment around Qt's own handling,
    // which runs between the connections made before and after the edit is handed over.
    auto* edit = new QLineEdit(this);
    for (auto ends : {&QLineEdit::returnPressed, &QLineEdit::editingFinished})
        connect(edit, ends, this, [this] { typingEnds_ = true; });
    // This call must stay between the two loops, since slots run in the order they were connected
    // and Qt connects its own here. Before or after both loops, activated would arrive with the
    // flag down and typed text would raise Click.
    setLineEdit(edit);
    for (auto ends : {&QLineEdit::returnPressed, &QLineEdit::editingFinished})
        connect(edit, ends, this, [this] { typingEnds_ = false; });
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (typingEnds_) return;
        picking_ = true;
        setCurrentIndex(index);
        picking_ = false;
        Click.raise();
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        // setListIndex() changes the text too, but with picking_ up, so it gives a Click and no
        // Change.
        if (!picking_) Change.raise();
    });
}

void ComboBox::addItem(const QString& text) {
    // Qt selects the first entry of an empty list; the box keeps its own text instead.
    const QSignalBlocker quiet(this);
    const QString kept = currentText();
    const int index = currentIndex();
    QComboBox::addItem(text);
    // The first entry moves the index from -1 to 0. Going back to -1 empties the edit line, so the
    // kept text is restored last.
    if (currentIndex() != index) {
        setCurrentIndex(index);
        setEditText(kept);
    }
}

void ComboBox::setListIndex(int i) {
    // -1 is accepted and means no entry.
    if (i < -1 || i >= count()) kv::raiseError(ErrInvalidProperty, QStringLiteral("ComboBox.ListIndex"));
    if (i == currentIndex()) return;
    picking_ = true;
    setCurrentIndex(i);
    picking_ = false;
    // picking_ is down again by now, so a Click handler that assigns text still gets its Change.
    Click.raise();
}

void ComboBox::setText(const QString& t) {
    if (t == currentText()) return;
    // Only the edit line changes; the list index stays, even when the text equals another entry.
    setEditText(t);
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    // Every change of the selection is a click, by mouse or by keys. Focus alone makes an entry
    // current without selecting it, so the selection is what counts.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // A selection that becomes empty raises nothing.
        if (!selectedItems().isEmpty()) Click.raise();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { DblClick.raise(); });
}

void FileListBox::setPath(const QString& p) {
    // A missing folder leaves the old path and list in place. An empty path passes, because QDir
    // reads it as the current folder, and refresh() then leaves the list empty.
    if (!QDir(p).exists()) kv::raiseError(ErrPathNotFound, p);
    path_ = p;
    refresh();
}

void FileListBox::refresh() {
    // Clearing also drops the selection, so fileName() is empty after a refresh.
    clear();
    if (path_.isEmpty()) return;
    QDir dir(path_);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}

QString FileListBox::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) {}

void ImageBox::setPicture(const QImage& p) {
    picture_ = p;
    update();
}

void ImageBox::setStretch(bool s) {
    stretch_ = s;
    update();
}

// QLabel's own painting is skipped: a null picture draws nothing, and an unstretched one is cut
// off at the box's edges.
void ImageBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_) {
        p.drawImage(rect(), picture_);
    } else {
        p.drawImage(0, 0, picture_);
    }
}

void ImageBox::mousePressEvent(QMouseEvent* e) {
    // Accepting the press makes this box receive the release as well.
    if (Click && e->button() == Qt::LeftButton) {
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    if (Click && e->button() == Qt::LeftButton) {
        e->accept();
        // The release comes here even when the pointer has left the box, hence the test.
        if (rect().contains(e->position().toPoint())) Click.raise();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setSingleStep(1);
    setPageStep(5);
    connect(this, &QSlider::valueChanged, this, [this] { Change.raise(); });
}

void Slider::setValue(long long v) {
    // Compared before narrowing, so 5000000000 lands on the maximum instead of wrapping. With a
    // range of 0 to 100, 150 shows 100 and the blocker keeps Change silent.
    if (v < minimum() || v > maximum()) {
        const QSignalBlocker quiet(this);
        QSlider::setValue(v < minimum() ? minimum() : maximum());
        return;
    }
    QSlider::setValue(static_cast<int>(v));
}

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent), interval_(intervalMs) {
    timer_.setTimerType(Qt::CoarseTimer);
    // Set before setEnabled() can start the timer, so the first tick already uses this interval.
    setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick.raise(); });
    setEnabled(enabled);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    // Integer division gives 15 ms: 1 or 10 becomes 15 and 40 stays, while interval() still
    // returns the number asked for.
    constexpr int shortestTick = 1000 / 64;
    timer_.setInterval(ms < shortestTick ? shortestTick : ms);
    // A later positive interval does not restart the timer; that takes setEnabled(true).
    if (ms <= 0) timer_.stop();
}

void Timer::setEnabled(bool on) {
    if (on && interval_ > 0) {
        // Starting a running QTimer would begin its period anew and delay the next tick.
        if (!timer_.isActive()) timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace kv
