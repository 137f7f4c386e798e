// IDeviceTypeDetectionPlatform: a rule that decides whether a pixel size counts as a phone,
// with its two rules: the diagonal in inches (screens that report a density) and the shape
// (screens that do not).
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API IDeviceTypeDetectionPlatform {
public:
    virtual ~IDeviceTypeDetectionPlatform() = default;
    virtual bool IsPhoneSize(const engine::Vector2& size) const = 0;
};

// A phone when the diagonal, at the screen's reported density, is below 7 inches.
class FRAMEWORK_PRESENTATION_API AndroidDeviceTypeDetectionPlatform : public IDeviceTypeDetectionPlatform {
public:
    static constexpr float m_MaxPhoneSizeInches = 7.0f;
    bool IsPhoneSize(const engine::Vector2& size) const override;
};

// A phone when the long side is more than 1.382353 times the short one; the screen's own
// orientation decides which of size's sides is taken as the long one.
class FRAMEWORK_PRESENTATION_API DefaultDeviceTypeDetectionPlatform : public IDeviceTypeDetectionPlatform {
public:
    bool IsPhoneSize(const engine::Vector2& size) const override;
};

} // namespace VumoLayout
