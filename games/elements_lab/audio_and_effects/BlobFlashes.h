// The flashing both charged effects share: after a pause drawn from [timeRangeMin, timeRangeMax]
// (none before the first) one of the flash shapes shows with the lightning plane, turned at random,
// turns again half-way and hides after two flashIntervals. OnFlash lets an effect add its sound.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobFlashes : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> flashes;
    engine::Ref<engine::GameObject> lightningPlane;
    float timeRangeMin = 1.0f;
    float timeRangeMax = 3.0f;
    float flashInterval = 0.05f;

    bool FlashRunning() const { return m_FlashRunning; }
    int FlashCount() const { return m_FlashCount; }

    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // Timer back to 0, every flash and the plane hidden, the component's routines stopped.
    void ResetFlashes();
    // The flash timer of one frame.
    void TickFlashes(float dt);
    virtual void OnFlash() {}

private:
    engine::Routine Flash();

    float m_TargetTime = 0.0f;
    float m_Timer = 0.0f;
    bool m_FlashRunning = false;
    int m_FlashCount = 0;
};

} // namespace Zintra
