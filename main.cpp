#include <QApplication>
#include <QMessageBox>

#include "program/MakeProgram.h"
#include "app/Artwork.h"
#include "app/MainWindow.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/ProgramStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setWindowIcon(kv::appIcon());
    QApplication::setStyle(new kv::ProgramStyle);

    std::unique_ptr<kv::Program> program;
    kv::QtDialogs dialogs([&]() -> QWidget* {
        return program && program->mainWindow.loaded() ? program->mainWindow.ifLoaded() : nullptr;
    });
    // An error no handler expected is reported and the program goes on.
    kv::setErrorReporter([&](const kv::RuntimeError& e) {
        dialogs.msgBox(QString::fromStdString(e.what()), kv::MsgOkOnly, QStringLiteral("Kelvora"));
    });
    program = kv::makeProgram(dialogs);
    kv::dispatch([&] { program->start(); });
    const int rc = QApplication::exec();
    kv::setErrorReporter(nullptr);
    return rc;
}
