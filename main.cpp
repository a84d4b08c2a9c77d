/*
 * Creates the QApplication first, starts the launch through dispatch, then runs the event loop,
 * whose exit code is returned.
 */
#include <QApplication>

#include "platform/runtime/Guard.h"
#include "program/ProgramLaunch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ProgramLaunch launch;
    kv::dispatch([&] { launch.launched().start(); });
    return QApplication::exec();
}
