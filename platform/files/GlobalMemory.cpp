/*
 * Keeps byte blocks in a table under running handle numbers; locking and unlocking only move a
 * count, and a block stays until its handle is freed.
 */
#include "platform/files/GlobalMemory.h"

#include <utility>

namespace kv {

GlobalHandle GlobalMemory::allocate(std::vector<std::uint8_t> bytes) {
    const GlobalHandle handle = nextHandle_++;
    blocks_.emplace(handle, Block{std::move(bytes), 0});
    return handle;
}

std::uintptr_t GlobalMemory::lock(GlobalHandle handle) {
    const auto found = blocks_.find(handle);
    if (found == blocks_.end()) return 0;
    ++found->second.locks;
    // The address survives later allocations: a rehash of the map moves no elements, and nothing
    // here resizes the vector.
    return reinterpret_cast<std::uintptr_t>(found->second.bytes.data());
}

int GlobalMemory::unlock(GlobalHandle handle) {
    const auto found = blocks_.find(handle);
    if (found == blocks_.end()) return -1;
    Block& block = found->second;
    if (block.locks > 0) --block.locks;
    return block.locks;
}

bool GlobalMemory::free(GlobalHandle handle) { return blocks_.erase(handle) == 1; }

}  // namespace kv
