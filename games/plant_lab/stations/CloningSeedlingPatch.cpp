// The cloning machine's seedling patches and their manager (see the header).
//
// [SECTION] CloningMachineSeedlingPatch
// [SECTION] CloningMachineSeedlingPatchManager
#include "games/plant_lab/stations/CloningSeedlingPatch.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/character/LocomotionIdle.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/plants/SeedlingManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

using engine::Vector3;

namespace {

// Infinity and NaN both come back as 0, so a broken curve value or time step reads as no progress
// instead of spreading into positions and scales.
float Unit(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }
// A curve without keys, or one that yields a non-finite value, gives the fallback. Callers pass x
// itself to get a straight ramp, or 1 to land on the end state at once.
float PatchCurve(const engine::AnimationCurve& c, float x, float fallback) {
    if (c.keyCount() == 0) return fallback;
    const float v = c.Evaluate(x);
    return std::isfinite(v) ? v : fallback;
}
// t may leave 0..1, so a step curve that peaks at 1.1 carries the seedling a tenth of the way past
// its target before it settles.
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

// Takes a pointer to a hub field, so the effect is looked up at the moment it plays. With no hub,
// or an effect left unset, it stays silent.
void PlayHubEffect(engine::Ref<SAEffect> CloningMachineAudioHub::*which) {
    if (auto hub = AudioHub::cloningMachine; hub && (*hub).*which)
        AudioManager::PlayEffect((*hub).*which, 0.0f, -1.0f, -1.0f);
}

// The pointer is borrowed from the plant and may be null. Use it at once and don't store it.
CharacterReactor* ReactorOf(const engine::Ref<CharacterPlant>& plant) {
    return plant && plant->characterReactor ? plant->characterReactor.get() : nullptr;
}

} // namespace

// [SECTION] CloningMachineSeedlingPatch -------------------------------------------------------------

float CloningMachineSeedlingPatch::Now() const { return _patchManager ? _patchManager->hooks.Now() : 0.0f; }

void CloningMachineSeedlingPatch::Setup() {
    _patchManager = gameObject()->GetComponentInParent<CloningMachineSeedlingPatchManager>();
    if (_patchManager) {
        // The longer of the two step curves sets the length of a growth step, so neither is cut
        // off: 0.6 s and 0.9 s give 0.9 s. The lengths are read only here, so curves changed later
        // need another Setup.
        _growDuration = std::max(_patchManager->scaleStepByStepAppearCurve.length(),
                                 _patchManager->translationStepByStepAppearCurve.length());
        _wateredScaleLoopDuration = _patchManager->wateredScaleLoopCurve.length();
    }
    // Both end points are world positions sampled once; moving these transforms afterwards doesn't
    // change where the seedling grows.
    if (inTransform) _hiddenPosition = inTransform->position();
    if (outTransform) _outPosition = outTransform->position();
    if (_patchManager && _patchManager->legsTemplate && legGrowingTransform) {
        auto legs = engine::Object::Instantiate(_patchManager->legsTemplate, legGrowingTransform);
        legs->SetActive(true);
        legs->transform()->SetLocalPosition(Vector3(0.0f));
        _legAnimation = legs->GetComponent<engine::Animation>();
    }
    _lookAtWeightRand = engine::Random::Range(0.5f, 1.0f);
    _lookAtPosRand = engine::Random::Range(0.8f, 1.2f);
    _lookAtSign = 2.0f * engine::Random::value() - 1.0f > 0.5f ? -1.0f : 1.0f;
}

void CloningMachineSeedlingPatch::SetPlant(const engine::Ref<CharacterPlant>& seedling) {
    _plant = seedling;
    // Without a seedling the patch still grows and pops an empty pivot (the count goes on).
    auto pivot = seedling ? seedling->transform() : engine::GameObject::Create("Seedling")->transform();
    // Out of sight until its first growth step.
    pivot->SetPosition(engine::Vec3::down * 666.0f);
    pivot->SetParent(transform(), true);
    _plantPivot = pivot;
    // Read after the parenting, because TickSquashAndTickle writes this value back, multiplied, as
    // a scale local to the patch.
    _localScale = _plantPivot->localScale();
}

