// BurnerController: the burner scene's logic. Each frame the liquid's heat follows the flame's
// output slowly (half of the frame time's share a frame), the flame gets the slider's gas, the
// boiling sound, the smoke (in the creature's smoke colour, only above a heat of about 0.17) and
// the bubbles follow the heat, a creature with nothing to become by heat smiles while the liquid is
// warm, and the creature's Hotness moves towards heat x 100 by at most 20 a second. The creature's
// own controller cools it and evolves it; a new element turns leaving into "Congratulations".
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/tools/ToolVisit.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace Zintra {

class BlobController;
class BlobDescription;
class BlobFaceController;
class BurnFlame;
class BurnSlider;
class LiquidController;

class GAMES_ELEMENTS_LAB_API BurnerController : public engine::Component {
public:
    static constexpr const char* kSplashSound = "splash";
    static constexpr float kSplashDelay = 0.2f;
    // Hotness units a second the creature warms or cools by at most.
    static constexpr float kHotnessRate = 20.0f;

    engine::Ref<BurnSlider> burnSlider;
    engine::Ref<BurnFlame> burnFlame;
    engine::Ref<BlobController> blobController;
    engine::Ref<LiquidController> liquid;
    engine::Ref<BlobFaceController> blobFace;
    engine::Ref<engine::ParticleSystem> SmokeEmitter, BubbleEmitter;
    float heat = 0.0f;
    engine::Ref<engine::AudioSource> mAudio;
    ToolVisit visit;

    // The smoke's rate for a heat: 14 x (1.25 - cos(heat x pi/2)) - 2, none at 2 or less.
    static float SmokeRate(float heat);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBlobEvo(const engine::Ref<BlobDescription>& description);
    void OnBackButton();

private:
    bool TakeInstances();
    bool m_Subscribed = false;
};

GAMES_ELEMENTS_LAB_API void RegisterBurnerController();

} // namespace Zintra
