// SaveScreenshot facade: forwards to the installed implementation, the platform's own by default.
#include "platform/SaveScreenshot.h"

#include "engine/io/ProcessState.h"
#include "platform/PluginException.h"

namespace platform::savescreenshot {

namespace {
// The pointer's holder is made on first use and never deleted, so it works during static
// initialisation and stays valid while other statics are destroyed.
std::shared_ptr<ISaveScreenshot>& CurrentSaveScreenshot() {
    static auto* current = new std::shared_ptr<ISaveScreenshot>();
    return *current;
}
} // namespace

// The implementation is made on the first call and kept; after SetImplementation(nullptr) the next
// call makes a new one. The caller's shared copy keeps its object alive across a later
// replacement.
std::shared_ptr<ISaveScreenshot> SaveScreenshot::instance() {
    auto& current = CurrentSaveScreenshot();
    if (!current) current = MakePlatformSaveScreenshot();
    if (!current) throw PluginException("com.vumovumo.savescreenshot.SaveScreenshot is not available");
    return current;
}

void SaveScreenshot::SetImplementation(std::shared_ptr<ISaveScreenshot> implementation) {
    CurrentSaveScreenshot() = std::move(implementation);
}

bool SaveScreenshot::IsPlainFileName(const std::string& name) {
    // Only the exact names "." and ".." are refused here, so "..a.png" passes while "a/b.png"
    // fails in the loop.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

} // namespace platform::savescreenshot

namespace {
const bool kSaveScreenshotReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: screenshot saving",
                                   [] { platform::savescreenshot::SaveScreenshot::SetImplementation(nullptr); });
} // namespace
