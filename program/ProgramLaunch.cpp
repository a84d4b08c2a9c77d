/*
 * Sets the application's name, icon and style, then the error reporter, and builds the program
 * last, so an error reported during the building can already be shown.
 */
#include "program/ProgramLaunch.h"

#include <QApplication>

#include "app/Artwork.h"
#include "app/MainWindow.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/ProgramStyle.h"
#include "program/MakeProgram.h"

namespace kv {

ProgramLaunch::ProgramLaunch()
    : dialogs_([this]() -> QWidget* {
          // program_ is null until makeProgram() returns. ifLoaded() keeps a message from loading
          // the main window merely to have a parent.
          return program_ && program_->mainWindow.loaded() ? program_->mainWindow.ifLoaded() : nullptr;
      }) {
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setWindowIcon(appIcon());
    QApplication::setStyle(new ProgramStyle);
    setErrorReporter([this](const RuntimeError& e) {
        dialogs_.msgBox(QString::fromStdString(e.what()), MsgOkOnly, QStringLiteral("Kelvora"));
    });
    program_ = makeProgram(dialogs_);
}

// The reporter captures this, so it is removed before the members go.
ProgramLaunch::~ProgramLaunch() { setErrorReporter(nullptr); }

}  // namespace kv
