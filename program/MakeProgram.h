#pragma once
// Builds the program, with every subsystem's Toolbox commands registered, for main() and the tests.
#include <memory>

#include "program/Program.h"

namespace kv {

std::unique_ptr<Program> makeProgram(Dialogs& dialogs);

// Has the Toolbox build the tools' own controls on itself: their buttons, the palette and the swatches.
void registerToolControls(Program& program);

}  // namespace kv
