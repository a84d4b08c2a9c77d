#pragma once
// Movable global memory as the classic system hands it out: a handle names a block, and only
// locking it yields the block's address. The handle is a key of our own table, so it stays a small
// 32-bit number while the address is a full-width pointer. A freed handle is never handed out
// again, so a stale or doubly freed handle is always refused.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kv {

using GlobalHandle = std::int32_t;

class GlobalMemory {
public:
    // Takes the bytes over as a new block and returns its handle, never 0.
    GlobalHandle allocate(std::vector<std::uint8_t> bytes);

    // The block's address, counting one lock more; 0 for a handle that names no block. The address
    // stays the same for the block's whole life.
    std::uintptr_t lock(GlobalHandle handle);

    // Counts one lock less and returns the locks left (an unlocked block stays at 0); -1 for a
    // handle that names no block.
    int unlock(GlobalHandle handle);

    // Frees the block whether it is locked or not; false for a handle that names no block.
    bool free(GlobalHandle handle);

private:
    struct Block {
        std::vector<std::uint8_t> bytes;
        int locks = 0;
    };
    std::unordered_map<GlobalHandle, Block> blocks_;
    GlobalHandle nextHandle_ = 1;
};

}  // namespace kv
