#include "tools/OptionsWindow.h"

#include <optional>
#include <vector>

#include "program/Program.h"
#include "tools/ToolTable.h"
#include "platform/runtime/Numbers.h"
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

OptionsLayout layoutOf(std::int16_t tool) {
    const ToolRow* row = toolRow(tool);
    return row ? row->options : OptionsLayout::None;
}

int rounded(double v) { return static_cast<int>(roundHalfEven(v)); }

// The number a row's text holds, or none where it holds no number the runtime can read.
std::optional<double> typedNumber(const QString& text) {
    try {
        return Val(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

OptionsWindow::OptionsWindow() : Form({QStringLiteral("Options"), 3300, 3345, BorderStyle::FixedSingle, true}) {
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
    Program& p = program();
    const std::int16_t tool = p.CurrentTool;
    if (tool == laidOutTool_) return;
    const auto whole = [](std::int16_t& v) { return RowValue{[&v] { return double(v); }, v}; };
    const auto real = [](Variant& v) { return RowValue{[&v] { return v.toDouble(); }, rounded(v.toDouble())}; };
    switch (layoutOf(tool)) {
        case OptionsLayout::PenWidth:
            showRows({whole(p.DrawWidths[tool])}, "", "");
            laidOutTool_ = tool;
            dotPreview(rows[0].slider->value());
            break;
        case OptionsLayout::Spray:
            showRows({real(p.SprayRadius), real(p.SprayDotWidth), whole(p.SprayDotCount)}, "Pointwidth:", "Points:");
            laidOutTool_ = tool;
            sprayPreview();
            break;
        case OptionsLayout::Polyline:
            showRows({whole(p.DrawWidths[ToolMultiPolyline]), whole(p.PolylineSpacing), whole(p.PolylineCount)},
                     "Height:", "Number:");
            laidOutTool_ = tool;
            dotPreview(rows[0].slider->value());
            break;
        case OptionsLayout::None:
            // The labels keep their captions and the preview its drawing.
            showRows({}, nullptr, nullptr);
            laidOutTool_ = tool;
            break;
    }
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
    Program& p = program();
    const std::int16_t tool = p.CurrentTool;
    const int v = rows[row].slider->value();
    switch (layoutOf(tool)) {
        case OptionsLayout::PenWidth:
            if (row == 0) {
                p.DrawWidths[tool] = static_cast<std::int16_t>(v);
                dotPreview(v);
            }
            break;
        case OptionsLayout::Spray:
            if (row == 0) p.SprayRadius = Variant(static_cast<double>(v));
            if (row == 1) p.SprayDotWidth = Variant(static_cast<double>(v));
            if (row == 2) p.SprayDotCount = static_cast<std::int16_t>(v);
            sprayPreview();
            break;
        case OptionsLayout::Polyline:
            if (row == 0) p.DrawWidths[ToolMultiPolyline] = static_cast<std::int16_t>(v);
            if (row == 1) p.PolylineSpacing = static_cast<std::int16_t>(v);
            if (row == 2) p.PolylineCount = static_cast<std::int16_t>(v);
            dotPreview(rows[0].slider->value());
            break;
        case OptionsLayout::None: break;
    }
    rows[row].text->setText(QString::number(v));
}

void OptionsWindow::textChange(int row) {
    Program& p = program();
    const std::int16_t tool = p.CurrentTool;
    const std::optional<double> x = typedNumber(rows[row].text->text());
    // Anything but a number from 1 to just below the slider's end leaves everything as typed.
    if (!x || !(1 <= *x && *x < RowDesigns[row].maximum)) return;
    const int whole = rounded(*x);
    switch (layoutOf(tool)) {
        case OptionsLayout::PenWidth:
            if (row != 0) return;
            p.DrawWidths[tool] = static_cast<std::int16_t>(whole);
            preview.cls();
            rows[0].slider->setValue(whole);
            dot(whole);
            return;
        case OptionsLayout::Spray:
            if (row == 0) p.SprayRadius = Variant(*x);
            if (row == 1) p.SprayDotWidth = Variant(*x);
            if (row == 2) p.SprayDotCount = static_cast<std::int16_t>(whole);
            preview.cls();
            rows[row].slider->setValue(whole);
            preview.setDrawWidth(rounded(p.SprayDotWidth.toDouble()));
            sprayDots();
            return;
        case OptionsLayout::Polyline:
            if (row == 0) p.DrawWidths[ToolMultiPolyline] = static_cast<std::int16_t>(whole);
            if (row == 1) p.PolylineSpacing = static_cast<std::int16_t>(whole);
            if (row == 2) p.PolylineCount = static_cast<std::int16_t>(whole);
            preview.cls();
            rows[row].slider->setValue(whole);
            dot(rows[0].slider->value());
            return;
        case OptionsLayout::None: return;
    }
}

void OptionsWindow::dotPreview(int width) {
    preview.cls();
    dot(width);
}

// Both previews lie around a point 40 twips above and left of the box's centre.
void OptionsWindow::dot(int width) {
    preview.setDrawWidth(width);
    preview.pset(preview.scaleWidth() / 2 - 40, preview.scaleHeight() / 2 - 40, preview.foreColor());
}

void OptionsWindow::sprayPreview() {
    preview.cls();
    preview.setDrawWidth(rounded(program().SprayDotWidth.toDouble()));
    sprayDots();
}

// The dots lean up and left of that point as the canvas spray's do around the pointer.
void OptionsWindow::sprayDots() {
    Program& p = program();
    const double cx = preview.scaleWidth() / 2 - 40, cy = preview.scaleHeight() / 2 - 40;
    const double radius = p.SprayRadius.toDouble();
    for (int i = 1; i <= p.SprayDotCount; ++i) {
        const double r1 = p.random.next(), r2 = p.random.next(), r3 = p.random.next(), r4 = p.random.next();
        preview.pset(cx + radius * r1 - 2 * radius * r2, cy + radius * r3 - 2 * radius * r4, preview.foreColor());
    }
}

}  // namespace kv
