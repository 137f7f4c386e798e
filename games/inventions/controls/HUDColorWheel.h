// HUDColorWheel: the colour wheel control. A finger spins it; each frame the colour under its
// pointer becomes the character's blockColor and the world's current colour. Let go, it spins on,
// slows down and stops, with a click per segment and a chime when a real spin comes to rest.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDColorWheel : public HUDModuleBase {
public:
    bool isDragging = false;
    float lastAngle = 0.0f;
    float spinSpeed = 0.0f;
    int currentAngleIndex = 0;
    float lastSpinSpeed = 0.0f;
    float spinTime = 0.0f;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerMove(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void Start() override;
    void Update() override;

    // The colour under the pointer for a wheel turned to z degrees with that many colours.
    static int ColorIndexFor(float z, int colorCount);

    // The control's z angle in 0 .. 360.
    float ZAngle() const;

private:
    void SetZ(float z);
    int ColorCount() const;
    float m_Z = 0.0f;
};

} // namespace Tinkra::Scripts::HUDModules
