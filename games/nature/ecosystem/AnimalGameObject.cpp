// An animal's look: set-up, the per-frame tint and visibility, growth, the view switch, the polar
// and variant looks, the reactions to a touch and the ambient call.
//
// [SECTION] Settings
// [SECTION] Set-up
// [SECTION] Each frame
// [SECTION] Growth
// [SECTION] Views and looks
// [SECTION] Sounds and removal
#include "games/nature/ecosystem/AnimalGameObject.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/internal/AnimalRegistryLink.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/effects/Effects.h"

#include "games/kit/sound/AnimalAudioHub.h"
#include "games/kit/sound/VovadiDudov.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Feldra::Runtime::Nature {

namespace {

using engine::Mathf::Clamp01;

// The cast gives the slot in every BodyScales array, so those arrays hold their parts in the order
// of the enum's values.
constexpr size_t Index(TransformType t) { return static_cast<size_t>(t); }

// Callers pass a null effect when a sound set or hub is missing, so either null simply means
// silence.
void Play(const engine::Ref<GamesKit::Zuduze::VovadiDudov>& player, const engine::Ref<GamesKit::Zuduze::SAEffect>& fx,
          engine::Vector3 at) {
    if (player && fx) player->PlayEffect(fx, at);
}

// Every material of both models, each the renderer's own copy.
template <class F>
void ForEachModelMaterial(const engine::Ref<engine::SkinnedMeshRenderer>& a,
                          const engine::Ref<engine::SkinnedMeshRenderer>& b, F&& f) {
    // Goes over the two references by address, so neither is copied. An animal with only one of
    // its renderers still gets that one's materials visited.
    for (const auto* renderer : {&a, &b}) {
        if (!*renderer) continue;
        for (const auto& material : (*renderer)->materials())
            if (material) f(*material);
    }
}

} // namespace

// [SECTION] Settings -------------------------------------------------------------------------------

void AnimalGameObject::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    using namespace AnimalSettings;
    // A null section counts as "nothing configured" and keeps the defaults silently; any other
    // non-object, such as a number or a list, is also reported.
    if (!section.is_object()) {
        if (!section.is_null()) problems.push_back("look: not an object; the defaults are kept");
        return;
    }
    ReadFloat(section, "Radius", Radius, problems, 0.01f, 100.0f);
    ReadFloat(section, "OverViewScale", OverViewScale, problems, 0.01f, 100.0f);
    ReadFloat(section, "ZoomViewScale", ZoomViewScale, problems, 0.01f, 100.0f);
    ReadFloat(section, "Incandescent", Incandescent, problems, 0.0f, 10.0f);
    ReadFloat(section, "PolarIncandescent", PolarIncandescent, problems, 0.0f, 10.0f);
    ReadFloat(section, "VariantIncandescent", VariantIncandescent, problems, 0.0f, 10.0f);
    ReadGradient(section, "AnimalTintColor", AnimalTintColor, problems);
    const std::pair<const char*, engine::Vector2*> ranges[] = {
        {"HeadScaleRange", &HeadScaleRange},       {"TailScaleRange", &TailScaleRange},
        {"OverallScaleRange", &OverallScaleRange}, {"LegsScaleRange", &LegsScaleRange},
        {"NeckScaleRange", &NeckScaleRange},       {"EarScaleRange", &EarScaleRange}};
    // All six parts share the limits 0.05 to 10, which lie above zero so that a part cannot be
    // scaled away or mirrored.
    for (const auto& [key, range] : ranges) ReadRange(section, key, *range, problems, 0.05f, 10.0f);
    const std::pair<const char*, float*> factors[] = {{"TeenageOverall", &TeenageOverall},
                                                      {"TeenageHead", &TeenageHead},
                                                      {"TeenageLegs", &TeenageLegs},
                                                      {"TeenageEars", &TeenageEars},
                                                      {"TeenageTail", &TeenageTail},
                                                      {"TeenageNeck", &TeenageNeck},
                                                      {"KidOverall", &KidOverall},
                                                      {"KidHead", &KidHead},
                                                      {"KidLegs", &KidLegs},
                                                      {"KidEars", &KidEars},
                                                      {"KidTail", &KidTail},
                                                      {"KidNeck", &KidNeck}};
    for (const auto& [key, factor] : factors) ReadFloat(section, key, *factor, problems, 0.05f, 10.0f);
    ReadFloat(section, "minAmbinenceSoundTime", minAmbinenceSoundTime, problems, 0.0f, 600.0f);
    ReadFloat(section, "maxAmbinenceSoundTime", maxAmbinenceSoundTime, problems, 0.0f, 600.0f);
}

