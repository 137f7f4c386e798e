// DeviceTypeDetection: whether a pixel size counts as a phone, by the rule chosen on first use:
// the diagonal rule when the screen reports a density above zero, the shape rule otherwise.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/IDeviceTypeDetectionPlatform.h"

#include <memory>

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API DeviceTypeDetection {
public:
    static bool IsPhoneSize(const engine::Vector2& size);
    // The rule in use (chosen on first use).
    static const IDeviceTypeDetectionPlatform& Platform();
    // Replaces the rule; null chooses again at the next use (tests).
    static void SetPlatform(std::shared_ptr<IDeviceTypeDetectionPlatform> platform);
};

} // namespace VumoLayout
