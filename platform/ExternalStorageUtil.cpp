// ExternalStorageUtil facade: forwards to the installed implementation, the platform's own by default.
#include "platform/ExternalStorageUtil.h"
#include "engine/io/ProcessState.h"

namespace platform::vumoutils {

namespace {
// Creates the implementation on first use and again whenever the slot is null, so callers can
// dereference the result without a check.
std::shared_ptr<IExternalStorageUtil>& CurrentExternalStorageUtil() {
    static auto* current = new std::shared_ptr<IExternalStorageUtil>();
    if (!*current) *current = MakePlatformExternalStorageUtil();
    return *current;
}
} // namespace

// On the desktop a missing folder gives false here, while _GetExternalPublicDirectory throws for
// it.
bool ExternalStorageUtil::_IsExternalStorageReadAndWritable() {
    return CurrentExternalStorageUtil()->_IsExternalStorageReadAndWritable();
}

std::string ExternalStorageUtil::_GetExternalPublicDirectory() {
    return CurrentExternalStorageUtil()->_GetExternalPublicDirectory();
}

void ExternalStorageUtil::SetImplementation(std::shared_ptr<IExternalStorageUtil> implementation) {
    CurrentExternalStorageUtil() = std::move(implementation);
}

} // namespace platform::vumoutils

namespace {
// Runs at static initialisation; the callback nulls the slot, and the next query builds a fresh
// implementation.
const bool kExternalStorageUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: external storage",
                                   [] { platform::vumoutils::ExternalStorageUtil::SetImplementation(nullptr); });
} // namespace