// [SECTION] Set-up ---------------------------------------------------------------------------------

float AnimalGameObject::BoneScaleFor(TransformType type) const {
    // A type outside the array, including a negative one that wraps to a huge size_t, gets 1,
    // which leaves the bone's size alone.
    const size_t i = Index(type);
    return i < boneScaling.size() ? boneScaling[i] : 1.0f;
}

void AnimalGameObject::ComputeStageTargets() {
    // The values are matched to the parts by position only, so both lists must keep the
    // TransformType order: Overall, Head, Legs, Ears, Tail, Neck.
    const BodyScales teen{TeenageOverall, TeenageHead, TeenageLegs, TeenageEars, TeenageTail, TeenageNeck};
    const BodyScales kid{KidOverall, KidHead, KidLegs, KidEars, KidTail, KidNeck};
    for (size_t p = 0; p < boneTargetScaling.size(); ++p) {
        const float f = Growth == GrowthState::Adult ? 1.0f : Growth == GrowthState::Teenager ? teen[p] : kid[p];
        boneTargetScaling[p] = baseRandomd[p] * f;
    }
    // Starts from orgR, not from Radius, so that repeated calls do not multiply the radius again.
    // The stage factor is left out: with orgR 2 and a proportion of 1.2 the radius is 2.4 at every
    // stage.
    Radius = baseRandomd[Index(TransformType::Overall)] * orgR;
}

void AnimalGameObject::Awake() {
    // An even draw between the two young stages; an animal becomes an Adult only through Grow().
    Growth = engine::Random::value() < 0.5f ? GrowthState::Kid : GrowthState::Teenager;
    ActiveBones = LODBones;
    // The template's radius has to be kept before ComputeStageTargets() below overwrites Radius
    // with the individual one.
    orgR = Radius;
    const std::pair<TransformType, engine::Vector2> ranges[] = {
        {TransformType::Overall, OverallScaleRange}, {TransformType::Head, HeadScaleRange},
        {TransformType::Legs, LegsScaleRange},       {TransformType::Ears, EarScaleRange},
        {TransformType::Tail, TailScaleRange},       {TransformType::Neck, NeckScaleRange}};
    // Each part is drawn on its own, so a large head can go with short legs. The draw happens once
    // and is what makes the animal keep its build through all stages.
    for (const auto& [type, range] : ranges) baseRandomd[Index(type)] = engine::Random::Range(range.x, range.y);
    ComputeStageTargets();
    // The animal wakes at its stage's full size, with no growth animation.
    boneScaling = boneTargetScaling;
    // The scale appliers of this copy scale by this animal (they start after this wakes).
    for (const auto& tsr : GetComponentsInChildren<TransformScaleRandomizer>(true)) tsr->animal = this;
}

void AnimalGameObject::Start() { StartStep(); }

