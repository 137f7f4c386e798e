// Localization facade: forwards to the installed implementation, the platform's own by default.
#include "platform/Localization.h"
#include "engine/io/ProcessState.h"

namespace platform::VumoLocalization {

namespace {
// The slot lives on the heap and is never destroyed, so a call made during process exit still
// finds it.
std::shared_ptr<ILocalization>& CurrentLocalization() {
    static auto* current = new std::shared_ptr<ILocalization>();
    if (!*current) *current = MakePlatformLocalization();
    return *current;
}
} // namespace

std::string Localization::_VumoLocalization_currentLocaleJson() {
    return CurrentLocalization()->_VumoLocalization_currentLocaleJson();
}

// Null is allowed: CurrentLocalization sees the empty slot at the next call and makes the
// platform's implementation again.
void Localization::SetImplementation(std::shared_ptr<ILocalization> implementation) {
    CurrentLocalization() = std::move(implementation);
}

} // namespace platform::VumoLocalization

namespace {
// The initialiser's side effect is what matters here, not the value: it registers the callback.
const bool kLocalizationReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: localization",
                                   [] { platform::VumoLocalization::Localization::SetImplementation(nullptr); });
} // namespace
