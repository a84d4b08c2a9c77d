/*
 * Assembles a Program on the caller's dialogs and fills its lists of Toolbox commands and control
 * builders. The Toolbox window is constructed from those two lists, so they are completed before
 * the program is handed back and the window can be opened.
 */
#include "program/MakeProgram.h"

#include "backgrounds/gradient/GradientCommands.h"
#include "backgrounds/pattern/PatternCommands.h"
#include "filters/FilterCommands.h"
#include "merge/MergeCommands.h"
#include "merge/MergeControls.h"
#include "patterneditor/PatternControls.h"
#include "patterneditor/PatternEditor.h"
#include "patterneditor/PatternEditorCommands.h"
#include "tools/ToolButtons.h"

namespace kv {

std::unique_ptr<Program> makeProgram(Dialogs& dialogs) {
    auto program = std::make_unique<Program>(dialogs);
    registerToolControls(*program);
    registerGradientCommands(program->toolboxCommands);
    registerPatternCommands(program->toolboxCommands);
    registerFilterCommands(program->toolboxCommands);
    registerMergeCommands(program->toolboxCommands);
    registerMergeControls(program->toolboxBuilders);
    // The editor has to exist before the calls below, which take a reference to it.
    program->patternEditor = std::make_shared<PatternEditor>();
    PatternEditor& editor = *program->patternEditor;
    registerPatternEditorControls(program->toolboxBuilders, program->commandSite, editor);
    program->openPatternWindow = makeOpenPatternSlot(program->commandSite, editor);
    program->savePatternWindow = makeSavePatternSlot(program->commandSite, editor);
    // Comes after both slots are made, because it dereferences them.
    registerPatternEditorCommands(program->toolboxCommands, editor, *program->openPatternWindow,
                                  *program->savePatternWindow);
    return program;
}

void registerToolControls(Program& program) {
    // Only stores the builder. It refers to the program that owns the list, and reads
    // toolEnvironment when the Toolbox is built.
    program.toolboxBuilders.push_back([&program](ToolboxWindow& toolbox) {
        buildToolControls(toolbox, program.toolEnvironment, program.dialogs);
    });
}

}  // namespace kv