// Reached from Start(), or earlier from MakePolar() and MakeVariant(), whichever comes first; the
// flag lets the body run once only.
void AnimalGameObject::StartStep() {
    if (started) return;
    started = true;
    // 1. The animal's other parts and the scene's.
    for (const auto& c : gameObject()->GetComponents<engine::Component>())
        if (auto mind = std::dynamic_pointer_cast<AnimalMind>(c.shared())) {
            // AnimalMind is not itself a component type, so it is found by casting each component.
            // The first match is taken; without one the reference stays null, which the other
            // methods check for.
            animalBehaviour = engine::Ref<AnimalMind>(mind);
            break;
        }
    natureController = NatureController::Instance();
    audioHub = AudioHub::Instance();
    vovadiDudov = GamesKit::Zuduze::VovadiDudov::Instance();
    cameraController = Runtime::Camera::CameraController::Instance();
    // 2. The models' own scales, once.
    if (AnimalGO) AnimalGO->transform()->SetLocalScale(AnimalGO->transform()->localScale() * ZoomViewScale);
    // Both scales multiply what the model already has, so a second run would compound them: a
    // factor of 0.5 would leave 0.25. The started flag prevents that.
    if (LODAnimalGO) LODAnimalGO->transform()->SetLocalScale(LODAnimalGO->transform()->localScale() * OverViewScale);
    // 3. The individual tint, and the darker one it swims in.
    finalColor = AnimalTintColor.Evaluate(engine::Random::value());
    // The swimming tint keeps 50 to 60 percent of each colour channel and has a fixed alpha of
    // 0.5. With k at 0.45 a red of 0.8 becomes 0.44.
    const float k = engine::Random::Range(0.4f, 0.5f);
    underwaterColor = engine::Color(finalColor.r * (1 - k), finalColor.g * (1 - k), finalColor.b * (1 - k), 0.5f);
    // 4. The look on both models.
    _Color = engine::Shader::PropertyToID("_Color");
    _Incandescent = engine::Shader::PropertyToID("_Incandescent");
    // The null texture leaves the models' own pictures alone; only the glow value is written.
    SetLook(Incandescent, nullptr);
    SetTint(finalColor);
    // 5. The model of the current view.
    const bool overview = !natureController || natureController->ViewMode == NatureViewMode::OverView;
    // A scene without a nature controller counts as the overview.
    if (overview) ShowOverViewVersion();
    else ShowZoomViewVersion();
    // 6. The call, and the fade in.
    Play(vovadiDudov, AnimalAudioHub ? AnimalAudioHub->Appear : nullptr, transform()->position());
    if (AnimalFade) AnimalFade->FadeIn(kFadeInDuration);
    // 7. The first ambient pause.
    ambienceSoundTimer = engine::Random::Range(minAmbinenceSoundTime, maxAmbinenceSoundTime);
    // 8. The scale appliers below it, inactive ones included.
    tsrList = GetComponentsInChildren<TransformScaleRandomizer>(true);
    // Awake() linked the appliers but kept no list; the growth animations reach them through this
    // one.
    for (const auto& tsr : tsrList) tsr->animal = this;
}

void AnimalGameObject::OnDestroy() { ReleaseLinks(); }

// The methods that use these references check them for null, so a late call finds nothing to act
// on. The sound player, audio hub and textures are kept, as they are not parts of the animal.
void AnimalGameObject::ReleaseLinks() {
    animalBehaviour.reset();
    // Loops over addresses so that the members themselves are reset, not copies of them.
    for (auto* object : {&AnimalGO, &LODAnimalGO}) object->reset();
    for (auto* bones : {&Bones, &LODBones, &ActiveBones}) bones->reset();
    AnimalFade.reset();
    AnimalRender.reset();
    LODAnimalRender.reset();
    ActiveMeshRenderer.reset();
    tsrList.clear();
}

// Each reference to one of the animal's own parts has to pass through the map, or the copy would
// go on using the source's part; a new field of that kind belongs here too. animalBehaviour is
// absent because StartStep() looks it up afresh.
void AnimalGameObject::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(AnimalGO);
    map.Remap(LODAnimalGO);
    map.Remap(Bones);
    map.Remap(LODBones);
    map.Remap(ActiveBones);
    map.Remap(AnimalFade);
    map.Remap(AnimalRender);
    map.Remap(LODAnimalRender);
    map.Remap(ActiveMeshRenderer);
    for (auto& tsr : tsrList) map.Remap(tsr);
}

