// DeviceTypeDetection and its two rules.
#include "framework/presentation/Layout/DeviceTypeDetection.h"

#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

#include <cmath>

namespace VumoLayout {

// Answers whether a pixel size is a phone's by passing it to one shared rule. The rule is picked
// at the first query and then kept, so a later change in the reported density has no effect until
// SetPlatform(nullptr) clears it. The callback registered at the end of the file does that
// clearing.
bool AndroidDeviceTypeDetectionPlatform::IsPhoneSize(const engine::Vector2& size) const {
    const float dpi = engine::Screen::dpi();
    if (!(dpi > 0.0f)) return false;
    // For example, 1920 x 1080 at 400 dpi is 4.8 x 2.7 inches, a diagonal of about 5.5, so it is a
    // phone.
    const float x = size.x / dpi, y = size.y / dpi;
    return std::sqrt(x * x + y * y) < m_MaxPhoneSizeInches;
}

bool DefaultDeviceTypeDetectionPlatform::IsPhoneSize(const engine::Vector2& size) const {
    // On a landscape screen 1920 x 1080 gives 1.78, a phone, and 1024 x 768 gives 1.33, not a
    // phone.
    const bool wide = engine::Screen::width() > engine::Screen::height();
    const float ratio = wide ? size.x / size.y : size.y / size.x;
    return ratio > 1.382353f;
}

namespace {
std::shared_ptr<IDeviceTypeDetectionPlatform>& Current() {
    // The holder is allocated once and not deleted, so it stays usable while other statics are
    // being destroyed.
    static auto* current = new std::shared_ptr<IDeviceTypeDetectionPlatform>();
    return *current;
}
} // namespace

const IDeviceTypeDetectionPlatform& DeviceTypeDetection::Platform() {
    auto& current = Current();
    if (!current) {
        if (engine::Screen::dpi() > 0.0f) current = std::make_shared<AndroidDeviceTypeDetectionPlatform>();
        else current = std::make_shared<DefaultDeviceTypeDetectionPlatform>();
    }
    return *current;
}

bool DeviceTypeDetection::IsPhoneSize(const engine::Vector2& size) { return Platform().IsPhoneSize(size); }

void DeviceTypeDetection::SetPlatform(std::shared_ptr<IDeviceTypeDetectionPlatform> platform) {
    Current() = std::move(platform);
}

} // namespace VumoLayout

namespace {
const bool kDeviceTypeDetectionReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "presentation: device type detection",
                                   [] { VumoLayout::DeviceTypeDetection::SetPlatform(nullptr); });
} // namespace
