// ScreenUtility: the current screen measured in points, the unit of three reference screens (a
// 480 x 320 phone, a 1024 x 768 pad, a 1280 x 800 Kindle-class Android tablet): whether it is a
// phone, Kindle-class or high density, how many pixels make a point, and its size in points.
// Every Android device counts as Kindle-class. Reads the engine's screen size and density.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API ScreenUtility {
public:
    static constexpr int32_t PHONE_WIDTH_IN_POINTS = 480;
    static constexpr int32_t PHONE_HEIGHT_IN_POINTS = 320;
    static constexpr int32_t PAD_WIDTH_IN_POINTS = 1024;
    static constexpr int32_t PAD_HEIGHT_IN_POINTS = 768;
    static constexpr int32_t KINDLE_WIDTH_IN_POINTS = 1280;
    static constexpr int32_t KINDLE_HEIGHT_IN_POINTS = 800;
    static constexpr int32_t STANDARD_DPI = 167;
    static constexpr int32_t STANDARD_KINDLE_DPI = 216;

    // (width, height) in pixels.
    static engine::Vector2 Size();
    static float Aspect();
    static float AspectFromSize(const engine::Vector2& size) { return size.x / size.y; }
    static bool IsLandscape();
    // Inside the authoring tool; never in the app.
    static bool IsEditor() { return false; }
    // On Android (or while simulated).
    static bool IsKindle();
    static bool IsPhone();
    static bool IsPhoneSize(const engine::Vector2& size);
    static bool IsRetina();
    static float PointsToPixelsRatio();
    static float HeightInPoints() { return CalculateHeightInPoints(); }
    static float WidthInPoints();
    static engine::Vector2 SizeInPoints() { return {WidthInPoints(), HeightInPoints()}; }
    static float CalculateHeightInPoints();

    // Answers IsKindle as given instead of by platform (tests, and a desktop window that should
    // behave like the Android device); nullopt restores the platform's answer.
    static void SetKindleOverride(std::optional<bool> isKindle);
};

} // namespace VumoLayout
