#include "program/MakeProgram.h"

#include "backgrounds/gradient/GradientCommands.h"
#include "backgrounds/pattern/PatternCommands.h"
#include "filters/FilterCommands.h"
#include "merge/MergeCommands.h"
#include "patterneditor/OpenPatternWindow.h"
#include "patterneditor/PatternEditorCommands.h"
#include "patterneditor/SavePatternWindow.h"
#include "tools/ToolButtons.h"

namespace kv {

std::unique_ptr<Program> makeProgram(Dialogs& dialogs) {
    auto program = std::make_unique<Program>(dialogs);
    registerToolControls(*program);
    registerGradientCommands(program->toolboxCommands);
    registerPatternCommands(program->toolboxCommands);
    registerFilterCommands(program->toolboxCommands);
    registerMergeCommands(program->toolboxCommands);
    registerPatternEditorCommands(program->toolboxCommands);
    program->openPatternWindow = std::make_unique<FormSlot<OpenPatternWindow>>();
    program->savePatternWindow = std::make_unique<FormSlot<SavePatternWindow>>();
    return program;
}

void registerToolControls(Program& program) {
    program.toolboxBuilders.push_back([&program](ToolboxWindow& toolbox) {
        buildToolControls(toolbox, program.toolEnvironment, program.dialogs);
    });
}

}  // namespace kv
