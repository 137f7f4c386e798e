// DiskUtil facade: forwards to the installed implementation, the platform's own by default.
#include "platform/DiskUtil.h"
#include "engine/io/ProcessState.h"

namespace platform::vumoutils {

namespace {
// Returns the slot itself, so SetImplementation can assign through it. The check runs on every
// call, so a slot left null is refilled with the platform's implementation at the next use.
std::shared_ptr<IDiskUtil>& CurrentDiskUtil() {
    static auto* current = new std::shared_ptr<IDiskUtil>();
    if (!*current) *current = MakePlatformDiskUtil();
    return *current;
}
} // namespace

std::int64_t DiskUtil::_GetAvailableBytes(bool externalStorage) {
    return CurrentDiskUtil()->_GetAvailableBytes(externalStorage);
}

std::int64_t DiskUtil::_GetTotalBytes(bool externalStorage) {
    return CurrentDiskUtil()->_GetTotalBytes(externalStorage);
}

void DiskUtil::SetImplementation(std::shared_ptr<IDiskUtil> implementation) {
    CurrentDiskUtil() = std::move(implementation);
}

} // namespace platform::vumoutils

namespace {
// The constant exists so that Register runs during static initialisation; the callback empties the
// slot, dropping any replacement.
const bool kDiskUtilReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: disk", [] {
    platform::vumoutils::DiskUtil::SetImplementation(nullptr);
});
} // namespace
