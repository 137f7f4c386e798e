// ExternalStorageUtil facade: forwards to the installed implementation, the platform's own by default.
#include "platform/ExternalStorageUtil.h"
#include "engine/io/ProcessState.h"

namespace platform::vumoutils {

namespace {
std::shared_ptr<IExternalStorageUtil>& Current() {
    static auto* current = new std::shared_ptr<IExternalStorageUtil>();
    if (!*current) *current = MakePlatformExternalStorageUtil();
    return *current;
}
} // namespace

bool ExternalStorageUtil::_IsExternalStorageReadAndWritable() { return Current()->_IsExternalStorageReadAndWritable(); }

std::string ExternalStorageUtil::_GetExternalPublicDirectory() { return Current()->_GetExternalPublicDirectory(); }

void ExternalStorageUtil::SetImplementation(std::shared_ptr<IExternalStorageUtil> implementation) {
    Current() = std::move(implementation);
}

} // namespace platform::vumoutils

namespace {
const bool kProcessStateReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: external storage",
                                   [] { platform::vumoutils::ExternalStorageUtil::SetImplementation(nullptr); });
} // namespace