// [SECTION] Each frame -----------------------------------------------------------------------------

void AnimalGameObject::Update() {
    const float dt = engine::Time::deltaTime();
    // 1. Effects run only in the close-up view and in sight.
    AnimateFx = natureController && natureController->ViewMode == NatureViewMode::ZoomView && ActiveMeshRenderer &&
                internal::MainCameraSees(ActiveMeshRenderer->bounds());
    // 2. The swimming tint: darkening ten times faster than recovering.
    const float t = animalBehaviour ? Clamp01(animalBehaviour->TimeSwiming()) : 0.0f;
    // The blend never overshoots its target, the swimming time cut to 0..1. A full darkening takes
    // at least 0.2 seconds and a full recovery 2 seconds; in a frame of 0.02 seconds the steps are
    // 0.1 and 0.01. The slow rate applies only once the swimming time is exactly zero.
    colorBlend = engine::Mathf::MoveTowards(colorBlend, t, dt * (t == 0.0f ? kTintRecoverRate : kTintDarkenRate));
    if (colorBlend == 0.0f || colorBlend == 1.0f) return;
    SetTint(CurrentTint());
}

engine::Color AnimalGameObject::CurrentTint() const {
    const float c = colorBlend;
    // Smoothstep: the change starts and ends gently although colorBlend moves at a constant rate.
    // A blend of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float s = c * c * (3 - 2 * c);
    return engine::Color(
        finalColor.r + (underwaterColor.r - finalColor.r) * s, finalColor.g + (underwaterColor.g - finalColor.g) * s,
        finalColor.b + (underwaterColor.b - finalColor.b) * s, finalColor.a + (underwaterColor.a - finalColor.a) * s);
}

void AnimalGameObject::SetTint(engine::Color tint) {
    // Zero means StartStep() has not stored the id yet, so it is looked up for this call.
    const int id = _Color ? _Color : engine::Shader::PropertyToID("_Color");
    // The hidden model is tinted as well, so a view switch needs no repaint.
    ForEachModelMaterial(AnimalRender, LODAnimalRender, [&](engine::Material& m) { m.SetColor(id, tint); });
}

void AnimalGameObject::SetLook(float incandescent, const engine::Ref<engine::Texture>& texture) {
    const int id = _Incandescent ? _Incandescent : engine::Shader::PropertyToID("_Incandescent");
    ForEachModelMaterial(AnimalRender, LODAnimalRender, [&](engine::Material& m) {
        m.SetFloat(id, incandescent);
        if (!texture) return;
        // The look's picture paints the model in place of its vertex colours.
        m.SetMainTexture(texture);
        // Nothing in this class turns the switch back to 0, so a picture look stays for the
        // animal's life unless another picture replaces it.
        m.SetFloat("_TextureLook", 1.0f);
    });
}

// [SECTION] Growth ---------------------------------------------------------------------------------

void AnimalGameObject::Grow() {
    // A grown-up keeps its stage and targets; the pulse swells the body and then settles on the
    // same targets.
    if (Growth == GrowthState::Adult) {
        Play(vovadiDudov, audioHub ? audioHub->AnimalFullGrow : nullptr, transform()->position());
        StartCoroutine(FullGrowAnimation());
        return;
    }
    Growth = Growth == GrowthState::Kid ? GrowthState::Teenager : GrowthState::Adult;
    Play(vovadiDudov, audioHub ? audioHub->AnimalGrow : nullptr, transform()->position());
    // Has to follow the stage change, which it reads, and precede the animation, which moves
    // towards the targets it writes.
    ComputeStageTargets();
    StartCoroutine(GrowAnimation());
}

// Called after each write to boneScaling during growth, so that the appliers take up the new
// values; entries that have become null are passed over.
void AnimalGameObject::UpdateScaleAppliers() {
    for (const auto& tsr : tsrList)
        if (tsr) tsr->UpdateScale();
}

