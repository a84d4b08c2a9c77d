#include "MakeProgram.h"

namespace kv {

std::unique_ptr<Program> makeProgram(Dialogs& dialogs) {
    auto program = std::make_unique<Program>(dialogs);
    return program;
}

}  // namespace kv
