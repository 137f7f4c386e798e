// An animal's look: its two models (the close-up one and the overview one, one shown at a time),
// its individual proportions and growth stage, its tint (darker while it swims), its polar or
// variant look and its sounds (the appear call on a touch, the ambient call the registry asks
// for). It sits on the animal's root beside the behaviour, the steering and the fade, and is the
// registry's way into the animal (AnimalObjectInstance).
//
// Set-up: when it wakes it draws its stage (Kid or Teenager) and its proportions; when it starts
// it scales the models, draws its tint, shows the model of the current view, calls and fades in.
// Each frame it decides whether its effects may run (close-up and in sight) and moves the swimming
// tint. Grow() moves it a stage up with a growth animation, or pulses a grown-up animal.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/world/SceneComponents.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
} // namespace engine

namespace GamesKit::Zuduze {
class AnimalAudioHub;
class VovadiDudov;
} // namespace GamesKit::Zuduze

namespace Feldra::Runtime::Camera {
class CameraController;
}

namespace Feldra::Runtime::Nature {

class AnimalBones;
class AnimalFade;
class AnimalMind;
class AnimalObjectInstance;
class AudioHub;
class NatureController;

using Feldra::GrowthState;
using Feldra::TransformType;

inline constexpr int kTransformTypeCount = 6;
using BodyScales = std::array<float, kTransformTypeCount>;

// The stage factors of each body part, by TransformType (Overall, Head, Legs, Ears, Tail, Neck).
inline constexpr BodyScales kTeenageFactors{0.9f, 1.0f, 1.0f, 0.8f, 0.6f, 1.0f};
inline constexpr BodyScales kKidFactors{0.7f, 1.1f, 1.0f, 0.7f, 0.5f, 1.05f};

class GAMES_NATURE_API AnimalGameObject : public engine::Component, public BoneScales {
public:
    // The radius of every animal's collision circle, whatever its size.
    static constexpr float kCollisionRadius = 0.6f;
    // The growth glow appears this far out from the animal, times its radius.
    static constexpr float kGlowSpread = 0.75f;
    // The least time between two reactions to a touch.
    static constexpr float kTargetedSoundInterval = 1.0f;
    // The fade-in when it starts, and the fade-out (and wait after it) of a removal.
    static constexpr float kFadeInDuration = 1.0f;
    static constexpr float kRemoveFadeDuration = 0.5f;
    // Swimming tint: how fast it darkens and how fast it recovers, per second.
    static constexpr float kTintDarkenRate = 5.0f;
    static constexpr float kTintRecoverRate = 0.5f;
    // A grown-up animal's pulse on each body part.
    static constexpr float kFullGrowPulse = 0.1f;

    // Set by the record's constructor.
    AnimalObjectInstance* AnimalInstance = nullptr;
    engine::Ref<AnimalMind> animalBehaviour;
    NatureController* natureController = nullptr;

    // The size radius (template value times the individual overall scale) and the collision
    // circle's (set by the record).
    float Radius = 1;
    float CollisionRadius = kCollisionRadius;
    ::Feldra::AnimalCategory AnimalCategory = ::Feldra::AnimalCategory::Hare;

    // The close-up model and the overview model, their bone sets and renderers.
    engine::Ref<engine::GameObject> AnimalGO, LODAnimalGO;
    engine::Ref<::Feldra::Runtime::Nature::AnimalBones> Bones, LODBones, ActiveBones;
    engine::Ref<::Feldra::Runtime::Nature::AnimalFade> AnimalFade;
    engine::Gradient AnimalTintColor;
    engine::Ref<engine::SkinnedMeshRenderer> AnimalRender, LODAnimalRender;
    engine::Ref<engine::Renderer> ActiveMeshRenderer;
    bool destroyed = false;

