#pragma once
// A fresh program for each test, in a private working directory, with scripted dialogs and an
// end-of-program statement that only records that it ran.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "program/Program.h"
#include "support/ScriptedDialogs.h"

namespace kv::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the start-up a user's launch runs: the splash's load and the main window's load.
    void startUp();
    // Clicks Toolbox button `number`, as a user's click on it would.
    void clickToolbox(int number);

    ScriptedDialogs dialogs;
    std::unique_ptr<Program> prog;
    QTemporaryDir workDir;
    QString previousDir;
    int endCalls = 0;
    std::vector<int> reportedErrors;
};

// True when every tile shows the same pixels as the master tile.
::testing::AssertionResult tilesAlike(Program& p);

}  // namespace kv::test
