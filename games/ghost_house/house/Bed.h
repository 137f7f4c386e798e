// BedContainer: the bed. It has no touch of its own: the bed lamps and the ceiling light, two
// lures, drive it. Lamps on lure the victim to the bed and seat it; the ceiling light on as well
// puts it to sleep, off again sits it up; lamps off makes it get up.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/house/InteractiveObject.h"

#include "engine/core/Ref.h"

namespace Wispen {

class LureContainer;

class GAMES_GHOST_HOUSE_API BedContainer : public InteractiveObjectContainer {
public:
    engine::Transform* oldManInteractSpot = nullptr;
    engine::Transform* bedLampsTransform = nullptr;
    engine::Transform* ceilingLightTransform = nullptr;

    void StartOn() override;
    bool IsTurnedOn() const override;
    bool IsCosmetic() const override { return false; }
    bool IsLuring() const override { return true; }

    LureContainer* bedLamps() const { return m_BedLamps.get(); }
    LureContainer* ceilingLight() const { return m_CeilingLight.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckStates();
    void DoInteract();
    void Reset();
    void PauseABit(float seconds);
    void ApplyVictimSpot();
    engine::Routine DelayedLure();

    // Other objects of the room; held so the bed can let go of them in any tear-down order.
    engine::Ref<LureContainer> m_BedLamps, m_CeilingLight;
};

} // namespace Wispen