    float OverViewScale = 1, ZoomViewScale = 1;
    float Incandescent = 0;
    float PolarIncandescent = 0;
    engine::Ref<engine::Texture> PolarTexture;
    float VariantIncandescent = 0;
    engine::Ref<engine::Texture> VariantTexture;
    engine::Vector2 HeadScaleRange{1, 1}, TailScaleRange{1, 1}, OverallScaleRange{1, 1}, LegsScaleRange{1, 1},
        NeckScaleRange{1, 1}, EarScaleRange{1, 1};

    // By TransformType: the scale now, the scale of the current stage.
    BodyScales boneScaling{1, 1, 1, 1, 1, 1};
    BodyScales boneTargetScaling{1, 1, 1, 1, 1, 1};
    float TeenageOverall = kTeenageFactors[0], TeenageHead = kTeenageFactors[1], TeenageLegs = kTeenageFactors[2],
          TeenageEars = kTeenageFactors[3], TeenageTail = kTeenageFactors[4], TeenageNeck = kTeenageFactors[5];
    float KidOverall = kKidFactors[0], KidHead = kKidFactors[1], KidLegs = kKidFactors[2], KidEars = kKidFactors[3],
          KidTail = kKidFactors[4], KidNeck = kKidFactors[5];

    engine::Ref<::GamesKit::Zuduze::AnimalAudioHub> AnimalAudioHub;
    engine::Ref<AudioHub> audioHub;
    engine::Ref<GamesKit::Zuduze::VovadiDudov> vovadiDudov;
    float ambienceSoundTimer = 0;
    float minAmbinenceSoundTime = 3, maxAmbinenceSoundTime = 6;
    // Game time of the last reaction to a touch (none yet: far in the past).
    float lastTimePlayedTargetSound = -1e9f;
    GrowthState Growth = GrowthState::Kid;
    float orgR = 1;
    BodyScales beginScaling{1, 1, 1, 1, 1, 1};
    std::vector<engine::Ref<TransformScaleRandomizer>> tsrList;
    BodyScales baseRandomd{1, 1, 1, 1, 1, 1};
    int _Color = 0, _Incandescent = 0;
    engine::Color finalColor{1, 1, 1, 1};
    engine::Color underwaterColor{0.5f, 0.5f, 0.5f, 0.5f};
    float colorBlend = 0;
    // Close-up view and in sight of the current culling camera: the behaviours' effects run only then.
    bool AnimateFx = false;
    Runtime::Camera::CameraController* cameraController = nullptr;
    bool started = false;

    // The "look" section of the animal's template (every field above by its name, ranges as
    // [min, max], the tint as a gradient); textures and the sound set are resolved by the builder.
    void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    float BoneScaleFor(TransformType type) const override;
    // A stage up (Kid -> Teenager -> Adult) with the growth animation, or the pulse of a grown-up.
    void Grow();
    void GoDie();
    void EmigrateTo(engine::Vector2 pos, float emigrationRadius);
    // Once only: fades out, waits, then asks the registry to remove the animal.
    void RemoveMe();
    // A touch in the close-up view: the kind's appear call, unless asleep or within a second of the last.
    void Targeted();
    void ShowOverViewVersion();
    void ShowZoomViewVersion();
    // The polar or variant look, when its texture is set (running the start step first if needed).
    void MakePolar();
    void MakeVariant();
    // The ambient step the registry runs for the animals it lets call.
    void UpdateAudio();

    // The stage targets from the proportions and the stage (Radius too).
    void ComputeStageTargets();
    // The tint both models' materials get now.
    engine::Color CurrentTint() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Drops the links to the animal's own parts (its models, bones, fade, renderers and
    // behaviour), which link back to it: run when it is destroyed, and for a template (which never
    // wakes, so never gets OnDestroy) when the template is released.
    void ReleaseLinks();

private:
    void StartStep();
    void SetLook(float incandescent, const engine::Ref<engine::Texture>& texture);
    void SetTint(engine::Color tint);
    void UpdateScaleAppliers();
    engine::Routine GrowAnimation();
    engine::Routine FullGrowAnimation();
    engine::Routine RemoveRoutine(float duration);
};

} // namespace Feldra::Runtime::Nature
