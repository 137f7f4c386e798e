// ScreenUtility: points, density classes and the points-to-pixels ratio.
#include "framework/presentation/Layout/ScreenUtility.h"

#include "framework/presentation/Layout/DeviceTypeDetection.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace VumoLayout {

namespace {
// Derives the screen's class and its size in points from the pixel size, the density and the
// platform. The Kindle answer comes first, since it selects both the density threshold and the
// reference height, and it also rules out the phone class. PointsToPixelsRatio builds on these
// answers, and the height and width in points build on the ratio. Values are recomputed on each
// call, so they follow a resized window or a changed override.
std::optional<bool>& KindleOverride() {
    static std::optional<bool> value;
    return value;
}
} // namespace

engine::Vector2 ScreenUtility::Size() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

float ScreenUtility::Aspect() {
    engine::Vector2 s = Size();
    return s.x / s.y;
}

bool ScreenUtility::IsLandscape() { return engine::Screen::width() > engine::Screen::height(); }

bool ScreenUtility::IsKindle() {
    // The outer optional tells whether an override exists, so an override of false still beats the
    // platform's answer.
    if (KindleOverride()) return *KindleOverride();
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

// A Kindle-class device is never a phone here, however small its screen.
bool ScreenUtility::IsPhone() { return !IsKindle() && IsPhoneSize(Size()); }

bool ScreenUtility::IsPhoneSize(const engine::Vector2& size) { return DeviceTypeDetection::IsPhoneSize(size); }

bool ScreenUtility::IsRetina() {
    return engine::Screen::dpi() > static_cast<float>(IsKindle() ? STANDARD_KINDLE_DPI : STANDARD_DPI);
}

float ScreenUtility::PointsToPixelsRatio() {
    const bool kindle = IsKindle();
    // At or below the standard density one point is one pixel.
    if (!(engine::Screen::dpi() > static_cast<float>(kindle ? STANDARD_KINDLE_DPI : STANDARD_DPI))) return 1.0f;
    const engine::Vector2 s = Size();
    const float shorter = std::min(s.x, s.y);
    const float reference =
        kindle ? KINDLE_HEIGHT_IN_POINTS : (IsPhone() ? PHONE_HEIGHT_IN_POINTS : PAD_HEIGHT_IN_POINTS);
    // A 750 x 1334 phone at 326 dpi gives 750 / 320, about 2.34 pixels per point. The shorter side
    // is used, so rotating the device keeps the ratio.
    return shorter / reference;
}

float ScreenUtility::CalculateHeightInPoints() {
    if (IsEditor()) {
        const float reference = IsPhone() ? PHONE_HEIGHT_IN_POINTS : PAD_HEIGHT_IN_POINTS;
        return IsLandscape() ? reference : reference / Aspect();
    }
    return static_cast<float>(engine::Screen::height()) / PointsToPixelsRatio();
}

float ScreenUtility::WidthInPoints() {
    engine::Vector2 s = Size();
    // Scaling the height by the aspect keeps both sides on the same ratio: the phone above is
    // about 569 points high and 320 wide.
    return HeightInPoints() * s.x / s.y;
}

void ScreenUtility::SetKindleOverride(std::optional<bool> isKindle) { KindleOverride() = isKindle; }

} // namespace VumoLayout

namespace {
// The constant exists so that its initializer registers the callback, which returns IsKindle to
// the platform's answer.
const bool kScreenUtilityReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "presentation: tablet override",
                                   [] { VumoLayout::ScreenUtility::SetKindleOverride(std::nullopt); });
} // namespace
