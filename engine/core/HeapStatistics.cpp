// The heap's figures from glibc's allocator statistics (mallinfo2), which cover every arena. Built
// with the address sanitizer, whose allocator replaces glibc's (mallinfo2 then reads zeros), the
// same figures come from the sanitizer's own allocator.
#include "engine/core/HeapStatistics.h"

#if defined(__SANITIZE_ADDRESS__)
#define PIPKIN_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPKIN_HEAP_FROM_SANITIZER 1
#endif
#endif

#if defined(PIPKIN_HEAP_FROM_SANITIZER)
#include <sanitizer/allocator_interface.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

HeapStatistics HeapStatistics::Read() {
    HeapStatistics s;
#if defined(PIPKIN_HEAP_FROM_SANITIZER)
    s.usedBytes = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    s.reservedBytes = static_cast<std::int64_t>(__sanitizer_get_heap_size());
    if (s.reservedBytes < s.usedBytes) s.reservedBytes = s.usedBytes;
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    s.usedBytes = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    s.reservedBytes = static_cast<std::int64_t>(info.arena + info.hblkhd);
#endif
    return s;
}

} // namespace engine
