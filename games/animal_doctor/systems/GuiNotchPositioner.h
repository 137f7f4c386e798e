// GuiNotchPositioner: how far the screen's safe area is inset at each edge, in world units of the
// interface camera, measured once at the first query. While `debug` is still set the queries give
// fixed stand-in values. GUI_Notch_Movable lifts an object by the bottom inset when it starts.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API GuiNotchPositioner : public engine::Component {
public:
    enum class Mode : int32_t { Portrait = 0, Landscape = 1 };

    Mode mode = Mode::Portrait;
    engine::Vector3 offsetTopRight{0.0f}, offsetBottomLeft{0.0f}, screenMiddle{0.0f};
    engine::Ref<engine::Camera> guiCamera;
    bool isInitialized = false;
    float debugOffset = 1.0f;
    bool debug = true;

    void Setup();
    float GetYoffset(const engine::Vector3& position);
    float GetXOffset(const engine::Vector3& position);
    float GetWidthSafeArePercentage();
    float GetNotchOffsetInPixels();
    float GetOffsetLeft();
    float GetOffsetRight();
    float GetOffsetTop();
    float GetOffsetBottom();

private:
    void EnsureSetup();
};

class GAMES_ANIMAL_DOCTOR_API GUI_Notch_Movable : public engine::Component {
public:
    engine::Ref<GuiNotchPositioner> notchPositioner;
    void Start() override;
};

} // namespace Pawlo
