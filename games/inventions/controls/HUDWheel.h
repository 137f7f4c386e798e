// HUDWheel: the steering wheel. A finger turning around it turns it by at most maxAngle either way;
// the character reads the signed angle (wheelAngle, degrees) and the side it is turned to beyond 10
// degrees (wheelDirection 1 or 2). Let go, it turns back to straight at 90 degrees a second.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDWheel : public HUDModuleBase {
public:
    static constexpr float kReturnDegreesPerSecond = 90.0f;

    float maxAngle = 15.0f;
    float offset = 0.0f;
    bool isDragging = false;
    int currentAngleIndex = 0;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerMove(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void Update() override;
    void OnDisable() override;

    // The control's z angle in 0 .. 360.
    float ZAngle() const;

private:
    // Turns the control to 0 about x, 180 about y and `z` about z.
    void SetZ(float z);
    float m_Z = 0.0f;
};

} // namespace Tinkra::Scripts::HUDModules
