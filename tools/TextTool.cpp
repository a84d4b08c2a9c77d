// The text tool: a first press places a label with the "Text edit" window's text and font, the label
// follows the pointer, and a second press (or a click on the label) prints the text into the master
// tile and copies it into the other eight. The text, font and colours are read from the "Text edit"
// window at every step, through its slot, which loads the window hidden while it is closed.
#include "app/DrawWindow.h"
#include "program/Program.h"
#include "tools/TextEditWindow.h"
#include "tools/TextTool.h"
#include "tools/TileBranches.h"
#include "app/ToolboxWindow.h"
#include "platform/runtime/Guard.h"

namespace kv {

namespace {

TextBox& textSource() { return *program().textEditWindow().textBox; }
Color firstColor() { return program().toolboxWindow().firstSwatch.backColor(); }

// Runs the statements of a handler that has no error guard: an error ends the handler.
struct Unguarded {
    template <class F>
    void operator()(F&& statement) const { statement(); }
};

template <class Target, class Run>
void copyTextFont(Target& target, Run&& run) {
    run([&] { target.setFontSize(textSource().fontSize()); });
    run([&] { target.setFontName(textSource().fontName()); });
    run([&] { target.setFontUnderline(textSource().fontUnderline()); });
    run([&] { target.setFontItalic(textSource().fontItalic()); });
    run([&] { target.setFontBold(textSource().fontBold()); });
}

template <class Run>
void printText(DrawWindow& form, Run&& run, Color color, double x, double y) {
    PictureBox& master = form.tiles[0];
    run([&] { program().ShapeStepOrCellIndex = 0; });
    run([&] { form.textLabel->setVisible(false); });
    run([&] { master.setForeColor(color); });
    run([&] { master.setCurrentX(x); });
    run([&] { master.setCurrentY(y); });
    copyTextFont(master, run);
    run([&] { master.print(textSource().text()); });
    for (int k = 1; k < 9; ++k) run([&] { form.tiles[k].setPicture(master.image()); });
}

void placeLabel(TileEvent& e) {
    Label& label = *e.form.textLabel;
    e.step([] { program().ShapeStepOrCellIndex = 1; });
    e.step([&] { label.setVisible(true); });
    e.step([&] { label.setForeColor(firstColor()); });
    e.step([&] { label.geometry.setLeft(e.X); });
    e.step([&] { label.geometry.setTop(e.Y); });
    if (e.Button == RightButton) {
        // Measured in the master tile's font of the moment, the last print's, not the new one.
        PictureBox& master = e.form.tiles[0];
        e.step([&] { label.geometry.setWidth(master.textWidth(textSource().text())); });
        e.step([&] { label.geometry.setHeight(master.textHeight(textSource().text())); });
    }
    copyTextFont(label, e.step);
    e.step([&] { label.setCaption(textSource().text()); });
}

}  // namespace

void TextPress(TileEvent& e) {
    if (e.Button != LeftButton && e.Button != RightButton) return;
    if (program().ShapeStepOrCellIndex == 0) {
        placeLabel(e);
    } else if (program().ShapeStepOrCellIndex == 1) {
        // The right button prints in the text box's own background colour.
        Color color = 0;
        e.step([&] { color = e.Button == LeftButton ? firstColor() : textSource().backColor(); });
        printText(e.form, e.step, color, e.X, e.Y);
    }
}

void TextMove(TileEvent& e) {
    if (program().ShapeStepOrCellIndex != 1) return;
    Label& label = *e.form.textLabel;
    e.step([] { program().ZoomWindowHidden = TriState::False; });
    copyTextFont(label, e.step);
    e.step([&] { label.geometry.setTop(e.Y); });
    e.step([&] { label.geometry.setLeft(e.X); });
}

void FollowTextLabelFromInside(DrawWindow& form, double X, double Y) {
    Label& label = *form.textLabel;
    copyTextFont(label, Unguarded{});
    label.geometry.setLeft(static_cast<float>(label.geometry.left() + X));
    label.geometry.setTop(static_cast<float>(label.geometry.top() + Y));
}

void CommitTextAtLabel(DrawWindow& form) {
    const Label& label = *form.textLabel;
    printText(form, Unguarded{}, firstColor(), label.geometry.left(), label.geometry.top());
}

}  // namespace kv
