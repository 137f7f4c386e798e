// The kitchen's named visual effects (see the header).
#include "games/cooking/kit/ParticleHub.h"

#include "games/cooking/kit/FoodLimits.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Color;
using engine::Quaternion;
using engine::Routine;
using engine::Vector3;
using engine::WeakRef;

namespace {

// The two waits before a fired effect plays: this frame's end and the next one's. The effect may
// go meanwhile (its scene unloaded); the routine then ends without touching it.
Routine AfterTwoFrameEnds(WeakRef<ParticleEffect> effect, std::function<void(ParticleEffect&)> then) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    // The strong reference is taken only here, after both waits, so a pending fire does not keep
    // its effect alive; once taken, it holds the effect while `then` runs.
    if (auto e = effect.Lock()) then(*e);
}

// Replaces one end of each system's start colour range and keeps the other. With a range of white
// to grey and a red tint, `fromMinimum` true gives white to red, false gives red to grey. The
// range is changed in the system itself, so the tint stays for later untinted fires.
void SetStartColours(std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool fromMinimum, const Color& c) {
    for (auto& ps : systems) {
        if (!ps) continue;
        auto& start = ps->main().startColor;
        start = fromMinimum ? engine::MinMaxGradient(start.colorMin, c) : engine::MinMaxGradient(c, start.colorMax);
    }
}

void PlayAll(std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (auto& ps : systems)
        if (ps) ps->Play();
}

void EmitAll(std::vector<engine::Ref<engine::ParticleSystem>>& systems, int count) {
    // A burst of zero or less emits nothing, which is also how a non-finite burst ends, since
    // Whole turns it into 0.
    if (count <= 0) return;
    for (auto& ps : systems)
        if (ps) ps->Emit(count);
}

// The turn that brings the up direction onto `normal` (none for a zero or non-finite normal).
Quaternion UpTo(const Vector3& normal) {
    const float l = glm::length(normal);
    // Written as a negated comparison so that a NaN length fails it too; the second test catches
    // an infinite one. Past this line the division by `l` is well defined.
    if (!(l > 1e-6f) || !std::isfinite(l)) return engine::Quat::identity;
    const Vector3 n = normal / l;
    const Vector3 axis = glm::cross(engine::Vec3::up, n);
    // Rounding can carry the dot product of two unit vectors just past 1 or -1, where acos would
    // give NaN, hence the clamp. With up as (0, 1, 0), a normal of (2, 0, 0) becomes n = (1, 0,
    // 0), c = 0 and a turn of 90 degrees about (0, 0, -1).
    const float c = std::clamp(glm::dot(engine::Vec3::up, n), -1.0f, 1.0f);
    const float degrees = std::acos(c) * 57.29578f;
    // When `n` lies along up or straight against it the cross product vanishes and cannot be
    // normalised. The sign of `c` tells the two cases apart: no turn, or a half turn about z,
    // which is at right angles to up.
    if (glm::length(axis) < 1e-6f)
        return c > 0.0f ? engine::Quat::identity : engine::Quat::AngleAxis(180.0f, {0, 0, 1});
    return engine::Quat::AngleAxis(degrees, glm::normalize(axis));
}

// Truncates toward zero, so 3.9 gives 3 and 0.9 gives 0. Converting NaN or infinity to int is
// undefined in C++, so these become 0 first.
int Whole(float burst) { return std::isfinite(burst) ? static_cast<int>(burst) : 0; }

} // namespace

// [SECTION] ParticleEffect ----------------------------------------------------------------------------

void ParticleEffect::Setup() {
    // Both Start and the hub's CheckEffect come here, in either order; whichever is second changes
    // nothing.
    if (started) return;
    parts = gameObject()->GetComponents<engine::ParticleSystem>();
    subParts.clear();
    // Only systems on the first child's own object are taken. Without a child `subParts` stays
    // empty, and tinting it is a loop over nothing.
    if (transform()->childCount() > 0)
        subParts = transform()->GetChild(0)->gameObject()->GetComponents<engine::ParticleSystem>();
    trans = transform();
    started = true;
}

void ParticleEffect::Stop() {
    if (!started) return;
    for (auto& ps : parts) {
        if (!ps) continue;
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->Clear();
    }
}