engine::Routine AnimalGameObject::GrowAnimation() {
    // Taken once, so the duration and curve stay the same for the whole run.
    const internal::GrowSettings settings = internal::CurrentGrowSettings();
    const float d = settings.GrowDuration;
    // Starts from the scale at this moment, so the body does not jump when the animation begins.
    beginScaling = boneScaling;
    float t = 0;
    // With a duration of zero the test still lets one pass through; a negative one skips straight
    // to the final scale below.
    while (t <= d) {
        // The glow around the growing animal, somewhere within 0.75 of its radius.
        if (auto glow = AnimalGlow::Instance()) {
            const float angle = effects::Range(0.0f, 6.2831853f);
            // The square root spreads the points evenly over the disc instead of crowding them at
            // the centre. With a radius of 2, a draw of 0.25 gives 0.75 * 2 * 0.5 = 0.75.
            const float r = kGlowSpread * Radius * std::sqrt(effects::Range(0.0f, 1.0f));
            glow->Fire(transform()->position() + engine::Vector3(std::cos(angle) * r, 0, std::sin(angle) * r));
        }
        // Time moves before the curve is read, so the first frame already shows growth and the
        // last can read slightly past 1: with a duration of 1, 0.99 plus a frame of 0.02 gives
        // 1.01.
        t += engine::Time::deltaTime();
        // A zero duration is over at once: the curve's end.
        const float a = settings.GrowCurve.Evaluate(d > 0 ? t / d : 1.0f);
        // A plain blend from start to target: from 0.84 to 1.08, a curve value of 0.5 gives 0.96.
        // A curve that goes above 1 makes the part overshoot for a while.
        for (size_t p = 0; p < boneScaling.size(); ++p)
            boneScaling[p] = beginScaling[p] + (boneTargetScaling[p] - beginScaling[p]) * a;
        UpdateScaleAppliers();
        co_await engine::WaitForEndOfFrame();
    }
    // Lands on the exact target, whatever value the curve or the last frame ended with.
    boneScaling = boneTargetScaling;
    UpdateScaleAppliers();
}

engine::Routine AnimalGameObject::FullGrowAnimation() {
    const internal::GrowSettings settings = internal::CurrentGrowSettings();
    const float d = settings.FullGrowDuration;
    beginScaling = boneScaling;
    float t = 0;
    while (t <= d) {
        t += engine::Time::deltaTime();
        // The pulse is added, not multiplied, so each part gains the same amount: at a curve value
        // of 1, a part at 0.6 goes to 0.7 and one at 1.2 to 1.3.
        const float pulse = kFullGrowPulse * settings.FullGrowCurve.Evaluate(d > 0 ? t / d : 1.0f);
        for (size_t p = 0; p < boneScaling.size(); ++p) boneScaling[p] = beginScaling[p] + pulse;
        UpdateScaleAppliers();
        co_await engine::WaitForEndOfFrame();
    }
    // Clears what the curve may have left over, so repeated pulses do not make the animal creep
    // larger.
    boneScaling = boneTargetScaling;
    UpdateScaleAppliers();
}

// [SECTION] Views and looks ------------------------------------------------------------------------

void AnimalGameObject::ShowOverViewVersion() {
    // The clip component follows the controller's ViewMode, not the method that was called;
    // without a controller the overview one is chosen.
    if (animalBehaviour)
        animalBehaviour->SwitchAnimationComponent(!natureController ||
                                                  natureController->ViewMode == NatureViewMode::OverView);
    // The other model goes off first, so the two are not active together.
    if (AnimalGO) AnimalGO->SetActive(false);
    if (LODAnimalGO) LODAnimalGO->SetActive(true);
    // Update() tests the bounds of this renderer for visibility, so it has to change together with
    // the model, as do the active bones.
    ActiveMeshRenderer = LODAnimalRender;
    ActiveBones = LODBones;
}

