// The procedural leg set: set-up, the stepping rules of its tick, the events it forwards and the
// fallback to empty legs.
#include "games/plant_lab/character/CharacterProceduralLegs.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterEmptyLegs.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

// A null leg counts as not stepping, so callers that go on to use the leg have to test for null
// themselves.
bool CharacterProceduralLegs::IsStepping(const CharacterLeg* leg) const { return leg && leg->doingFootstep; }

// The shortest leg sets the length for the whole set. The starting 10 is also the answer when
// there are no legs, and a ceiling: legs of 12 and 14 give 10.
float CharacterProceduralLegs::ComputeLegLength() const {
    float shortest = 10.0f;
    for (const auto& leg : legs)
        if (leg) shortest = std::min(shortest, leg->legLength);
    return shortest;
}

// A jump force with no sideways part counts as positive. The comparison is exact, so
// legDirectionSign has to be exactly 1 or -1 for a leg ever to match.
bool CharacterProceduralLegs::IsDominantLeg(const CharacterLeg& leg) const {
    if (!character) return false;
    const float forceSign = character->jumpState.jumpForce.x >= 0.0f ? 1.0f : -1.0f;
    return leg.legDirectionSign == forceSign;
}

// The character must be assigned first, or nothing is set up. Each leg gets its character and its
// set before its own Setup runs, and the common length is read only after all of them have
// finished.
void CharacterProceduralLegs::Setup() {
    if (!character) return;
    if (!legs.empty()) {
        const auto self = SelfRef<CharacterProceduralLegs>();
        for (auto& leg : legs) {
            if (!leg) continue;
            leg->character = character;
            leg->legs = self;
            leg->Setup();
        }
        legLength = ComputeLegLength();
        legLengthMultiplier = 1.0f;
        _footSteppingLegs.clear();
        _footSteppingLegs.reserve(legs.size());
        // At most half the legs step at a time, rounded down: 1 for two or three legs, 2 for four.
        // A single leg gives 0, which keeps Tick from starting steps.
        _maxFootstepingLegs = static_cast<int>(legs.size()) / 2;
    }
    if (legsGroup && legsGroupParent) {
        // Stores the group's pose relative to its parent as it is at set-up. Tick puts the same
        // offset back on, so the group follows the parent's movement and turning.
        _legLocalPosition = legsGroupParent->InverseTransformPoint(legsGroup->position());
        _legsLocalRotation = glm::inverse(legsGroupParent->rotation()) * legsGroup->rotation();
    }
    if (character->characterAnimator && legsGroup)
        character->characterAnimator->AddAnimationWeightedTransform(legsGroup, CharacterMaskType::BodyOnly);
}

void CharacterProceduralLegs::StartFootstepOnLeg(CharacterLeg& leg) {
    leg.StartFootstep();
    // Steps are counted only once the plant has stopped; Tick uses the count to end the shuffling
    // into a resting stance.
    if (_stoppedMovingTime > 0.0f) ++_footstepCountWhileStopped;
}

