// HUDBlockSwitch: the lever switch. A tap flips it (when the lever is not still turning), the lever
// turns half a turn about its x axis at up to 600 degrees a second, and the character hears the
// new state through ToggleSwitch; a new flip is taken only once the lever has arrived.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDBlockSwitch : public HUDModuleBase {
public:
    static constexpr float kTurnDegreesPerSecond = 600.0f;

    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> switchRotate;
    std::string fingerDownAnimation = "LeftButtonDown";
    std::string fingerUpAnimation = "LeftButtonUp";
    bool isActive = true;
    bool canSwitch = true;
    engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    // Flips when the lever is at rest; false when it is still turning.
    bool Flip();

    void Start() override;
    void OnDisable() override;

    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(button);
        map.Remap(switchRotate);
    }

private:
    engine::Routine TurnLever(float angle);
    bool m_Turned = false;
};

} // namespace Tinkra::Scripts::HUDModules
