// HUDScrollWheel: the height wheel. A finger dragged up and down over it changes the character's
// asked height in blocks (0 to maxHeight, a little give at the ends); let go, it spins on with its
// speed and settles on the nearest whole height. The wheel model turns 45 degrees per block.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/HUDModuleBase.h"

namespace Tinkra::Scripts::HUDModules {

class GAMES_INVENTIONS_API HUDScrollWheel : public HUDModuleBase {
public:
    engine::Ref<engine::GameObject> wheelModel;
    bool isDragging = false;
    float lasty = 0.0f;
    float height = 0.0f;
    float speed = 0.0f;

    bool acceptTouch(const engine::Vector2& fingerPos) override { return HitsOwnCollider(fingerPos); }
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerMove(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;
    void Start() override;
    void Update() override;

    void OnAfterInstantiate(const engine::CloneMap& map) override {
        HUDModuleBase::OnAfterInstantiate(map);
        map.Remap(wheelModel);
    }

private:
    float MaxHeight() const;
    std::optional<float> FingerY(const engine::Vector2& fingerPos) const;
    void ChangeBy(float dy);
    void SetWithLimits(float value);
    void TurnModel();
};

} // namespace Tinkra::Scripts::HUDModules