bool CloningMachineSeedlingPatch::IsInterestedInTouchRay(const engine::Ray& ray) const {
    return _plant && _plant->collider && _plant->collider->bounds().IntersectRay(ray);
}

void CloningMachineSeedlingPatch::SetLookAtSignAndStartOffset(float sign, float offset) {
    // A sign of 0 means no preference and leaves the current side as it is.
    if (sign != 0.0f) _lookAtSign = sign;
    _startTimeOffset = offset;
}

// Meant to be called every frame while water falls: the level rises by strength times the frame
// time, so strength 1 takes about one second per growth step and strength 0.5 about two. Without a
// manager the time step is 0 and nothing accumulates.
void CloningMachineSeedlingPatch::Water(float strength) {
    if (!std::isfinite(strength) || strength <= 0.0f) return;
    const float dt = _patchManager ? _patchManager->hooks.DeltaTime() : 0.0f;
    _watered = true;
    _wateredLevel += dt * strength;
    // Eases the weight towards 1, by about 13 % of the remaining gap in a 1/60 s frame. The clamp
    // stops a long frame from overshooting: 0.2 s would give 1.6 and is cut to 1.
    _legBlendWeight += (1.0f - _legBlendWeight) * Unit(8.0f * dt);
    if (_wateredLevel > 1.0f) {
        Grow();
        // Whatever exceeded 1 is dropped, so one call grows the seedling by at most one step.
        _wateredLevel = 0.0f;
    }
}

// Starts one growth step and leaves the motion to TickGrowth. With 4 levels and _growLevel at 1,
// the step runs from progress 0.25 to 0.5. Calls past the last level do nothing.
void CloningMachineSeedlingPatch::Grow() {
    const int total = static_cast<int>(_totalGrowLevels);
    if (_growLevel >= total || total <= 0 || !_patchManager) return;
    if (!_hasPlayedAppearSound) {
        _hasPlayedAppearSound = true;
        PlayHubEffect(&CloningMachineAudioHub::cloningSeedlingAppear);
    }
    _growTime = 0.0f;
    const float t0 = static_cast<float>(_growLevel) / _totalGrowLevels;
    const float t1 = static_cast<float>(_growLevel + 1) / _totalGrowLevels;
    const auto& m = *_patchManager;
    // Maps overall progress to a world point between hidden and out. The clamp keeps the resting
    // points on that segment, so overshoot can come only from the step curve.
    const auto at = [&](float t) {
        return LerpUnclamped(_hiddenPosition, _outPosition, Unit(PatchCurve(m.translationOverallAppearCurve, t, t)));
    };
    _growBaseOffset = at(t0);
    _growTargetOffset = at(t1);
    // These scales are uniform, absolute values in 0..1; from the first growth step on they
    // replace the scale SetPlant read from the pivot.
    _growBaseScale = Vector3(Unit(PatchCurve(m.scaleOverallAppearCurve, t0, t0)));
    _growTargetScale = Vector3(Unit(PatchCurve(m.scaleOverallAppearCurve, t1, t1)));
    // Raised before the clips are chosen, so 1 below means the first step has just begun and total
    // means the last one has.
    ++_growLevel;
    _lastInteractionTime = Now();
    if (_legAnimation) {
        if (_growLevel == 1) _legAnimation->Play(_appearAnimationName);
        else if (_growLevel < total) _legAnimation->CrossFade(_growAnimationName, 0.1f, engine::PlayMode::StopAll);
    }
    // The pop, and with it the seedling count, happens as the last step starts. HasPopped turns
    // true only later, in Tick, once that step has finished moving.
    if (_growLevel == total) {
        if (_legAnimation) _legAnimation->CrossFade(_disappearAnimationName, 0.1f, engine::PlayMode::StopAll);
        PlayHubEffect(&CloningMachineAudioHub::cloningSeedlingFinish);
        PopOutSeedling();
    }
}

