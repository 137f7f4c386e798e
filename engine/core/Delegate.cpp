// The process-wide source of delegate identities.
#include "engine/core/Delegate.h"

#include <atomic>

namespace engine::detail {

uint64_t NextDelegateId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

} // namespace engine::detail
