#include "tools/OptionsWindow.h"

#include <optional>
#include <vector>

#include "tools/ToolTable.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {

namespace {

struct RowDesign {
    double top;     // of the label; the text box and slider lie 240 twips below it
    int maximum;    // of the slider; a typed number must stay below it
    const char* caption;
    const char* text;
};

constexpr std::array<RowDesign, 3> RowDesigns{{
    {1320, 1000, "Drawwidth:", "10"},
    {2040, 200, "Pointwidth:", "2"},
    {2760, 200, "Points:", "100"},
}};

int rounded(double v) { return static_cast<int>(roundHalfEven(v)); }

std::int16_t whole(double v) { return static_cast<std::int16_t>(rounded(v)); }

// What a row shows and changes: its value read from the state (the slider shows it rounded, the
// text as a number), and a slider's value or a typed number kept in the state.
struct RowBinding {
    double (*read)(const CanvasState& canvas, std::int16_t tool);
    void (*keep)(CanvasState& canvas, std::int16_t tool, double value);
};

enum class Preview { Dot, Spray };

// A layout's rows, top down (the others hide), the captions of its second and third rows (null
// keeps the labels as they are) and its preview.
struct LayoutBinding {
    std::vector<RowBinding> rows;
    const char* second;
    const char* third;
    Preview preview;
};

const RowBinding PenWidthRow{[](const CanvasState& c, std::int16_t tool) -> double { return c.DrawWidths[tool]; },
                             [](CanvasState& c, std::int16_t tool, double v) { c.DrawWidths[tool] = whole(v); }};

// By OptionsLayout: PenWidth, Spray, Polyline, None.
const std::array<LayoutBinding, 4> Layouts{{
    {{PenWidthRow}, "", "", Preview::Dot},
    {{{[](const CanvasState& c, std::int16_t) { return c.SprayRadius.toDouble(); },
       [](CanvasState& c, std::int16_t, double v) { c.SprayRadius = Variant(v); }},
      {[](const CanvasState& c, std::int16_t) { return c.SprayDotWidth.toDouble(); },
       [](CanvasState& c, std::int16_t, double v) { c.SprayDotWidth = Variant(v); }},
      {[](const CanvasState& c, std::int16_t) -> double { return c.SprayDotCount; },
       [](CanvasState& c, std::int16_t, double v) { c.SprayDotCount = whole(v); }}},
     "Pointwidth:",
     "Points:",
     Preview::Spray},
    {{{[](const CanvasState& c, std::int16_t) -> double { return c.DrawWidths[ToolMultiPolyline]; },
       [](CanvasState& c, std::int16_t, double v) { c.DrawWidths[ToolMultiPolyline] = whole(v); }},
      {[](const CanvasState& c, std::int16_t) -> double { return c.PolylineSpacing; },
       [](CanvasState& c, std::int16_t, double v) { c.PolylineSpacing = whole(v); }},
      {[](const CanvasState& c, std::int16_t) -> double { return c.PolylineCount; },
       [](CanvasState& c, std::int16_t, double v) { c.PolylineCount = whole(v); }}},
     "Height:",
     "Number:",
     Preview::Dot},
    {{}, nullptr, nullptr, Preview::Dot},
}};

const LayoutBinding& layoutOf(std::int16_t tool) {
    const ToolRow* row = toolRow(tool);
    return Layouts[static_cast<std::size_t>(row ? row->options : OptionsLayout::None)];
}

// The number a row's text holds, or none where it holds no number the runtime can read.
std::optional<double> typedNumber(const QString& text) {
    try {
        return Val(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

OptionsWindow::OptionsWindow(CanvasState& canvas, Random& random)
    : Form({QStringLiteral("Options"), 3300, 3345, BorderStyle::FixedSingle, true}), canvas_(canvas), random_(random) {
    preview.setLeft(120);
    preview.setTop(120);
    preview.setWidth(975);
    preview.setHeight(975);
    preview.setBackColor(0xFFFFFF);
    preview.setForeColor(fromQRgb(palette().color(QPalette::WindowText).rgb()));
    previewView = new PictureBoxView(this, preview);
    for (int k = 0; k < 3; ++k) {
        const RowDesign& design = RowDesigns[k];
        Row& row = rows[k];
        row.label = makeControl<Label>(this, 120, design.top, 3135, 255);
        row.label->setCaption(QString::fromLatin1(design.caption));
        row.label->setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
        row.text = makeControl<TextBox>(this, 120, design.top + 240, 495, 285);
        row.text->setText(QString::fromLatin1(design.text));
        row.slider = makeControl<Slider>(this, 720, design.top + 240, 2535, 255);
        row.slider->setMin(1);
        row.slider->setMax(design.maximum);
        row.slider->setValue(rounded(toNumber(row.text->text())));
        row.slider->Change = [this, k] { sliderChange(k); };
        row.text->Change = [this, k] { textChange(k); };
    }
}

void OptionsWindow::Form_Load() { layOut(); }

void OptionsWindow::layOutAgain() {
    laidOutTool_ = 0;
    layOut();
}

void OptionsWindow::layOut() {
    const std::int16_t tool = canvas_.CurrentTool;
    if (tool == laidOutTool_) return;
    const LayoutBinding& layout = layoutOf(tool);
    std::vector<RowValue> values;
    for (const RowBinding& row : layout.rows)
        values.push_back({[this, &row, tool] { return row.read(canvas_, tool); }, rounded(row.read(canvas_, tool))});
    showRows(values, layout.second, layout.third);
    laidOutTool_ = tool;
    // Without rows the preview keeps its drawing.
    if (!layout.rows.empty()) redrawPreview();
}

// The sliders take their values first, then the text boxes theirs, read after the sliders' own
// handlers have stored what they moved to; the rows given show, the others hide. Without captions
// the labels keep theirs.
void OptionsWindow::showRows(const std::vector<RowValue>& values, const char* second, const char* third) {
    for (std::size_t k = 0; k < values.size(); ++k) rows[k].slider->setValue(values[k].slider);
    for (std::size_t k = 0; k < values.size(); ++k) rows[k].text->setText(numberToText(values[k].stored()));
    if (second && third) {
        rows[0].label->setCaption(QStringLiteral("Drawwidth:"));
        rows[1].label->setCaption(QString::fromLatin1(second));
        rows[2].label->setCaption(QString::fromLatin1(third));
    }
    for (std::size_t k = 0; k < 3; ++k) rows[k].slider->setVisible(k < values.size());
    for (std::size_t k = 0; k < 3; ++k) rows[k].text->setVisible(k < values.size());
}

void OptionsWindow::sliderChange(int row) {
    const std::int16_t tool = canvas_.CurrentTool;
    const int v = rows[row].slider->value();
    const LayoutBinding& layout = layoutOf(tool);
    if (static_cast<std::size_t>(row) < layout.rows.size()) {
        layout.rows[row].keep(canvas_, tool, v);
        redrawPreview();
    }
    rows[row].text->setText(QString::number(v));
}

void OptionsWindow::textChange(int row) {
    const std::int16_t tool = canvas_.CurrentTool;
    const std::optional<double> x = typedNumber(rows[row].text->text());
    // Anything but a number from 1 to just below the slider's end leaves everything as typed.
    if (!x || !(1 <= *x && *x < RowDesigns[row].maximum)) return;
    const LayoutBinding& layout = layoutOf(tool);
    if (static_cast<std::size_t>(row) >= layout.rows.size()) return;
    layout.rows[row].keep(canvas_, tool, *x);
    preview.cls();
    rows[row].slider->setValue(rounded(*x));
    drawPreview();
}

void OptionsWindow::redrawPreview() {
    preview.cls();
    drawPreview();
}

void OptionsWindow::drawPreview() {
    if (layoutOf(canvas_.CurrentTool).preview == Preview::Dot) {
        dot(rows[0].slider->value());
    } else {
        preview.setDrawWidth(rounded(canvas_.SprayDotWidth.toDouble()));
        sprayDots();
    }
}

// Both previews lie around a point 40 twips above and left of the box's centre.
void OptionsWindow::dot(int width) {
    preview.setDrawWidth(width);
    preview.pset(preview.scaleWidth() / 2 - 40, preview.scaleHeight() / 2 - 40, preview.foreColor());
}

// The dots lean up and left of that point as the canvas spray's do around the pointer.
void OptionsWindow::sprayDots() {
    const double cx = preview.scaleWidth() / 2 - 40, cy = preview.scaleHeight() / 2 - 40;
    const double radius = canvas_.SprayRadius.toDouble();
    for (int i = 1; i <= canvas_.SprayDotCount; ++i) {
        const double r1 = random_.next(), r2 = random_.next(), r3 = random_.next(), r4 = random_.next();
        preview.pset(cx + radius * r1 - 2 * radius * r2, cy + radius * r3 - 2 * radius * r4, preview.foreColor());
    }
}

}  // namespace kv
