// The text tool: a first press places a label with the "Text edit" window's text and font, the label
// follows the pointer, and a second press (or a click on the label) prints the text into the master
// tile and copies it into the other eight. The text, font and colours are read from the "Text edit"
// window at every step, through its slot, which loads the window hidden while it is closed.
#include "tools/TextTool.h"

#include "app/DrawWindow.h"
#include "tools/TextEditWindow.h"
#include "tools/TileBranches.h"
#include "tools/ToolColors.h"
#include "tools/ToolEnvironment.h"
#include "platform/runtime/Guard.h"

namespace kv {

namespace {

TextBox& textSource(const ToolEnvironment& env) { return *env.textEditWindow().textBox; }

// Runs the statements of a handler that has no error guard: an error ends the handler.
struct Unguarded {
    template <class F>
    void operator()(F&& statement) const { statement(); }
};

template <class Target, class Run>
void copyTextFont(const ToolEnvironment& env, Target& target, Run&& run) {
    run([&] { target.setFontSize(textSource(env).fontSize()); });
    run([&] { target.setFontName(textSource(env).fontName()); });
    run([&] { target.setFontUnderline(textSource(env).fontUnderline()); });
    run([&] { target.setFontItalic(textSource(env).fontItalic()); });
    run([&] { target.setFontBold(textSource(env).fontBold()); });
}

template <class Run>
void printText(const ToolEnvironment& env, DrawWindow& form, Run&& run, Color color, double x, double y) {
    PictureBox& master = form.tiles[0];
    run([&] { env.canvas.ShapeStepOrCellIndex = 0; });
    run([&] { form.textLabel->setVisible(false); });
    run([&] { master.setForeColor(color); });
    run([&] { master.setCurrentX(x); });
    run([&] { master.setCurrentY(y); });
    copyTextFont(env, master, run);
    run([&] { master.print(textSource(env).text()); });
    CopyMasterIntoTiles(form, run);
}

void placeLabel(TileEvent& e) {
    Label& label = *e.form.textLabel;
    e.step([&] { e.env.canvas.ShapeStepOrCellIndex = 1; });
    e.step([&] { label.setVisible(true); });
    e.step([&] { label.setForeColor(e.first); });
    e.step([&] { label.geometry.setLeft(e.x); });
    e.step([&] { label.geometry.setTop(e.y); });
    if (e.button == RightButton) {
        // Measured in the master tile's font of the moment, the last print's, not the new one.
        PictureBox& master = e.form.tiles[0];
        e.step([&] { label.geometry.setWidth(master.textWidth(textSource(e.env).text())); });
        e.step([&] { label.geometry.setHeight(master.textHeight(textSource(e.env).text())); });
    }
    copyTextFont(e.env, label, e.step);
    e.step([&] { label.setCaption(textSource(e.env).text()); });
}

}  // namespace

void TextPress(TileEvent& e) {
    if (e.button != LeftButton && e.button != RightButton) return;
    const std::int16_t shapeStep = e.env.canvas.ShapeStepOrCellIndex;
    if (shapeStep == 0) {
        placeLabel(e);
    } else if (shapeStep == 1) {
        // The right button prints in the text box's own background colour.
        Color color = 0;
        e.step([&] { color = e.button == LeftButton ? e.first : textSource(e.env).backColor(); });
        printText(e.env, e.form, e.step, color, e.x, e.y);
    }
}

void TextMove(TileEvent& e) {
    if (e.env.canvas.ShapeStepOrCellIndex != 1) return;
    Label& label = *e.form.textLabel;
    e.step([&] { e.env.frame.ZoomWindowHidden = TriState::False; });
    copyTextFont(e.env, label, e.step);
    e.step([&] { label.geometry.setTop(e.y); });
    e.step([&] { label.geometry.setLeft(e.x); });
}

void FollowTextLabelFromInside(const ToolEnvironment& env, double X, double Y) {
    Label& label = *env.tile.drawWindow().textLabel;
    copyTextFont(env, label, Unguarded{});
    label.geometry.setLeft(static_cast<float>(label.geometry.left() + X));
    label.geometry.setTop(static_cast<float>(label.geometry.top() + Y));
}

void CommitTextAtLabel(const ToolEnvironment& env) {
    DrawWindow& form = env.tile.drawWindow();
    const Label& label = *form.textLabel;
    printText(env, form, Unguarded{}, env.colors().firstSwatch.backColor(), label.geometry.left(), label.geometry.top());
}

}  // namespace kv
