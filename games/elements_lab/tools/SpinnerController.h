// SpinnerController: the spinner scene's logic. Each frame the creature's Motion moves towards the
// wheel's Percent x 100 by at most 30 a second (a wheel at rest leaves it to cool by itself);
// while the wheel spins fast and not slowing hard, splats of the creature's colour come out of the
// pool onto the wheel (never for a gas), and they fade once it slows; the spin sound follows the
// speed (its pitch rising by at most the frame time a frame) and the brake sound the braking.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/tools/ToolVisit.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace Zintra {

class BlobController;
class BlobDescription;
class SpinWheel;
class SpinnerSplat;

class GAMES_ELEMENTS_LAB_API SpinnerController : public engine::Component {
public:
    static constexpr float kMotionRate = 30.0f;
    static constexpr float kSpawnFrom = 0.4f;

    engine::Ref<BlobController> bc;
    engine::Ref<SpinWheel> spinWheel;
    engine::Ref<engine::AudioSource> spinSound, breakSound;
    std::vector<engine::Ref<SpinnerSplat>> SpinnerSplats;
    std::vector<engine::Ref<SpinnerSplat>> splatPool, activeSplats;
    float lastSpin = 0.0f;
    float splatTime = 0.0f;
    ToolVisit visit;
    int splatsSpawned = 0;

    // Whether splats come out at this spin, after `lastSpin` the frame before.
    static bool Spawning(float percent, float lastSpin);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBlobEvo(const engine::Ref<BlobDescription>& description);
    void OnBackButton();

private:
    void UpdateSplats(float dt, float percent);
    void UpdateSounds(float dt, float percent);
    bool m_Subscribed = false;
};

GAMES_ELEMENTS_LAB_API void RegisterSpinnerController();

} // namespace Zintra