void CloningMachineSeedlingPatch::PopOutSeedling() {
    if (_patchManager) _patchManager->OnSeedlingPop(_plant);
    if (auto reactor = ReactorOf(_plant)) reactor->React(ReactionEnum::Jump, 0.0f, -1.0f, false);
    _poppedOutTime = 0.0f;
}

void CloningMachineSeedlingPatch::TickGrowth(float dt) {
    // A negative time means no step is running.
    if (_growTime < 0.0f) return;
    _growTime += dt;
    const auto& m = *_patchManager;
    _plantPivot->SetPosition(LerpUnclamped(_growBaseOffset, _growTargetOffset,
                                           PatchCurve(m.translationStepByStepAppearCurve, _growTime, 1.0f)));
    _localScale =
        LerpUnclamped(_growBaseScale, _growTargetScale, PatchCurve(m.scaleStepByStepAppearCurve, _growTime, 1.0f));
    _plantPivot->SetLocalScale(_localScale);
    // Must be exactly -1, since Tick compares with == to learn that the last step is over. The
    // pose is written before this check, so the finishing frame still places the plant.
    if (_growTime > _growDuration) _growTime = -1.0f;
}

// Runs after TickGrowth, so while the squash loop is active its scale overrides the one written
// there.
void CloningMachineSeedlingPatch::TickSquashAndTickle(float dt) {
    const float loop = _wateredScaleLoopDuration;
    if (_watered) {
        _wateredTime += dt;
        if (loop > 0.0f && _wateredTime > loop) _wateredTime -= loop;
    } else {
        // Once the water stops, the loop runs on at double speed to its end and is held there,
        // which closes the test below instead of cutting the squash off at once.
        _wateredTime = std::min(loop, _wateredTime + 2.0f * dt);
        _legBlendWeight += (0.0f - _legBlendWeight) * Unit(2.0f * dt);
    }
    if (loop > 0.0f && _wateredTime < loop) {
        // The start offset acts as a fraction of the loop, so patches squash out of step: an
        // offset of 0.4 on a 2 s loop shifts the phase by 0.8 s.
        const float t = std::fmod(_wateredTime + loop * _startTimeOffset, loop);
        const engine::AnimationCurve& c = _patchManager->wateredScaleLoopCurve;
        // Multiplies the stored _localScale, not the pivot's live scale; otherwise the squash
        // would compound from frame to frame.
        _plantPivot->SetLocalScale(_localScale * PatchCurve(c, t, 1.0f));
    }
    const int total = static_cast<int>(_totalGrowLevels);
    if (_growLevel > 0 && _growLevel < total) {
        if (_legBlendWeight > 0.0f && _legBlendWeight < 0.1f) {
            // The decay only approaches 0, so it is snapped there below 0.1, roughly 1.2 s after
            // full weight. Being exactly 0 then keeps the idle cross-fade from restarting each
            // frame.
            _legBlendWeight = 0.0f;
            if (_legAnimation) _legAnimation->CrossFade(_idleAnimationName, 0.2f, engine::PlayMode::StopAll);
        } else {
            // The IsReacting test keeps the build-up from being restarted while a reaction is
            // still in progress.
            if (auto reactor = ReactorOf(_plant); reactor && !reactor->IsReacting())
                reactor->React(ReactionEnum::JumpBuildup, 0.0f, -1.0f, false);
            if (_watered && _legAnimation && _legAnimation->IsPlaying(_growAnimationName))
                _legAnimation->Blend(_tickleAnimationName, _legBlendWeight);
        }
    }
    // Cleared after use, so Water has to be called again before the next tick for the patch to
    // count as watered.
    _watered = false;
}

