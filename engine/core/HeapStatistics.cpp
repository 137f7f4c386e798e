// The heap's figures from glibc's allocator statistics (mallinfo2), which cover every arena.
#include "engine/core/HeapStatistics.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

HeapStatistics HeapStatistics::Read() {
    HeapStatistics s;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    s.usedBytes = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    s.reservedBytes = static_cast<std::int64_t>(info.arena + info.hblkhd);
#endif
    return s;
}

} // namespace engine
