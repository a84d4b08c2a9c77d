/*
 * Checks the new-tile dialog from its opening to its effect on the nine tiles. SetUp() starts the
 * program and opens the dialog from the toolbar, so a test begins with it loaded; submit() fills
 * both size fields and presses OK. A valid size unloads the dialog and lays the tiles out again,
 * while a refused one leaves it loaded for the next try. Sizes are typed in units of which 15 make
 * one pixel.
 */
#include "app/DrawWindow.h"
#include "app/NewTileDialog.h"
#include "app/MainWindow.h"
#include "support/TestProgram.h"
#include "app/ToolbarKeys.h"

namespace kv::test {

class NewDialog : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startUp();
        prog->mainWindow().toolbar->click(ToolbarKey::New);
        ASSERT_TRUE(prog->newTileDialog.loaded());
    }
    void submit(const QString& w, const QString& h) {
        prog->newTileDialog().widthBox->setText(w);
        prog->newTileDialog().heightBox->setText(h);
        prog->newTileDialog().okButton->click();
    }
};

TEST_F(NewDialog, StartsAt1837WithTheHiddenUnitList) {
    NewTileDialog& d = prog->newTileDialog();
    EXPECT_EQ(d.widthBox->text(), "1837");
    EXPECT_EQ(d.heightBox->text(), "1837");
    EXPECT_FALSE(d.unitBox->isVisibleTo(&d));
    EXPECT_EQ(d.unitBox->listCount(), 7);
    EXPECT_EQ(d.unitBox->list(6), "Centimeter");
}

TEST_F(NewDialog, RefusesSizesOutsideFiftyToThreeThousand) {
    const QStringList refused{"49", "3001", "-5", "", "abc", "12ab"};
    for (const QString& bad : refused) {
        for (bool inWidth : {true, false}) {
            // Only one field is bad at a time, with 100 in the other, so a refusal must come from
            // the field under test.
            submit(inWidth ? bad : "100", inWidth ? "100" : bad);
            EXPECT_TRUE(prog->newTileDialog.loaded()) << bad.toStdString();
            EXPECT_EQ(prog->MasterTile().width(), 1837) << bad.toStdString();
            EXPECT_EQ(prog->MasterTile().height(), 1837) << bad.toStdString();
        }
    }
}

TEST_F(NewDialog, LaysTheTilesOutEdgeToEdge) {
    struct Case {
        const char* w;
        const char* h;
        int pw, ph;
    };
    // Pixel sizes are the units divided by 15 and rounded to the nearest: 50 gives 3.33, so 3;
    // 1000 gives 66.67, so 67; 1837 gives 122.47, so 122.
    for (const Case& c : {Case{"50", "3000", 3, 200}, Case{"3000", "50", 200, 3}, Case{"1837", "1000", 122, 67}}) {
        // The dialog is still open from SetUp() in the first round; each accepted size unloads it,
        // so later rounds must open it again.
        if (!prog->newTileDialog.loaded()) prog->mainWindow().toolbar->click(ToolbarKey::New);
        submit(c.w, c.h);
        EXPECT_FALSE(prog->newTileDialog.loaded());
        DrawWindow& draw = prog->drawWindow();
        const double W = QString(c.w).toDouble(), H = QString(c.h).toDouble();
        for (int i = 0; i < 9; ++i) {
            const PictureBox& t = draw.tiles[i];
            EXPECT_EQ(t.left(), DrawWindow::TileColumn[i] * W);
            EXPECT_EQ(t.top(), DrawWindow::TileRow[i] * H);
            EXPECT_EQ(t.pixelWidth(), c.pw);
            EXPECT_EQ(t.pixelHeight(), c.ph);
            EXPECT_EQ(draw.tileView[i]->geometry(),
                      QRect(DrawWindow::TileColumn[i] * c.pw, DrawWindow::TileRow[i] * c.ph, c.pw, c.ph));
        }
        EXPECT_EQ(draw.Width(), 3 * W + 120);
        EXPECT_EQ(draw.Height(), 3 * H + 380);
        EXPECT_EQ(draw.size(), QSize(3 * c.pw, 3 * c.ph));
    }
}

TEST_F(NewDialog, KeepsABackgroundPictureButClearsDrawings) {
    PictureBox& master = prog->MasterTile();
    master.pset(150, 150, 0x0000FF);
    EXPECT_EQ(master.pixel(10, 10), 0x0000FF);
    submit("1500", "1500");
    EXPECT_EQ(master.pixel(10, 10), 0xFFFFFF);
    EXPECT_TRUE(tilesAlike(*prog));

    QImage picture(150, 150, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    master.setPicture(picture);
    prog->mainWindow().toolbar->click(ToolbarKey::New);
    // 3000 units make 200 pixels, more than the picture's 150, so pixel 149 is the picture's last
    // and pixel 150 the first white one beyond it.
    submit("3000", "3000");
    EXPECT_EQ(master.pixel(149, 149), rgb(0, 128, 0));
    EXPECT_EQ(master.pixel(150, 150), 0xFFFFFF);
    EXPECT_TRUE(tilesAlike(*prog));
}

TEST_F(NewDialog, CancelClosesAndChangesNothing) {
    prog->newTileDialog().cancelButton->click();
    EXPECT_FALSE(prog->newTileDialog.loaded());
    EXPECT_EQ(prog->MasterTile().width(), 1837);
}

}  // namespace kv::test
