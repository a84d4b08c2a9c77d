#pragma once
// The controls the windows are built of, on Qt widgets. Each keeps its geometry in twips, raises its
// events through Event<> (synchronously, so a program assignment runs the change handler inside the
// assignment) and raises nothing when a value does not change.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <functional>

#include "platform/raster/Color.h"
#include "platform/runtime/Event.h"
#include "platform/widgets/Twips.h"

namespace kv {

// Builds a control as a child of `parent` at twips (l, t) with size w x h.
template <class C>
C* makeControl(QWidget* parent, double l, double t, double w, double h) {
    auto* c = new C(parent);
    c->geometry.place(l, t, w, h);
    return c;
}

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);
    TwipGeometry geometry{this};
    void setCaption(const QString& text) { setText(text); }
    void setPicture(const QImage& picture);  // shown unscaled in the button's middle
    // The same with a picture of the given size drawn the first time the button shows it.
    void setPicture(std::function<QImage()> draw, QSize size);
    void setDefault(bool d) { QPushButton::setDefault(d); setAutoDefault(d); }
    Event<> Click;
};

// A check box; a graphical one looks like a toggle button. MouseDown runs before the toggle.
class CheckBox : public QPushButton {
    Q_OBJECT
public:
    CheckBox(QWidget* parent);
    TwipGeometry geometry{this};
    void setGraphical(bool graphical);
    void setCaption(const QString& text) { setText(text); }
    void setPicture(const QImage& picture);
    // What a graphical box shows while checked; without one it shows its picture then too.
    void setDownPicture(const QImage& picture);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);  // 0 or 1, else error 380
    Event<> Click;
    Event<int, int, double, double> MouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void showPictures();
    bool graphical_ = false;
    QImage picture_, downPicture_;
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent) : QGroupBox(parent) {}
    TwipGeometry geometry{this};
    void setCaption(const QString& text) { setTitle(text); }
};

// A label; it receives the mouse where it is visible, moves included. Click is a left press and
// release on it.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    TwipGeometry geometry{this};
    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }
    Color foreColor() const { return foreColor_; }
    void setForeColor(long long c);
    Color backColor() const { return backColor_; }
    void setBackColor(long long c);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool b);
    void setFontItalic(bool b);
    void setFontUnderline(bool b);
    Event<int, int, double, double> MouseDown;
    Event<int, int, double, double> MouseMove;
    Event<> Click;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void applyColors();
    Color foreColor_ = 0;
    Color backColor_ = 0xFFFFFF;
    bool leftPressed_ = false;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    TwipGeometry geometry{this};
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    // The box's background as the style resolves it.
    Color backColor() const;
    // The font the box shows its text in. An unknown family is substituted by Qt's nearest match.
    QString fontName() const { return font().family(); }
    void setFontName(const QString& name);
    double fontSize() const;          // in points, also for a font given in pixels
    void setFontSize(double points);  // error 380 for <= 0
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool b);
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool b);
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool b);
    Event<> Change;
};

// An editable combo box: Click only for a pick from the list (by mouse or arrow keys), Change only
// for typed or assigned text; Enter inserts nothing and picks nothing.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    TwipGeometry geometry{this};
    // Appends to the list; the box's text stays as it is and nothing is raised.
    void addItem(const QString& text);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i);
    int listCount() const { return count(); }
    QString list(int i) const { return itemText(i); }
    QString text() const { return currentText(); }
    void setText(const QString& t);
    Event<> Click;
    Event<> Change;

private:
    bool picking_ = false;
    bool typingEnds_ = false;
};

// The regular files of a folder, names starting with a dot included, symbolic links left out.
// Click comes with every change of the selection, by mouse, keys or program.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    TwipGeometry geometry{this};
    QString path() const { return path_; }
    void setPath(const QString& p);       // error 76 when the folder does not exist
    void refresh();
    QString fileName() const;             // the selected entry, "" when none
    int listIndex() const { return selectedItems().isEmpty() ? -1 : row(selectedItems().front()); }
    void setListIndex(int i) { setCurrentRow(i); }
    int listCount() const { return count(); }
    Event<> Click;
    Event<> DblClick;

private:
    QString path_;
};

// A picture control; with Stretch the picture is scaled to the control. Click is a left-button
// press and release on it; a box without a Click handler lets the mouse through to what lies below.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);
    TwipGeometry geometry{this};
    QImage picture() const { return picture_; }
    void setPicture(const QImage& p);
    void setStretch(bool s);
    Event<> Click;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    bool stretch_ = false;
};

// A horizontal slider; a value assigned outside the range shows the nearest end and raises nothing.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent);
    TwipGeometry geometry{this};
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    void setValue(long long v);
    Event<> Change;
};

// A timer ticks only from the event loop, at most 64 times a second (so 1 ms ticks about every
// 15 ms), and dies with its window.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, int intervalMs, bool enabled = true);
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    Event<> Tick;

private:
    QTimer timer_;
    int interval_;
};

}  // namespace kv
