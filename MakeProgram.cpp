#include "MakeProgram.h"

namespace kv {

std::unique_ptr<Program> makeProgram(Dialogs& dialogs) { return std::make_unique<Program>(dialogs); }

}  // namespace kv