// Three phases, checked in this order: leaving, popped out, growing. The first two return early,
// so growth and squash stop once either begins.
void CloningMachineSeedlingPatch::Tick() {
    if (!_plantPivot || !_patchManager) return;
    const float dt = _patchManager->hooks.DeltaTime();
    if (_exitingTime >= 0.0f) {
        const float before = _exitingTime;
        _exitingTime += dt;
        // Compares the clock before and after the step, so the glance fires in the single frame
        // that crosses the delay: with 0.1, a frame going from 0.09 to 0.107 triggers it.
        if (before <= _exitingStartLookingToTheSideDelay && _exitingTime > _exitingStartLookingToTheSideDelay)
            if (auto reactor = ReactorOf(_plant))
                reactor->LookAtThenReact(_plantPivot->position() + Vector3(-5.0f, 0.0f, 5.0f), ReactionEnum::Tap, 0.0f,
                                         5.0f, engine::Random::Range(0.6f, 1.0f), -1.0f, false);
        return;
    }
    if (_growTime == -1.0f && _growLevel == static_cast<int>(_totalGrowLevels)) {
        const float before = _poppedOutTime;
        // This clock was zeroed at the pop but advances only from here, so the greeting comes one
        // second after the last step has settled, and the idle one second after that.
        _poppedOutTime += dt;
        _hasPopped = true;
        if (auto reactor = ReactorOf(_plant)) {
            if (before <= 1.0f && _poppedOutTime > 1.0f) reactor->React(ReactionEnum::Hello, 0.5f, -1.0f, false);
            if (before <= 2.0f && _poppedOutTime > 2.0f) reactor->React(ReactionEnum::Idle, 0.5f, -1.0f, false);
        }
        return;
    }
    TickGrowth(dt);
    TickSquashAndTickle(dt);
}

void CloningMachineSeedlingPatch::LookAt(const Vector3& position, float lastInteractedTime,
                                         float interactionStartTime) {
    auto reactor = ReactorOf(_plant);
    if (!reactor || !_plantPivot) return;
    const float now = Now();
    // A lastInteractedTime of -1 rules the wave out. Otherwise the seedling waves after a pause,
    // 3.5 s for an offset of 0.5, or during the first 0.5 s of a new interaction.
    const bool wave = lastInteractedTime != -1.0f &&
                      (now - lastInteractedTime >= 2.0f + 3.0f * _startTimeOffset ||
                       (interactionStartTime >= 0.0f && now - interactionStartTime <= _startTimeOffset));
    if (wave) {
        reactor->LookAtThenReact(_plantPivot->position() + Vector3(5.0f * _lookAtSign, 0.0f, 5.0f), ReactionEnum::Hello,
                                 0.5f * _startTimeOffset, 2.0f * _startTimeOffset + 0.5f, 1.0f, -1.0f, false);
        return;
    }
    // The per-patch random shift and weight keep the row from staring at one point with identical
    // poses.
    reactor->LookAtThenReact(position + Vector3(_lookAtPosRand, 0.0f, 0.0f), ReactionEnum::None, 0.0f, 5.0f,
                             _lookAtWeightRand, -1.0f, false);
}

void CloningMachineSeedlingPatch::React(ReactionEnum reaction) {
    if (auto reactor = ReactorOf(_plant)) reactor->React(reaction, _startTimeOffset, -1.0f, false);
}

void CloningMachineSeedlingPatch::ExitScene(float lookToTheSideDelay,
                                            const std::shared_ptr<CutSceneLocomotion>& exitLocomotion) {
    if (_plant) {
        // Without a locomotion the plant keeps the one it already has, but it is still released
        // from the hold set in InstantiateSeedling.
        if (exitLocomotion) _plant->SetLocomotion(exitLocomotion);
        _plant->ignoreMovementAndCollision = false;
    }
    _exitingStartLookingToTheSideDelay = lookToTheSideDelay;
    // Any value from 0 up switches Tick to the leaving phase for good, as nothing here sets it
    // back.
    _exitingTime = 0.0f;
}

void CloningMachineSeedlingPatch::Destroy() {
    _plant = nullptr;
    _patchManager = nullptr;
    _plantPivot = nullptr;
    _legAnimation = nullptr;
}

// [SECTION] CloningMachineSeedlingPatchManager ------------------------------------------------------

