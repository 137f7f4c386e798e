// HUDBall: the rolling ball. A finger dragged over it sets the character's drive
// (ballRotationSpeed, screen pixels per frame, smoothed), which dies away each frame; the ball model
// turns with the drive and a rolling sound on the control's own audio source follows its speed.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

#include <map>

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDBall : public HUDModuleBase {
public:
    engine::Ref<engine::GameObject> ball;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerMove(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(ball);
    }

private:
    // Each held finger's last position: a move's delta is measured from it.
    std::map<int, engine::Vector2> m_LastPositions;
};

} // namespace Tinkra::Scripts::HUDModules
