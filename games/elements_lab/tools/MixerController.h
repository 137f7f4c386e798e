// MixerController: the mixer scene's controller. It wakes the three small tubes and the tap in its
// intro, and each frame (unless the tap is clearing) picks the big tube's colour from which tubes
// have given liquid (a tube has given when it holds less than the fullest one): red and blue, red and
// yellow, blue and yellow, one alone, or none. The pair that suits the creature's form (red and blue
// a soft creature, red and yellow a gas, blue and yellow a solid) sets off the explosion once the big
// tube holds 0.15: the creature evolves by its mixing rule, the tube bursts, the lid flies off and the
// scene fades out in white to the lab, or to the congratulations for an element never made before.
// The tap drains the big tube and fills the small ones to exactly 1 again.
//
// [The timed sequences] Intro, ClearAnimation, Boom (each started by name on the controller).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

#include <functional>
#include <ostream>
#include <vector>

namespace engine {
class AudioSource;
class Collider;
} // namespace engine

namespace GamesKit {
class B2DBody;
}

namespace Zintra {

class BlobController;
class MixerBigTestTube;
class MixerBlobMagnet;
class MixerTap;
class MixerTestTube;
class ParticleDelegate;
class SceneSwitch;

// Which tubes have given liquid, as the big tube shows it.
enum class MixerPair { None = 0, Red, Blue, Yellow, RedBlue, RedYellow, BlueYellow };
GAMES_ELEMENTS_LAB_API const char* ToString(MixerPair pair);
inline void PrintTo(MixerPair pair, std::ostream* os) { *os << ToString(pair); }

struct MixerChoice {
    MixerPair pair = MixerPair::None;
    bool trigger = false; // the pair suits the creature's form
};

class GAMES_ELEMENTS_LAB_API MixerController : public SingleBehaviour<MixerController> {
public:
    static constexpr const char* kExplosionSound = "explosion";
    static constexpr const char* kEmptyTubeSound = "emptyTube";
    static constexpr const char* kTapSound = "pullTubeTap";
    // The big tube's fill from which the right pair explodes.
    static constexpr float kExplodeFill = 0.15f;

    // ---- Authored ----
    engine::Ref<MixerTestTube> RedTestTube, BlueTestTube, YellowTestTube;
    engine::Color NoneColor{0.85f, 0.92f, 0.95f, 1.0f};
    engine::Color RedBlue{0.55f, 0.25f, 0.75f, 1.0f};
    engine::Color RedYellow{0.98f, 0.55f, 0.15f, 1.0f};
    engine::Color BlueYellow{0.30f, 0.75f, 0.35f, 1.0f};
    // Carried for a mix of all three; the choice never picks it (see ChooseMix).
    engine::Color RedBlueYellow{0.45f, 0.35f, 0.25f, 1.0f};
    // The pour systems' hit relays: a drop on WaterCollider stirs the big tube's liquid.
    std::vector<engine::Ref<ParticleDelegate>> PourSystems;
    engine::Ref<engine::Collider> WaterCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> PrePreExplotionSystems, PreExplotionSystems, ExplotionSystems;
    engine::Ref<MixerBlobMagnet> BlobMagnet;
    engine::Ref<GamesKit::B2DBody> Lid, BigTubeBody;
    engine::Ref<MixerTap> tap;

    // ---- State ----
    engine::Ref<SceneSwitch> sceneSwitcher;
    engine::Ref<BlobController> bc;
    bool newBlobEvolved = false;
    engine::Ref<MixerBigTestTube> bigTube;
    bool colorNotSet = true;
    bool clearing = false;
    float totalFill = 0.0f;
    bool exploding = false;
    engine::Ref<engine::AudioSource> mAudio;
    // Hides the scene's back button once the explosion starts (set by the scene; may stay empty).
    std::function<void()> HideBackButton;

    MixerController();
    MixerController(const MixerController& o);

    // The pair the three fills show and whether it suits a creature of `shape`: the tubes holding
    // less than the fullest one have given, red and blue before red and yellow before blue and yellow.
    static MixerChoice ChooseMix(float red, float blue, float yellow, BlobShapeType shape);
    // The big tube's colour for a pair (a lone tube's own colour; none: NoneColor).
    engine::Color ColourOf(MixerPair pair) const;

    void OnMixerTap();
    // A poured drop's hit: one on WaterCollider stirs the liquid.
    void OnParticleHit(ParticleDelegate& relay, const engine::ParticleCollisionEvent& collision);
    void OnBackButton();
    void OnBlobEvo(const engine::Ref<BlobDescription>& description);
    // Starts the explosion; ignored while exploding or below kExplodeFill.
    void Explode();

    engine::Routine Intro();
    engine::Routine ClearAnimation();
    engine::Routine Boom();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<MixerTestTube>> Tubes() const;
    void Leave(bool white);
    bool m_Subscribed = false;
};

} // namespace Zintra
