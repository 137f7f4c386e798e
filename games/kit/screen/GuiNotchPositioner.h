// GuiNotchPositioner: how far the screen's safe area (clear of notches, curved corners and system
// bars) lies inside the full screen, in the interface camera's world units, measured once at the
// first question, and in pixels, read afresh on each question. Buttons and control panels ask it
// for their margins. With debug set the questions answer fixed test values instead.
//
// The games differ in two points (Policy): whether measuring clears debug (a positioner made in
// debug then answers measured values from its first question on, except the bottom offset, which
// looks at debug before measuring), and whether the top offset has a debug value too.
#pragma once

#include "games/kit/screen/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace GamesKit {

class GAMES_KIT_SCREEN_API GuiNotchPositioner : public engine::Component {
public:
    enum class Mode { Portrait = 0, Landscape = 1 };
    struct Policy {
        bool setupClearsDebug = false;
        bool debugAnswersTop = false;
    };

    Policy policy;
    Mode mode = Mode::Portrait;
    // Screen top-right minus safe top-right, and safe bottom-left minus screen origin (world).
    engine::Vector3 offsetTopRight{0.0f};
    engine::Vector3 offsetBottomLeft{0.0f};
    // The world point of the screen's centre pixel (whole pixels).
    engine::Vector3 screenMiddle{0.0f};
    // The interface camera; the object's own camera when none is set.
    engine::Ref<engine::Camera> guiCamera;
    bool isInitialized = false;
    float debugOffset = 1.0f;
    // Whether the safe area's left edge lies inside the screen (a notch or bar on the left).
    bool isNotched = false;
    bool debug = false;

    void Setup();
    float GetOffsetLeft();
    float GetOffsetRight();
    float GetOffsetBottom();
    float GetOffsetTop();
    float GetXOffset(const engine::Vector3& position);
    float GetYoffset(const engine::Vector3& position);
    float GetWidthSafeArePercentage();
    float GetNotchOffsetInPixels();
    float GetBottomBarOffsetInPixels();
    bool GetIsNotched();

private:
    void EnsureSetup() {
        if (!isInitialized) Setup();
    }
};

} // namespace GamesKit
