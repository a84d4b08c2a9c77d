#pragma once
// What a user's hand does, for the tests and the benchmarks: a new tile through the "New" dialog,
// a picture on the tile, a click on a Toolbox button.
#include <QImage>
#include <QString>

namespace kv {
class Program;
}

namespace kv::test {

// Opens "New" from the toolbar, types the size in twips and presses Ok.
void newTile(Program& p, const QString& widthTwips, const QString& heightTwips);
void newTile(Program& p, int widthTwips, int heightTwips);

// Puts `picture` on the master tile and shows it in all nine tiles.
void paintTile(Program& p, const QImage& picture);

// Clicks Toolbox button `number`, as a user's click on it would.
void clickToolbox(Program& p, int number);

}  // namespace kv::test