float CloningMachineSeedlingPatchManager::StartOffset(int i, int n) {
    // Gives even patches a head start over their odd neighbours: four patches get 0.4, 0.1, 0.6
    // and 0.3. Dividing by n + 1 keeps the result at 1 or below.
    return (0.5f * static_cast<float>(i) + (i % 2 == 0 ? 2.0f : 0.0f)) / static_cast<float>(n + 1);
}

// Child order defines the patch index that WaterSeedling and the exit queue use, so reordering the
// children changes which seedling gets which water.
void CloningMachineSeedlingPatchManager::Setup() {
    _patches.clear();
    for (int c = 0; c < transform()->childCount(); ++c)
        if (auto patch = transform()->GetChild(c)->gameObject()->GetComponent<CloningMachineSeedlingPatch>())
            _patches.push_back(patch);
    auto parent = currentPlant ? currentPlant() : nullptr;
    auto game = GameManager::Instance();
    // Stays -1 when no seedling can be made; each patch is then given null and grows an empty
    // pivot.
    int id = -1;
    if (parent && parent->blueprint && game && game->plantManager) {
        PlantTypeID kind = parent->blueprint->seedlingType;
        if (!game->plantManager->IsPlantTypeImplemented(kind)) {
            // A kind the catalogue does not hold: the seedlings are little ones of the plant itself.
            engine::Debug::LogWarning("[Cloning] No seedling kind " + std::string(ToString(kind)) +
                                      " in the catalogue; the seedlings take the plant's own kind");
            kind = parent->blueprint->type;
        }
        id = game->plantManager->GetPlantIdForType(kind);
    } else {
        engine::Debug::LogWarning("[Cloning] No current plant at the station: the patches grow no seedlings");
    }
    const int n = static_cast<int>(_patches.size());
    for (int i = 0; i < n; ++i) {
        const auto& patch = _patches[static_cast<size_t>(i)];
        patch->SetPlant(id >= 0 ? InstantiateSeedling(id, patch->transform(), parent) : nullptr);
        // The end patches are told to look outward, -1 for the first and 1 for the last, while
        // those between pass 0 and keep their own side. A lone patch counts as the first.
        const float sign = i == 0 ? -1.0f : (i == n - 1 ? 1.0f : 0.0f);
        patch->SetLookAtSignAndStartOffset(sign, StartOffset(i, n));
    }
}

engine::Ref<CharacterPlant> CloningMachineSeedlingPatchManager::InstantiateSeedling(
    int plantId, const engine::Ref<engine::Transform>& pivot, const engine::Ref<CharacterPlant>& parent) {
    auto game = GameManager::Instance();
    if (!game || !game->plantManager) return nullptr;
    auto seedling = game->plantManager->InstantiatePlant<CharacterPlant>(plantId, pivot);
    if (!seedling) return nullptr;
    seedling->parentPlant = parent;
    seedling->SetLocomotion(std::make_shared<TouchLocomotion>());
    // Holds the seedling in place while the patch moves its transform; ExitScene lifts this again.
    seedling->ignoreMovementAndCollision = true;
    return seedling;
}

void CloningMachineSeedlingPatchManager::WaterSeedling(int i, float strength) {
    // An index outside the list is ignored, so the caller needn't know how many patches there are.
    if (i >= 0 && i < static_cast<int>(_patches.size())) _patches[static_cast<size_t>(i)]->Water(strength);
}

// The strict comparison gives a tie to the earlier patch, and a patch whose time is -1 or less is
// never chosen, so the result can be null.
engine::Ref<CloningMachineSeedlingPatch> CloningMachineSeedlingPatchManager::GetLastInteractedSeedling() const {
    engine::Ref<CloningMachineSeedlingPatch> best;
    float bestTime = -1.0f;
    for (const auto& p : _patches)
        if (p->LastInteractionTime() > bestTime) {
            bestTime = p->LastInteractionTime();
            best = p;
        }
    return best;
}

float CloningMachineSeedlingPatchManager::GetSeedlingLastInteractionTime() const {
    auto p = GetLastInteractedSeedling();
    // -42 marks that no patch qualified; it differs from the -1 that LookAt tests for.
    return p ? p->LastInteractionTime() : -42.0f;
}

