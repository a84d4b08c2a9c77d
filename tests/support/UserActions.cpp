/*
 * Plays user actions by working the program's own controls, so the handlers behind them run as
 * they would for a real click.
 */
#include "support/UserActions.h"

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "program/Program.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxWindow.h"

namespace kv::test {

void newTile(Program& p, const QString& widthTwips, const QString& heightTwips) {
    p.mainWindow().toolbar->click(ToolbarKey::New);
    // The sizes go in as text, so a test can also type something that is not a number.
    p.newTileDialog().widthBox->setText(widthTwips);
    p.newTileDialog().heightBox->setText(heightTwips);
    p.newTileDialog().okButton->click();
}

void newTile(Program& p, int widthTwips, int heightTwips) {
    newTile(p, QString::number(widthTwips), QString::number(heightTwips));
}

void paintTile(Program& p, const QImage& picture) {
    p.MasterTile().setPicture(picture);
    // Without this the other eight tiles would keep their old picture.
    PropagateTile(p.drawWindow(), 0);
}

void clickToolbox(Program& p, int number) { p.toolboxWindow().buttons[number]->Click.raise(); }

}  // namespace kv::test