// Works in two passes: first whether some leg that is not stepping lags far enough behind to
// justify a step, then which leg gains most from one. The leg chosen need not be the one that
// passed the first test. -1 means no step.
int CharacterProceduralLegs::FindLegToStepToBalance(float normalizedSpeed) const {
    const CharacterAnimationCurvesBlueprint* bp = character ? character->animationCurveBlueprint().get() : nullptr;
    if (!bp || _maxFootstepingLegs <= 0) return -1;
    const float trigger = bp->distanceToTriggerFootStep.Evaluate(normalizedSpeed / _maxFootstepingLegs);
    bool anyFarBehind = false;
    for (const auto& leg : legs) {
        if (!leg || IsStepping(leg.get())) continue;
        // The limit scales with the leg: length 1 and a curve value of 0.6 allow 0.3 units from
        // the idle position before a step is due.
        if (leg->DistanceToIdlePosition() > leg->legLength * 0.5f * trigger) {
            anyFarBehind = true;
            break;
        }
    }
    if (!anyFarBehind) return -1;
    int best = -1;
    float bestScore = 0.0f;
    for (int i = 0; i < static_cast<int>(legs.size()); ++i) {
        const auto& leg = legs[static_cast<size_t>(i)];
        if (!leg || IsStepping(leg.get())) continue;
        // While walking, the leg that just stepped waits for the other.
        float d = leg->DistanceToIdlePosition();
        // With its distance at 0 the leg cannot win, since a score has to be above 0. Once the
        // plant has stood for 0.01 s it may step twice running.
        if (i == _lastFootStepLeg && _stoppedMovingTime < 0.01f) d = 0.0f;
        const float deformation = leg->DeformationFactor();
        // Overstretched legs move up the queue: distance 0.2 at deformation 1.5 scores 0.3 and
        // beats an unstretched leg at 0.25. A factor below 1 does not lower the score. On a tie
        // the lower index wins.
        const float score = deformation > 1.0f ? d * deformation : d;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// The order matters: finished steps are cleared before new ones start, so their places are free in
// the same tick, and the legs tick last, so a step begun here moves at once. On the early return
// maxLegDeformation keeps its last value.
void CharacterProceduralLegs::Tick() {
    if (!shouldUpdate || !character) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();

    if (legsGroup && legsGroupParent) {
        legsGroup->SetPosition(legsGroupParent->TransformPoint(_legLocalPosition));
        legsGroup->SetRotation(legsGroupParent->rotation() * _legsLocalRotation);
    }

    // _stoppedMovingTime above 0 stands for "idle" in the rest of the class. Any other state,
    // jumping and flying included, resets both the time and the count.
    if (character->state == CharacterPlant::State::Idle) {
        _stoppedMovingTime += dt;
    } else {
        _stoppedMovingTime = 0.0f;
        _footstepCountWhileStopped = 0;
    }

    // Runs backwards so that erasing an entry does not shift the ones still to be visited.
    for (int i = static_cast<int>(_footSteppingLegs.size()) - 1; i >= 0; --i) {
        if (IsStepping(_footSteppingLegs[static_cast<size_t>(i)])) continue;
        _footSteppingLegs.erase(_footSteppingLegs.begin() + i);
        _lastFootStepLeg = _footSteppingLeg;
        _footSteppingLeg = -1;
        // The cooldown below is measured from the end of a step, not from its start.
        _lastFootStepTime = now;
    }

    const CharacterAnimationCurvesBlueprint* bp = character->animationCurveBlueprint().get();
    const bool inAir =
        character->state == CharacterPlant::State::Jumping || character->state == CharacterPlant::State::Flying;
    // A moving plant always passes. A stopped one may go on stepping until the count exceeds the
    // number of legs, 3 for a plant with two, and the condition below ends it after one second in
    // any case.
    const bool settling = _stoppedMovingTime <= 0.0f || _footstepCountWhileStopped <= static_cast<int>(legs.size());
    if (bp && !inAir && _stoppedMovingTime < 1.0f && settling && _maxFootstepingLegs > 0) {
        const float topSpeed = character->maxSpeed * character->speedBoostModifier;
        // Speed as a share of the boosted top speed; a top speed of 0 gives 0 and avoids the
        // division.
        const float s = topSpeed > 0.0f ? character->speed / topSpeed : 0.0f;
        const float boost = character->speedBoostModifier > 0.0f ? character->speedBoostModifier : 1.0f;
        // A speed boost shortens the wait in proportion: a curve value of 0.2 s becomes 0.1 s at
        // boost 2.
        const float cooldown = (1.0f / boost) * bp->footStepCooldownBasedOnSpeed.Evaluate(s / _maxFootstepingLegs);
        if (now - _lastFootStepTime >= cooldown) {
            // How many legs may start in one tick, never fewer than one. With four legs the limit
            // is 2, so a curve value of 1 lets both start together and 0.5 lets one.
            const int perTick = std::max(
                1, static_cast<int>(std::floor(bp->speedToMaxFootstepStartPerFrame.Evaluate(s) * _maxFootstepingLegs)));
            int started = 0;
            while (static_cast<int>(_footSteppingLegs.size()) < _maxFootstepingLegs) {
                _footSteppingLeg = FindLegToStepToBalance(s);
                if (_footSteppingLeg < 0) break;
                CharacterLeg* leg = legs[static_cast<size_t>(_footSteppingLeg)].get();
                _footSteppingLegs.push_back(leg);
                StartFootstepOnLeg(*leg);
                if (++started >= perTick) break;
            }
            // Two or three legs: a badly stretched leg steps whatever the balance says.
            if (_maxFootstepingLegs == 1) {
                const bool coconut = character->GetPlantType() == PlantTypeID::TreeCoconut;
                for (auto& leg : legs) {
                    if (!leg || IsStepping(leg.get())) continue;
                    // Longer legs are allowed less stretch: the limit is 6 near length 0, 4.2 at
                    // 0.75 and 2.4 from 1.5 on, where a coconut tree gets 1.92. The number of legs
                    // already stepping is not checked here, so this can lift a second foot, one
                    // extra leg a tick, but still only after the cooldown.
                    float limit = 2.0f * (3.0f - 1.8f * engine::Mathf::Clamp01(leg->legLength / 1.5f));
                    if (coconut) limit *= 0.8f;
                    if (leg->DeformationFactor() <= limit) continue;
                    _footSteppingLegs.push_back(leg.get());
                    StartFootstepOnLeg(*leg);
                    break;
                }
            }
        }
    }

    float deformation = 0.0f;
    for (auto& leg : legs) {
        if (!leg) continue;
        // Every leg ticks, stepping or not, in the air as well as on the ground, and its stretch
        // is read after it has moved.
        leg->Tick();
        deformation = std::max(deformation, leg->DeformationFactor());
    }
    maxLegDeformation = deformation;
}

// Like the three methods after it, this only passes the event to the legs. The list of stepping
// legs is left alone; Tick drops a leg once its doingFootstep is off.
void CharacterProceduralLegs::OnJumpStart() {
    for (auto& leg : legs)
        if (leg) leg->OnJumpStart();
}

void CharacterProceduralLegs::OnJumpEnd() {
    for (auto& leg : legs)
        if (leg) leg->OnJumpEnd();
}

void CharacterProceduralLegs::OnFlyStart() {
    for (auto& leg : legs)
        if (leg) leg->OnFlyStart();
}

void CharacterProceduralLegs::OnFlyEnd() {
    for (auto& leg : legs)
        if (leg) leg->OnFlyEnd();
}

void CharacterProceduralLegs::OnScaleChange() {
    for (auto& leg : legs)
        if (leg) leg->RecomputeLegLength();
}

void CharacterProceduralLegs::FixAnimatedLegLength(float animationWeight) {
    for (auto& leg : legs)
        if (leg) leg->FixAnimatedLegLength(animationWeight);
}

// Starts a step at once, past the cooldown and the balance test, as when the plant is touched on
// the chart. The leg is not entered in _footSteppingLegs, so it takes no place under the limit and
// is not counted as a settling step. While the last leg is still stepping the call does nothing.
void CharacterProceduralLegs::ForceStep() {
    const int count = static_cast<int>(legs.size());
    if (count == 0) return;
    if (_lastFootStepLeg >= 0 && _lastFootStepLeg < count &&
        IsStepping(legs[static_cast<size_t>(_lastFootStepLeg)].get()))
        return;
    for (int i = 0; i < count; ++i) {
        // Begins with the leg after the last one and wraps round, so the last one is tried at the
        // end. With two legs and last leg 1 the order is 0, 1; with no step yet (-1) it is 0, 1 as
        // well.
        const int index = ((_lastFootStepLeg + i + 1) % count + count) % count;
        CharacterLeg* leg = legs[static_cast<size_t>(index)].get();
        if (!leg || IsStepping(leg)) continue;
        leg->StartFootstep();
        _lastFootStepLeg = index;
        return;
    }
}

// Swaps this set for CharacterEmptyLegs and paints the plant in one flat colour, so the broken
// model stands out while the plant goes on working.
void CharacterProceduralLegs::DestroyDueToError() {
    // A second footless leg finds the plant already on empty legs.
    if (!character || character->legs.get() != this) return;
    engine::Debug::LogWarning("Plant legs: a leg has no foot bone; the plant walks without procedural legs");
    auto plantObject = character->gameObject();
    if (!plantObject) return;
    auto shader = engine::Shader::Find(kColorOnlyShader);
    for (auto& renderer : plantObject->GetComponentsInChildren<engine::Renderer>(false)) {
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        auto material = engine::MakeRef<engine::Material>(shader);
        material->SetColor(kBrokenLegsColor);
        // One new material fills all of a renderer's slots, and at least one slot is written even
        // when the renderer had no materials.
        const size_t slots = std::max<size_t>(1, renderer->sharedMaterials().size());
        renderer->SetSharedMaterials(std::vector<engine::Ref<engine::Material>>(slots, material));
    }
    auto empty = plantObject->AddComponent<CharacterEmptyLegs>();
    empty->character = character;
    auto& order = character->subcomponentsExecutionOrder;
    const auto self = SelfRef<CharacterSubcomponent>();
    // This changes the plant's list in place, so an iterator held over it is no longer valid
    // afterwards. The empty legs go to the end, whatever place the set had.
    order.erase(
        std::remove_if(order.begin(), order.end(),
                       [&](const engine::Ref<CharacterSubcomponent>& part) { return part.get() == self.get(); }),
        order.end());
    order.push_back(empty);
    // This is what the check at the top reads: from here on character->legs is no longer this set,
    // and a second call returns at once.
    character->legs = empty;
}

// After cloning, the legs and group references are mapped to the copy's own objects. The stepping
// list holds plain pointers that are not remapped, so it is emptied and the copy starts with no
// step under way.
void CharacterProceduralLegs::OnAfterInstantiate(const engine::CloneMap& map) {
    CharacterSubcomponent::OnAfterInstantiate(map);
    for (auto& leg : legs) map.Remap(leg);
    map.Remap(legsGroup);
    map.Remap(legsGroupParent);
    _footSteppingLegs.clear();
}

} // namespace Gruvio

namespace Gruvio {

engine::Ref<CharacterProceduralLegs> CharacterProceduralLegs::AddToPlantTemplate(engine::GameObject& root) {
    auto set = root.AddComponent<CharacterProceduralLegs>();
    // One leg per hip bone, in the order the search finds them; that order is the index used for
    // choosing steps. With no hip the list stays empty, and DressCharacterTemplate then adds two
    // legs on the root.
    for (const auto& hip : TransformExtensions::FindAllMatchingRecursively(root.transform(), kHipBone, false)) {
        auto leg = hip->gameObject()->AddComponent<CharacterLeg>();
        // The foot is looked for from its own hip, so each leg is paired with the foot of its own
        // branch.
        leg->footTransform = TransformExtensions::FindMatchingRecursively(hip, kFootBone, false);
        set->legs.push_back(leg);
    }
    return set;
}

// Since Setup the set and its legs refer to each other; clearing the list lets go of this side
// before the base class cleans up.
void CharacterProceduralLegs::OnDestroy() {
    legs.clear();
    legsGroup = nullptr;
    legsGroupParent = nullptr;
    CharacterLegs::OnDestroy();
}

} // namespace Gruvio
