#pragma once
// The program as the desktop starts it, for main and for the benchmark that times it on a real
// screen: the application's name, icon and style, the dialogs parented to the main window, the
// reporter of an error no handler expected (reported, and the program goes on), and the program.
// Made after the QApplication; its end stops the reports before the program goes.
#include <memory>

#include "platform/widgets/QtDialogs.h"
#include "program/Program.h"

namespace kv {

class ProgramLaunch {
public:
    ProgramLaunch();
    ~ProgramLaunch();
    ProgramLaunch(const ProgramLaunch&) = delete;
    ProgramLaunch& operator=(const ProgramLaunch&) = delete;

    Program& launched() { return *program_; }

private:
    std::unique_ptr<Program> program_;
    QtDialogs dialogs_;
};

}  // namespace kv