// This is a plain function that returns a routine, so the move happens during the call and only
// the playing is delayed. The effect has a single transform: a second fire within the two waits
// moves the place where the first will play as well.
Routine ParticleEffect::Fire(Vector3 pos) {
    transform()->SetPosition(pos);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [](ParticleEffect& e) { PlayAll(e.parts); });
}

Routine ParticleEffect::Fire(Vector3 pos, Vector3 normal, float burst) {
    transform()->SetPosition(pos);
    const int count = Whole(burst);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [normal, count](ParticleEffect& e) {
        // The turn is applied only around the emission and then undone, so the effect keeps its
        // own rotation between fires. Emission has to sit between the two SetRotation calls to be
        // given the turn.
        const Quaternion before = e.transform()->rotation();
        e.transform()->SetRotation(UpTo(normal));
        EmitAll(e.parts, count);
        e.transform()->SetRotation(before);
    });
}

Routine ParticleEffect::Fire(Vector3 pos, Quaternion rot, float burst) {
    transform()->SetPosition(pos);
    const int count = Whole(burst);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [rot, count](ParticleEffect& e) {
        // Unlike the forms that play, this one turns the effect after the waits, just before
        // emitting, and the rotation remains afterwards.
        e.transform()->SetRotation(rot);
        EmitAll(e.parts, count);
    });
}

Routine ParticleEffect::Fire(Vector3 pos, Quaternion rot) {
    transform()->SetPosition(pos);
    transform()->SetRotation(rot);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [](ParticleEffect& e) { PlayAll(e.parts); });
}

// The argument order selects the result: turn then colour, as here, tints the maximum end of
// `parts`, while colour then turn tints their minimum end. Swapping the two arguments at a call
// still compiles but looks different.
Routine ParticleEffect::Fire(Vector3 pos, Quaternion rot, Color color) {
    transform()->SetPosition(pos);
    transform()->SetRotation(rot);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [color](ParticleEffect& e) {
        SetStartColours(e.subParts, true, color);
        SetStartColours(e.parts, true, color);
        PlayAll(e.parts);
    });
}

Routine ParticleEffect::Fire(Vector3 pos, Color startColor, int burst, Quaternion rot) {
    transform()->SetPosition(pos);
    transform()->SetRotation(rot);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [startColor, burst](ParticleEffect& e) {
        SetStartColours(e.subParts, true, startColor);
        SetStartColours(e.parts, true, startColor);
        EmitAll(e.parts, burst);
    });
}

// Neither the rotation nor `subParts` is touched here, so both keep what an earlier fire gave
// them.
Routine ParticleEffect::Fire(Vector3 pos, Color startColor) {
    transform()->SetPosition(pos);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [startColor](ParticleEffect& e) {
        SetStartColours(e.parts, true, startColor);
        PlayAll(e.parts);
    });
}

// Being virtual, this is the form a derived effect can replace; the hub's FireEffect with the same
// argument order reaches the override through the field.
Routine ParticleEffect::Fire(Vector3 pos, Color startColor, Quaternion rot) {
    transform()->SetPosition(pos);
    transform()->SetRotation(rot);
    return AfterTwoFrameEnds(SelfRef<ParticleEffect>(), [startColor](ParticleEffect& e) {
        SetStartColours(e.subParts, true, startColor);
        SetStartColours(e.parts, false, startColor);
        PlayAll(e.parts);
    });
}

// Needs Setup to have filled `parts`; before that the call only moves the effect. The hub ensures
// this by calling CheckEffect first.
void ParticleEffect::FireNow(Vector3 pos, int burst) {
    transform()->SetPosition(pos);
    EmitAll(parts, burst);
}

// [SECTION] ParticleHub -------------------------------------------------------------------------------

std::vector<ParticleHub::EffectRef*> ParticleHub::Fields() {
    // Returns the addresses of the fields, not their values, so a caller can fill or replace what
    // a field holds. The pointers are good only while the hub exists.
    return {&CombineEffect,
            &Slice,
            &SliceSplash,
            &FryingFizzling,
            &FryingFizzGroup,
            &FryingSmoke,
            &FryingTrail,
            &BoilingBottomBubbles,
            &BoilingBubbles,
            &BoilingSmoke,
            &BoilingSplash,
            &BoilingFoodBubbels,
            &BoilingOverfillSplash,
            &BoilingRipple,
            &FoodSmoke,
            &DeepFryerBubbels,
            &DeepFryerSmoke,
            &DeepFryerDripping,
            &CharacterChew,
            &CharacterChewSaliva,
            &CharacterSneeze,
            &CharacterSpit1,
            &CharacterSpit2,
            &CharacterCameraSneeze,
            &CharacterHotFoodSmoke,
            &CharacterThirsty,
            &CharacterHotSpicy,
            &CharacterSour,
            &CharacterSweat,
            &CharacterBurp};
}

