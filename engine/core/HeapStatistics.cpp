// The heap's figures from glibc's allocator statistics (mallinfo2), which cover every arena; under
// AddressSanitizer, whose allocator takes glibc's place (and leaves its statistics at zero), from
// the sanitizer's own.
#include "engine/core/HeapStatistics.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPKIN_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PIPKIN_HEAP_FROM_SANITIZER 1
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
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    s.usedBytes = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    s.reservedBytes = static_cast<std::int64_t>(info.arena + info.hblkhd);
#endif
    return s;
}

} // namespace engine