void AnimalGameObject::ShowZoomViewVersion() {
    if (animalBehaviour)
        animalBehaviour->SwitchAnimationComponent(!natureController ||
                                                  natureController->ViewMode == NatureViewMode::OverView);
    if (LODAnimalGO) LODAnimalGO->SetActive(false);
    if (AnimalGO) AnimalGO->SetActive(true);
    ActiveMeshRenderer = AnimalRender;
    ActiveBones = Bones;
}

void AnimalGameObject::MakePolar() {
    // Without a texture the call does nothing at all, not even the early start.
    if (!PolarTexture) return;
    // The start step writes the ordinary Incandescent to the materials. Were it to run after the
    // look was set, it would overwrite the polar value.
    StartStep();
    SetLook(PolarIncandescent, PolarTexture);
}

void AnimalGameObject::MakeVariant() {
    if (!VariantTexture) return;
    StartStep();
    // Writes the same material properties as the polar look, so if both are asked for, the later
    // call wins.
    SetLook(VariantIncandescent, VariantTexture);
}

// [SECTION] Sounds and removal ---------------------------------------------------------------------

void AnimalGameObject::Targeted() {
    // Returns before the time is noted, so touching a sleeper does not delay the call once it is
    // awake.
    if (animalBehaviour && animalBehaviour->IsSleeping()) return;
    const float now = engine::Time::time();
    // Refused touches do not move the stored time, so steady touching still gives a call each
    // second: after one at 10.0, a touch at 10.6 is ignored and one at 11.0 is answered.
    if (now - lastTimePlayedTargetSound < kTargetedSoundInterval) return;
    Play(vovadiDudov, AnimalAudioHub ? AnimalAudioHub->Appear : nullptr, transform()->position());
    lastTimePlayedTargetSound = now;
}

void AnimalGameObject::UpdateAudio() {
    // The pause runs down only in frames where this is called, so an animal that is not asked
    // keeps the rest of its wait.
    ambienceSoundTimer -= engine::Time::deltaTime();
    if (ambienceSoundTimer > 0) return;
    if (animalBehaviour && animalBehaviour->IsSleeping()) {
        Play(vovadiDudov, audioHub ? audioHub->AnimalSleeping : nullptr, transform()->position());
        animalBehaviour->OnSnored();
        // A sleeper snores at a fixed pace of five seconds, while a waking animal draws a new
        // random pause after each call.
        ambienceSoundTimer = 5.0f;
    } else {
        Play(vovadiDudov, AnimalAudioHub ? AnimalAudioHub->AmbientSounds : nullptr, transform()->position());
        ambienceSoundTimer = engine::Random::Range(minAmbinenceSoundTime, maxAmbinenceSoundTime);
    }
}

void AnimalGameObject::GoDie() {
    // Only hands the request on; the look does not mark itself destroyed or fade here, which is
    // left to RemoveMe().
    if (animalBehaviour) animalBehaviour->GoDie();
}

void AnimalGameObject::EmigrateTo(engine::Vector2 pos, float emigrationRadius) {
    if (animalBehaviour) animalBehaviour->EmigrateTo(pos, emigrationRadius);
}

void AnimalGameObject::RemoveMe() {
    if (destroyed) return;
    // The flag is never cleared, so a second request cannot start another fade or ask for the
    // removal twice.
    destroyed = true;
    StartCoroutine(RemoveRoutine(kRemoveFadeDuration));
}

engine::Routine AnimalGameObject::RemoveRoutine(float duration) {
    if (AnimalFade) AnimalFade->FadeOut(duration);
    // The wait is as long as the fade, so the model has time to vanish before the record removes
    // the animal. It passes even when there is no fade component.
    co_await engine::WaitForSeconds(duration);
    if (AnimalInstance) AnimalInstance->RemoveMe();
}

} // namespace Feldra::Runtime::Nature
