/*
 * Creates the program around the caller's dialogs and lets each command family add its buttons to
 * the toolbox commands before the caller receives ownership of the finished object.
 */
#include "MakeProgram.h"

#include "backgrounds/gradient/GradientCommands.h"
#include "backgrounds/pattern/PatternCommands.h"
#include "filters/FilterCommands.h"
#include "merge/MergeCommands.h"

namespace kv {

std::unique_ptr<Program> makeProgram(Dialogs& dialogs) {
    auto program = std::make_unique<Program>(dialogs);
    registerGradientCommands(program->toolboxCommands);
    registerPatternCommands(program->toolboxCommands);
    registerFilterCommands(program->toolboxCommands);
    registerMergeCommands(program->toolboxCommands);
    return program;
}

}  // namespace kv
