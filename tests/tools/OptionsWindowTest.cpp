#include "CanvasFixture.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxButtons.h"
#include "tools/OptionsWindow.h"

namespace kv::test {

namespace {

// The Toolbox buttons of the tools.

}  // namespace

class Options : public CanvasTest {
protected:
    OptionsWindow& options() { return prog->optionsWindow(); }
    OptionsWindow::Row& row(int k) { return options().rows[k]; }
    // What a row shows: its caption, and its text and slider where they are shown.
    std::string shown(int k) {
        OptionsWindow::Row& r = row(k);
        std::string s = r.label->caption().toStdString();
        if (r.text->isVisibleTo(&options())) s += " " + r.text->text().toStdString();
        if (r.slider->isVisibleTo(&options())) s += " [" + std::to_string(r.slider->value()) + "]";
        return s;
    }
    void type(int k, const QString& text) { row(k).text->setText(text); }
    // How many pixels of the preview are drawn.
    int previewInk() {
        const QImage image = options().preview.image();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
        return ink;
    }
};

TEST_F(Options, EachToolShowsItsRowsWithItsValues) {
    struct Case {
        int button;
        std::array<std::string, 3> rows;
    };
    const Case cases[] = {
        // Right after start-up the panel shows the defaults start-up gave.
        {Draw, {"Drawwidth: 10 [10]", "", ""}},
        {Spray, {"Drawwidth: 10 [10]", "Pointwidth: 2 [2]", "Points: 100 [100]"}},
        {MultiPolyline, {"Drawwidth: 1 [1]", "Height: 3 [3]", "Number: 2 [2]"}},
        // A tool without a width of its own shows 0, its slider at the low end.
        {Line, {"Drawwidth: 0 [1]", "", ""}},
        {Spray, {"Drawwidth: 10 [10]", "Pointwidth: 2 [2]", "Points: 100 [100]"}},
        // An empty panel keeps the captions it had.
        {Text, {"Drawwidth:", "Pointwidth:", "Points:"}},
        {Draw, {"Drawwidth: 10 [10]", "", ""}},
    };
    EXPECT_EQ(shown(0), cases[0].rows[0]);
    for (const Case& c : cases) {
        clickToolbox(c.button);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(shown(k), c.rows[k]) << "button " << c.button << " row " << k + 1;
    }
}

TEST_F(Options, TheWidthRowTakesOnlyNumbersOfItsRange) {
    struct Case {
        const char* typed;
        std::int16_t width;   // the Draw tool's width afterwards
        int slider;
        const char* text;     // what the text box shows afterwards
    };
    const Case cases[] = {
        {"999", 999, 999, "999"}, {"1000", 999, 999, "1000"}, {"0", 999, 999, "0"},
        {"abc", 999, 999, "abc"}, {"", 999, 999, ""},         {"1e400", 999, 999, "1e400"},
        {"7.5", 8, 8, "8"},       {"6.5", 6, 6, "6"},         {"05", 5, 5, "5"},
        {"7", 7, 7, "7"},         {"1", 1, 1, "1"},
    };
    for (const Case& c : cases) {
        type(0, QString::fromLatin1(c.typed));
        EXPECT_EQ(prog->DrawWidths[ToolDraw], c.width) << c.typed;
        EXPECT_EQ(row(0).slider->value(), c.slider) << c.typed;
        EXPECT_EQ(row(0).text->text().toStdString(), c.text) << c.typed;
    }
    EXPECT_TRUE(reportedErrors.empty());
    // The slider's own end is reached by the slider alone.
    row(0).slider->setValue(1000);
    EXPECT_EQ(prog->DrawWidths[ToolDraw], 1000);
    EXPECT_EQ(row(0).text->text(), "1000");
}

TEST_F(Options, TheSpraySpreadKeepsAFractionOnlyWhereTheSliderDoesNotMove) {
    clickToolbox(Spray);
    type(0, "12.5");
    EXPECT_EQ(prog->SprayRadius.toDouble(), 12);
    EXPECT_EQ(row(0).slider->value(), 12);
    EXPECT_EQ(row(0).text->text(), "12");
    type(0, "12.5");
    EXPECT_EQ(prog->SprayRadius.toDouble(), 12.5);
    EXPECT_EQ(row(0).text->text(), "12.5");
    // The dot width keeps its fraction as well; its slider stays at 2.
    type(1, "2.5");
    EXPECT_EQ(prog->SprayDotWidth.toDouble(), 2.5);
    EXPECT_EQ(row(1).text->text(), "2.5");
    // Row 3 reaches 200 by its slider; the text box then holds what its own test refuses.
    row(2).slider->setValue(200);
    EXPECT_EQ(prog->SprayDotCount, 200);
    EXPECT_EQ(row(2).text->text(), "200");
    type(2, "200");
    EXPECT_EQ(prog->SprayDotCount, 200);
}

// Laid out again, the spread's slider takes the rounded value, so the text shows it too.
TEST_F(Options, ASpraySpreadWhoseSliderMovesOnTheWayBackIsRounded) {
    clickToolbox(Spray);
    type(0, "12");
    type(0, "12.5");
    ASSERT_EQ(prog->SprayRadius.toDouble(), 12.5);
    clickToolbox(MultiPolyline);
    clickToolbox(Spray);
    EXPECT_EQ(prog->SprayRadius.toDouble(), 12);
    EXPECT_EQ(shown(0), "Drawwidth: 12 [12]");
}

TEST_F(Options, ThePointwidthSliderSetsTheDotWidthAlone) {
    clickToolbox(Spray);
    row(1).slider->setValue(7);
    EXPECT_EQ(prog->SprayDotWidth.toDouble(), 7);
    EXPECT_EQ(prog->SprayRadius.toDouble(), 10);
    EXPECT_EQ(shown(1), "Pointwidth: 7 [7]");
}

TEST_F(Options, ThePreviewShowsADotOfTheWidthOrASprayLeaningUpAndLeft) {
    clickToolbox(Line);
    type(0, "9");
    const int dot = previewInk();
    EXPECT_GT(dot, 9 * 9 / 2);
    EXPECT_LT(dot, 9 * 9);
    clickToolbox(Spray);
    // The spray's dots lie between 2R before and R after the preview's point, R = 10 twips.
    const QImage image = options().preview.image();
    const int cx = static_cast<int>(std::lround((975 / 2.0 - 40) / 15));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                EXPECT_GE(x, cx - 3);
                EXPECT_LE(x, cx + 2);
            }
    EXPECT_GT(previewInk(), 0);
}

TEST_F(Options, AWidthSetHereIsTheWidthTheToolDrawsWith) {
    clickToolbox(Point);
    type(0, "5");
    press(0, LeftButton, 600, 600);
    // A round 5-pixel dot centred on pixel (40, 40).
    EXPECT_EQ(pixel(38, 40), 0);
    EXPECT_EQ(pixel(42, 40), 0);
    EXPECT_EQ(pixel(37, 40), 0xFFFFFF);
    EXPECT_EQ(pixel(43, 40), 0xFFFFFF);
}

TEST_F(Options, ReopeningShowsTheCurrentToolsRowsAndValues) {
    clickToolbox(MultiPolyline);
    type(1, "7");
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleOptionsWindow);
    ASSERT_FALSE(prog->optionsWindow.loaded());
    clickToolbox(Spray);
    clickToolbox(MultiPolyline);
    prog->mainWindow().toolbar->click(ToolbarKey::ToggleOptionsWindow);
    EXPECT_EQ(shown(1), "Height: 7 [7]");
    EXPECT_EQ(prog->PolylineSpacing, 7);
}

}  // namespace kv::test
