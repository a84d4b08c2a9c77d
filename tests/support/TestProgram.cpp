/*
 * Builds a program around scripted dialogs for each test and takes it down again, and compares the
 * tiles of its draw window. Reported errors and end-of-program calls are collected in the fixture.
 */
#include "support/TestProgram.h"

#include <QCoreApplication>

#include "program/MakeProgram.h"
#include "app/DrawWindow.h"
#include "platform/runtime/Guard.h"
#include "support/UserActions.h"

namespace kv::test {

void ProgramTest::SetUp() {
    previousDir = QDir::currentPath();
    ASSERT_TRUE(workDir.isValid());
    QDir::setCurrent(workDir.path());
    setErrorReporter([this](const RuntimeError& e) { reportedErrors.push_back(e.number()); });
    prog = makeProgram(dialogs);
    prog->EndProgram = [this] { ++endCalls; };
}

void ProgramTest::TearDown() {
    // The program goes first, then its deferred deletions, while the error reporter and the
    // working directory are still in place.
    prog.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setErrorReporter(nullptr);
    QDir::setCurrent(previousDir);
}

void ProgramTest::startUp() { prog->start(); }

void ProgramTest::clickToolbox(int number) { test::clickToolbox(*prog, number); }

::testing::AssertionResult tilesAlike(Program& p) {
    const QImage master = p.MasterTile().image();
    // Tile 0 is the master itself, so comparing starts at 1.
    for (int i = 1; i < 9; ++i) {
        if (p.drawWindow().tiles[i].image() != master)
            return ::testing::AssertionFailure() << "tile " << i << " differs from the master tile";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
