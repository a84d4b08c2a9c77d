// One libFuzzer binary a target: KELVORA_FUZZ_TARGET names it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzTargets.h"

namespace {

// Chosen in LLVMFuzzerInitialize, which libFuzzer calls before the first input; it stays null when
// no target has the wanted name.
void (*target)(kv::fuzz::Input) = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::fuzz::setUp();
    for (const kv::fuzz::Target& t : kv::fuzz::targets())
        if (t.name == KELVORA_FUZZ_TARGET) target = t.run;
    return target ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target({data, size});
    // A broken rule never gets here, as the target aborts.
    return 0;
}
