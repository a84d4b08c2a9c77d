// The program as main() starts it, on the screen, with the largest tile (3000 x 3000 twips,
// 200 x 200 pixels) made through its own "New" dialog and the freehand tool of the start-up, for timing it
// through real X events from outside (kv_xlatency). Once the splash has gone it prints where the
// tiles are on the screen, in pixels of the root window:
//   master X Y W H grid X Y W H visible 0|1
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "MakeProgram.h"
#include "app/Artwork.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "platform/Guard.h"
#include "platform/QtDialogs.h"
#include "support/UserActions.h"

namespace {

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setWindowIcon(kv::appIcon());

    std::unique_ptr<kv::Program> program;
    kv::QtDialogs dialogs([&]() -> QWidget* {
        return program && program->mainWindow.loaded() ? program->mainWindow.ifLoaded() : nullptr;
    });
    kv::setErrorReporter([&](const kv::RuntimeError& e) {
        dialogs.msgBox(QString::fromStdString(e.what()), kv::MsgOkOnly, QStringLiteral("Kelvora"));
    });
    program = kv::makeProgram(dialogs);
    kv::dispatch([&] {
        program->start();
        kv::test::newTile(*program, 3000, 3000);
    });
    // The splash closes 2000 ms after the start.
    QTimer::singleShot(2500, [&] { printTilePlaces(program->drawWindow()); });
    const int rc = QApplication::exec();
    kv::setErrorReporter(nullptr);
    return rc;
}
