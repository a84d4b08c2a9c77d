/*
 * Keeps the global pointer behind program() in step with the life of the one object it names. The
 * constructor's body sets it, so the members are built before program() can be used. The
 * destructor unloads the windows first and clears it last.
 */
#include "app/Program.h"

#include <QApplication>

#include "app/Form1.h"
#include "app/Form3.h"
#include "app/Form5.h"
#include "app/Form6.h"
#include "app/MDIForm1.h"
#include "canvas/Form2.h"
#include "canvas/Form4.h"
#include "canvas/Form7.h"
#include "canvas/Form9.h"

namespace kv {

namespace {
Program* current = nullptr;
}

Program& program() { return *current; }

Program::Program(Dialogs& d)
    : dialogs(d), EndProgram([] { QApplication::exit(0); }) {
    current = this;
}

Program::~Program() {
    // Child windows go before the frame that holds them.
    Form9.unload();
    Form7.unload();
    Form6.unload();
    Form5.unload();
    Form4.unload();
    Form3.unload();
    Form2.unload();
    Form1.unload();
    MDIForm1.unload();
    // Runs the deletions queued with deleteLater while program() still answers, since current is
    // cleared next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current = nullptr;
}

QMdiArea* Program::mdiArea() { return MDIForm1().area; }

PictureBox& Program::MasterTile() { return Form1().Picture1[0]; }

PictureBox& Program::ScratchTile() { return Form1().Picture1[1]; }

void Program::start() { Form6.show(nullptr); }

}  // namespace kv
