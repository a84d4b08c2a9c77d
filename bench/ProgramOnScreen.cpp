// The program as main() starts it, on the screen, for timing it from outside through real X events
// (kv_xlatency, bench/idle.sh), set up first as its own controls would be by a user:
//   kv_on_screen largest-tile   the largest tile (3000 x 3000 twips, 200 x 200 pixels) made through
//                               the "New" dialog, with the freehand tool of the start-up
//   kv_on_screen every-window   besides the windows of the start-up, the two pattern windows opened
//                               by their Toolbox buttons
//   kv_on_screen every-window-steady-cursor
//                               the same with the text cursor not blinking, to show what Qt's
//                               blinking of a focused text box's cursor costs
// Once the splash has gone it prints where the tiles are on the screen, in pixels of the root window:
//   master X Y W H grid X Y W H visible 0|1
#include <QApplication>
#include <QStyleHints>
#include <QTimer>
#include <cstdio>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "platform/runtime/Guard.h"
#include "program/ProgramLaunch.h"
#include "support/UserActions.h"

namespace {

constexpr int OpenPatternButton = 72;
constexpr int SavePatternButton = 73;

QRect onScreen(QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

void printTilePlaces(kv::DrawWindow& draw) {
    const QRect master = onScreen(draw.tileView[0]);
    QRect grid;
    bool visible = true;
    for (kv::PictureBoxView* view : draw.tileView) {
        grid |= onScreen(view);
        visible = visible && view->visibleRegion() == QRegion(view->rect());
    }
    std::printf("master %d %d %d %d grid %d %d %d %d visible %d\n", master.x(), master.y(), master.width(),
                master.height(), grid.x(), grid.y(), grid.width(), grid.height(), visible ? 1 : 0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const QByteArray setUp = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (setUp != "largest-tile" && !setUp.startsWith("every-window")) {
        std::fprintf(stderr, "usage: kv_on_screen largest-tile|every-window|every-window-steady-cursor\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (setUp == "every-window-steady-cursor") QGuiApplication::styleHints()->setCursorFlashTime(0);
    kv::ProgramLaunch launch;
    kv::Program& program = launch.launched();
    kv::dispatch([&] {
        program.start();
        if (setUp == "largest-tile") {
            kv::test::newTile(program, 3000, 3000);
        } else {
            kv::test::clickToolbox(program, OpenPatternButton);
            kv::test::clickToolbox(program, SavePatternButton);
        }
    });
    // The splash closes 2000 ms after the start.
    QTimer::singleShot(2500, [&] { printTilePlaces(program.drawWindow()); });
    return QApplication::exec();
}
