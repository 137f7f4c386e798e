// HUDJoystick: a stick pushed up to 0.5 from the control's centre; beyond a dead zone of 0.2 it
// drives the character along the stick's direction (ballRotationSpeed, at most 0.3) and reports
// that direction in radians (wheelAngle). Let go, the stick springs back.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDJoystick : public HUDModuleBase {
public:
    static constexpr float kMaxDistance = 0.5f;
    static constexpr float kDeadZone = 0.2f;

    engine::Ref<engine::GameObject> stick;
    float angle = 0.0f;
    float distance = 0.0f;
    bool isDragging = false;

    // Hit-tests the stick, not the control.
    bool acceptTouch(const engine::Vector2& fingerPos) override;
    void FingerMove(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void Update() override;

    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(stick);
    }

private:
    void PlaceStick();
};

} // namespace Tinkra::Scripts::HUDModules
