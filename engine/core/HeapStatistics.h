// HeapStatistics: what the process's object heap (the C allocator) holds now, for developer
// meters and memory figures: bytes handed out and bytes taken from the system for it.
#pragma once

#include "engine/core/Export.h"

#include <cstdint>

namespace engine {

struct ENGINE_CORE_API HeapStatistics {
    // Bytes in use by the program (small blocks and separately mapped large ones).
    std::int64_t usedBytes = 0;
    // Bytes the allocator has taken from the system (used and free together).
    std::int64_t reservedBytes = 0;

    // The allocator's figures at this moment (zeros where the platform reports none).
    static HeapStatistics Read();
    // usedBytes / reservedBytes; 0 when nothing is reserved.
    double UsedFraction() const {
        return reservedBytes > 0 ? static_cast<double>(usedBytes) / static_cast<double>(reservedBytes) : 0.0;
    }
};

} // namespace engine