// Returns the first hit in patch order, not the one nearest along the ray.
engine::Ref<CharacterPlant> CloningMachineSeedlingPatchManager::TouchRayToPlant(const engine::Ray& ray) const {
    for (const auto& p : _patches)
        if (p->IsInterestedInTouchRay(ray)) return p->GetPlant();
    return nullptr;
}

bool CloningMachineSeedlingPatchManager::AllSeedlingsPopped() const {
    // With no patches this is true, as all_of is for an empty range.
    return std::all_of(_patches.begin(), _patches.end(), [](const auto& p) { return p->HasPopped(); });
}

void CloningMachineSeedlingPatchManager::LookAt(const Vector3& position, float lastInteractedTime,
                                                float interactionStartTime) {
    for (const auto& p : _patches) p->LookAt(position, lastInteractedTime, interactionStartTime);
}

void CloningMachineSeedlingPatchManager::React(ReactionEnum reaction) {
    for (const auto& p : _patches) p->React(reaction);
}

void CloningMachineSeedlingPatchManager::OnSeedlingPop(const engine::Ref<CharacterPlant>&) {
    // Counts the pop even when the patch had no plant, so progress doesn't depend on a seedling
    // having been created.
    SeedlingManager::SetNumberOfSeedlings(SeedlingManager::numberOfSeedlings + 1);
}

// Sends the popped seedlings off one after another from the last patch to the first, each with a
// later start and shorter duration, apart from one early restart. The rest react from their place.
// The result depends only on how many left.
float CloningMachineSeedlingPatchManager::MakePoppedOutSeedlingsExit() {
    const int n = static_cast<int>(_patches.size());
    if (n == 0) return ExitTime(0);
    // The queue starts again early after patch j.
    const int j = n >= 3 ? engine::Random::Range(1, n - 2 + 1) : -1;
    float delay = 1.0f, duration = 2.0f, sideDelay = 0.1f;
    int count = 0;
    for (int i = n - 1; i >= 0; --i) {
        const auto& patch = _patches[static_cast<size_t>(i)];
        if (patch->HasPopped()) {
            auto walk = createExitCutscene ? createExitCutscene(patch->exitPath, delay, duration) : nullptr;
            patch->ExitScene(sideDelay, walk);
            // Set for the next walker, from the delay this one just used: 1.0 gives 0.45, so the
            // next glances aside 0.55 s before this delay runs out.
            sideDelay = delay - 0.55f;
            delay += engine::Random::Range(0.3f, 0.5f);
            duration -= engine::Random::Range(0.1f, 0.5f);
            ++count;
        } else if (auto reactor = ReactorOf(patch->GetPlant())) {
            const Vector3 at = patch->GetPlant()->transform()->position();
            // The first patch turns to the negative side every time; the others pick a side at
            // random.
            const float side = i == 0 ? -1.0f : (engine::Random::value() < 0.5f ? -1.0f : 1.0f);
            reactor->LookAtThenReact(at + Vector3(side, 0.0f, 5.0f), ReactionEnum::StationDislike, 0.2f * delay, 20.0f,
                                     1.0f, -1.0f, false);
        }
        // Sits outside both branches, so the delay shrinks even if patch j had nothing to send:
        // 1.8 becomes 0.54 for the patches still to come.
        if (i == j) delay *= 0.3f;
    }
    return ExitTime(count);
}

void CloningMachineSeedlingPatchManager::Destroy() {
    _patches.clear();
    legsTemplate = nullptr;
    // Clearing the callbacks also releases whatever they captured, so the manager no longer keeps
    // those objects alive.
    currentPlant = nullptr;
    createExitCutscene = nullptr;
}

void RegisterCloningPatches() {
    UpdatePriorityHub::RegisterManagedType<CloningMachineSeedlingPatchManager>();
    UpdatePriorityHub::RegisterManagedType<CloningMachineSeedlingPatch>();
}

} // namespace Gruvio
