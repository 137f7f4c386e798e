// LightningOscillator: the random lightning of the oscillator scene. While the oscillator's voltage
// is at least 0.7 a flash strikes at once and then after each pause drawn from [timeRangeMin,
// timeRangeMax]: a random flash object is turned about its z and shown with the lit plane for one
// flashInterval, then the plane goes out and the flash turns again for another, then it is hidden.
// Below 0.7 (0.69 too) there is no lightning at all.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zintra {

class OscillatorController;

class GAMES_ELEMENTS_LAB_API LightningOscillator : public engine::Component {
public:
    static constexpr float kVoltage = 0.7f;

    std::vector<engine::Ref<engine::GameObject>> flashes;
    engine::Ref<engine::GameObject> lightningPlane;
    engine::Ref<engine::GameObject> animationCtrl;
    float timeRangeMin = 0.4f, timeRangeMax = 1.6f;
    float flashInterval = 0.06f;
    float targetTime = 0.0f;
    float timer = 0.0f;
    engine::Ref<OscillatorController> oc;

    LightningOscillator() = default;
    LightningOscillator(const LightningOscillator& o)
        : engine::Component(o), flashes(o.flashes), lightningPlane(o.lightningPlane), animationCtrl(o.animationCtrl),
          timeRangeMin(o.timeRangeMin), timeRangeMax(o.timeRangeMax), flashInterval(o.flashInterval) {}

    // Flashes struck so far.
    int Strikes() const { return m_Strikes; }

    void Start() override;
    void Update() override;

private:
    engine::Routine ShowFlash(engine::Ref<engine::GameObject> flash);
    int m_Strikes = 0;
};

} // namespace Zintra