std::vector<ParticleHub::EffectRef*> ParticleHub::StopList() {
    // The pot's overfill splash and ripple and the frying fizz group play on through a swap.
    return {&Slice,
            &SliceSplash,
            &CombineEffect,
            &FryingFizzling,
            &FryingSmoke,
            &BoilingBottomBubbles,
            &FryingTrail,
            &BoilingBubbles,
            &BoilingSmoke,
            &BoilingSplash,
            &BoilingFoodBubbels,
            &FoodSmoke,
            &CharacterChew,
            &CharacterChewSaliva,
            &CharacterSneeze,
            &CharacterSpit1,
            &CharacterSpit2,
            &CharacterCameraSneeze,
            &CharacterHotFoodSmoke,
            &CharacterSour,
            &CharacterSweat,
            &CharacterHotSpicy,
            &CharacterThirsty,
            &CharacterBurp,
            &DeepFryerBubbels,
            &DeepFryerSmoke,
            &DeepFryerDripping};
}

// Takes the field by reference because it swaps the template for the copy in place. `started` is
// what tells them apart: a copy has it set, so a second call returns at once.
void ParticleHub::CheckEffect(EffectRef& effect) {
    if (!effect || effect->started) return;
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(effect->gameObject());
    auto live = copy ? copy->GetComponent<ParticleEffect>() : nullptr;
    if (!live) {
        engine::Debug::LogError("The effect " + effect->gameObject()->name() + " could not be copied");
        if (copy) engine::Object::Destroy(copy);
        // Emptying the field makes later fires of this kind return at their first test instead of
        // trying the copy and logging again. It comes after the log line, which still reads the
        // template's name.
        effect = nullptr;
        return;
    }
    // The name must be read before the next line, where the field stops referring to the template.
    copy->SetName(effect->gameObject()->name());
    effect = live;
    // Setup is called directly rather than left to Start, because the fire that follows may use
    // `parts` immediately.
    effect->Setup();
    copy->transform()->SetParent(transform(), true);
}

// The pattern shared by the overloads: an empty field is skipped, CheckEffect makes sure of a
// set-up copy, and the field is tested again since a failed copy empties it. The hub runs the
// routine, so the waits are driven by the hub and not by the effect.
void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos));
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Vector3 normal, float burst) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, normal, burst));
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Quaternion rot, float burst) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, rot, burst));
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Quaternion rot, Color color) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, rot, color));
}

// No coroutine is started: the particles are emitted before this call returns.
void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, int burst) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) effect->FireNow(pos, burst);
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Color startColor) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, startColor));
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Quaternion rot) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, rot));
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Color startColor, Quaternion rot) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, startColor, rot));
}

void ParticleHub::FireEffect(EffectRef& effect, Vector3 pos, Color startColor, int burst, Quaternion rot) {
    if (!effect) return;
    CheckEffect(effect);
    if (effect) StartCoroutine(effect->Fire(pos, startColor, burst, rot));
}

// A field still holding its template may be passed, since Stop returns early while `started` is
// false.
void ParticleHub::StopEffect(EffectRef& effect) {
    if (effect) effect->Stop();
}

void ParticleHub::OnToolWillBeDestroyed() {
    for (EffectRef* field : StopList()) StopEffect(*field);
}

// Destroys only the objects in `templateObjects`; the copies made by CheckEffect are not in that
// list.
void ParticleHub::OnDestroy() {
    for (auto& t : templateObjects)
        if (t) engine::Object::Destroy(t);
    templateObjects.clear();
}

// [SECTION] LimitParticles ----------------------------------------------------------------------------

void LimitParticles::Start() {
    auto limits = CurrentFoodLimits();
    // With no limits, or with the flag off, the system keeps its own maximum.
    if (!limits || !limits->LimitParticles) return;
    if (auto ps = gameObject()->GetComponent<engine::ParticleSystem>()) ps->main().maxParticles = MaxParticles;
}

// [SECTION] ParticleDelegate --------------------------------------------------------------------------

} // namespace Brasko
