// The cross-breed machine's parts (see the header).
//
// [SECTION] The station's hooks
// [SECTION] Bottles and the bottle fit
// [SECTION] The rules' reader
// [SECTION] CrossBreedLever
// [SECTION] CrossBreedMachine
// [SECTION] CrossBreedSeed
// [SECTION] CrossBreedSelector
#include "games/plant_lab/stations/CrossBreed.h"
#include "games/plant_lab/stations/StationMath.h"

#include "games/plant_lab/base/IListExtensions.h"
#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/ChartPoseMeshHub.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;
using station_math::Clamp01;

namespace {

// The factor is not clamped here. The callers pass it through Clamp01 first, so a long frame lands
// exactly on b instead of swinging past it.
float BreedLerp(float a, float b, float t) { return a + (b - a) * t; }
// Hands x itself to CurveOr as the fallback, so where no curve value is to be had the result is a
// straight line: 0.4 in, 0.4 out.
float BreedCurve(const engine::AnimationCurve& c, float x) { return station_math::CurveOr(c, x, x); }

} // namespace

// [SECTION] The station's hooks ---------------------------------------------------------------------

float CrossBreedHooks::Now() const { return now ? now() : engine::Time::time(); }
// A hook may replace the engine's clock. A step that is negative, infinite or not a number becomes
// 0, so the ticks below can multiply by it without running backwards or spreading NaN into
// transforms.
float CrossBreedHooks::DeltaTime() const {
    const float dt = deltaTime ? deltaTime() : engine::Time::deltaTime();
    return std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f;
}

// [SECTION] Bottles and the bottle fit --------------------------------------------------------------

void CrossBreedContainer::SetTopMaskEnabled(bool enabled) {
    if (topOfContainerMask) topOfContainerMask->gameObject()->SetActive(enabled);
}

void CrossBreedContainer::OnDestroy() {
    topOfContainerPivot = nullptr;
    topOfContainerMask = nullptr;
}

// Must run before Setup, which reads this flag to decide whether to look up joints. A rule for
// Left with the Right bottle gets false and then does nothing in Apply, while a rule for Both is
// on with either bottle.
void BottleFixedTransform::SetBottle(BottleTargetEnum bottleType) {
    _shouldUpdate = bottleTarget == bottleType || bottleTarget == BottleTargetEnum::Both;
}

// Records the joints' rest pose, which Apply later adds its corrections to, so it has to run while
// the plant is still uncorrected. A null plant, or a rule that is off for this bottle, leaves the
// list empty.
void BottleFixedTransform::Setup(const Ref<engine::Transform>& plant) {
    _trans.clear();
    if (!plant || !(bottleTarget == BottleTargetEnum::None || _shouldUpdate)) return;
    const float plantX = plant->position().x;
    for (const auto& joint : TransformExtensions::FindAllMatchingRecursively(plant, jointInfo, false)) {
        BottleFixTransInfo info;
        info.transform = joint;
        // Side of the plant in world x: a joint level with the plant or to its right gets +1, one
        // to its left -1. Apply uses it to mirror the rotation, so one rule can bend both sides
        // inward or outward.
        info.sign = joint->position().x >= plantX ? 1.0f : -1.0f;
        info.originalLocalPosition = joint->localPosition();
        info.originalLocalScale = joint->localScale();
        info.originalLocalRotation = joint->localEulerAngles();
        _trans.push_back(std::move(info));
    }
}

// How much of the correction a joint gets, by its height against the bottle's top. With an offset
// of 0.5, a maximum distance of 2 and the joint level with the top, a is 0.5 and the weight 1 -
// 0.5 / 2 = 0.75. At a distance of 2 or more it is 0. A joint well above the top makes a negative
// and the weight larger than 1, as only the upper side is capped.
float BottleFixedTransform::Weight(const Vector3& top, const Vector3& rest) const {
    if (!(maxDistanceLerp > 0.0f)) return 0.0f;
    const float a = toPivotOffset + (top.y - rest.y);
    float w = 1.0f - std::min(maxDistanceLerp, a) / maxDistanceLerp;
    // With the top below -10, a joint more than 1 beyond it in z loses its correction gradually: a
    // gap of 3.5 halves the weight, and from a gap of 6 nothing is left.
    if (top.y < -10.0f && rest.z - top.z > 1.0f) w *= 1.0f - Clamp01((rest.z - top.z - 1.0f) / 5.0f);
    return std::isfinite(w) ? w : 0.0f;
}

// Works from the recorded rest values, not from the joint's present ones, so calling it tick after
// tick replaces the correction instead of piling it up.
void BottleFixedTransform::Apply(const Vector3& top) {
    if (!_shouldUpdate) return;
    for (auto& info : _trans) {
        if (!info.applyCorrection || !info.transform) continue;
        auto parent = info.transform->parent();
        // The rest place is carried through the parent as it stands now. The weight thus follows
        // the moving plant but is not fed back from this joint's own correction.
        const Vector3 rest = parent ? parent->TransformPoint(info.originalLocalPosition) : info.originalLocalPosition;
        const float w = Weight(top, rest);
        // The sign reaches the rotation alone; translation and scale are applied alike on both
        // sides.
        const float s = useTransformSign ? info.sign : 1.0f;
        const Vector3 p = info.originalLocalPosition + maxTranslationCorrection * w;
        const Vector3 k = info.originalLocalScale + maxScaleCorrection * w;
        const Vector3 r = info.originalLocalRotation + maxRotationCorrection * (s * w);
        // One bad value skips the joint for this tick, before the first setter, so it cannot end
        // up half corrected or pass NaN on to its children.
        if (!station_math::Finite(p) || !station_math::Finite(k) || !station_math::Finite(r)) continue;
        info.transform->SetLocalPosition(p);
        info.transform->SetLocalScale(k);
        info.transform->SetLocalEulerAngles(r);
    }
}

// Call it before LateSetup: the rules choose their joints there, once, by the flags set here. A
// null bottle stops the fitting in LateTick but leaves the rules' flags as they were.
void BottleFitter::SetBottle(const Ref<CrossBreedContainer>& bottle) {
    _bottle = bottle;
    if (!bottle) return;
    for (auto& rule : fixedTransforms) rule.SetBottle(bottle->bottleType);
}

void BottleFitter::LateSetup() {
    // A second run could take joints that LateTick has already moved as the rest pose, and the
    // corrections would then build on themselves.
    if (_setUp) return;
    _setUp = true;
    auto root = plantRoot ? plantRoot : transform();
    for (auto& rule : fixedTransforms) rule.Setup(root);
    // For a bottle that leaves the legs alone, the matching joints stay in the rules' lists but
    // are switched off. This has to follow the rules' Setup above, which fills those lists.
    if (_bottle && !_bottle->affectLegs) {
        const auto legs = TransformExtensions::FindAllMatchingRecursively(root, kLegJoints, false);
        for (auto& rule : fixedTransforms)
            for (auto& info : rule._trans)
                if (std::find(legs.begin(), legs.end(), info.transform) != legs.end()) info.applyCorrection = false;
    }
}

void BottleFitter::LateTick() {
    if (!_setUp || !_bottle || !_bottle->topOfContainerPivot) return;
    // The top is read anew each tick, so the fit follows a bottle that moves, and the rules all
    // measure against the same point.
    const Vector3 top = _bottle->topOfContainerPivot->position();
    for (auto& rule : fixedTransforms) rule.Apply(top);
}

void BottleFitter::Destroy() {
    _bottle = nullptr;
    plantRoot = nullptr;
    fixedTransforms.clear();
}

// [SECTION] The rules' reader -----------------------------------------------------------------------

namespace {

std::optional<BottleTargetEnum> BottleTargetFromName(const std::string& name) {
    if (name == "Both") return BottleTargetEnum::Both;
    if (name == "Left") return BottleTargetEnum::Left;
    if (name == "Right") return BottleTargetEnum::Right;
    if (name == "None") return BottleTargetEnum::None;
    return std::nullopt;
}

// A missing key counts as success and leaves the default in out. A wrong type, a non-finite number
// or one beyond plus or minus the limit fails, also without touching out. The range is tested as a
// double, before the cast to float.
bool ReadRuleNumber(const nlohmann::json& rule, const char* key, float limit, float& out) {
    if (!rule.contains(key)) return true;
    const auto& v = rule[key];
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > limit) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadVector(const nlohmann::json& rule, const char* key, float limit, Vector3& out) {
    if (!rule.contains(key)) return true;
    const auto& v = rule[key];
    if (!v.is_array() || v.size() != 3) return false;
    // Collected in a local first, so a vector whose third number is bad does not leave the first
    // two in out.
    Vector3 r{0.0f};
    for (int i = 0; i < 3; ++i) {
        if (!v[static_cast<std::size_t>(i)].is_number()) return false;
        const double d = v[static_cast<std::size_t>(i)].get<double>();
        if (!std::isfinite(d) || std::abs(d) > limit) return false;
        r[i] = static_cast<float>(d);
    }
    out = r;
    return true;
}

// Turns one table entry into a rule, or gives nothing and puts the reason into why. A single bad
// value drops the whole rule, so a rule with part of its corrections missing is not applied to a
// plant.
std::optional<BottleFixedTransform> ReadRule(const nlohmann::json& rule, std::string& why) {
    if (!rule.is_object() || !rule.contains("joints") || !rule["joints"].is_string()) {
        why = "a rule without its joints";
        return std::nullopt;
    }
    BottleFixedTransform r;
    r.jointInfo = rule["joints"].get<std::string>();
    // The expression is tried here, at load time, so an unusable one is reported with its plant
    // instead of quietly matching no joint later. The message quotes at most 60 characters of it.
    if (r.jointInfo.empty() || r.jointInfo.size() > 200 || !TransformExtensions::CompiledExpression(r.jointInfo)) {
        why = "joints \"" + r.jointInfo.substr(0, 60) + "\" that are not a usable expression";
        return std::nullopt;
    }
    // A rule that names no bottle keeps the struct's default target, but a name that is present
    // and unknown rejects the rule.
    if (rule.contains("bottle")) {
        const auto target =
            rule["bottle"].is_string() ? BottleTargetFromName(rule["bottle"].get<std::string>()) : std::nullopt;
        if (!target) {
            why = "a rule for an unknown bottle";
            return std::nullopt;
        }
        r.bottleTarget = *target;
    }
    if (rule.contains("useTransformSign")) {
        if (!rule["useTransformSign"].is_boolean()) {
            why = "a sign flag that is not true or false";
            return std::nullopt;
        }
        r.useTransformSign = rule["useTransformSign"].get<bool>();
    }
    using L = BottleRulesLimits;
    // The chain stops at the first value that fails. The distance must also be above zero even
    // when the key is absent and the default stands, because Weight divides by it.
    if (!ReadRuleNumber(rule, "toPivotOffset", L::kMaxLength, r.toPivotOffset) ||
        !ReadRuleNumber(rule, "maxDistanceLerp", L::kMaxLength, r.maxDistanceLerp) || !(r.maxDistanceLerp > 0.0f) ||
        !ReadVector(rule, "translation", L::kMaxLength, r.maxTranslationCorrection) ||
        !ReadVector(rule, "scale", L::kMaxScale, r.maxScaleCorrection) ||
        !ReadVector(rule, "rotation", L::kMaxAngle, r.maxRotationCorrection)) {
        why = "a number out of range";
        return std::nullopt;
    }
    return r;
}

} // namespace

// Reads what it can: a broken table gives an empty map, while an unknown plant or a bad rule costs
// just that entry. The reasons go to problems, which may be null.
std::map<PlantTypeID, std::vector<BottleFixedTransform>> ReadBottleRules(std::string_view text,
                                                                         std::vector<std::string>* problems) {
    std::map<PlantTypeID, std::vector<BottleFixedTransform>> out;
    const auto say = [&](const std::string& line) {
        if (problems) problems->push_back(line);
    };
    // The false argument turns exceptions off, so malformed text comes back as a discarded value
    // and is handled by the test below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("plants") || !json["plants"].is_object()) {
        say("the bottle rules are not a table of plants; no plant is fitted");
        return out;
    }
    for (const auto& [name, rules] : json["plants"].items()) {
        const auto type = PlantTypeIDFromName(name);
        if (!type || !rules.is_array()) {
            say("bottle rules for an unknown plant " + name.substr(0, 60) + " are left out");
            continue;
        }
        // This creates the plant's entry before a rule has been accepted. The erase after the loop
        // takes it out again when none was, so a plant in the map has at least one rule.
        auto& kept = out[*type];
        for (const auto& rule : rules) {
            // The limit counts accepted rules, so rejected ones use up no room. As it is tested
            // before reading, the message appears when there really is one more entry than fits.
            if (static_cast<int>(kept.size()) >= BottleRulesLimits::kMaxRulesPerPlant) {
                say("more bottle rules than a plant takes for " + name + "; the rest are left out");
                break;
            }
            std::string why;
            if (auto r = ReadRule(rule, why)) kept.push_back(std::move(*r));
            else say("a bottle rule of " + name + " is left out: " + why);
        }
        if (kept.empty()) out.erase(*type);
    }
    return out;
}

// [SECTION] CrossBreedLever -------------------------------------------------------------------------

bool CrossBreedLever::_touched = false;

// Maps a pull of 0 to 1 onto -70 to 70 degrees: 0 gives -70, 0.5 gives 0 and 1 gives 70. Pulls
// outside the range stop at the ends.
float CrossBreedLever::AngleOf(float pull) { return Clamp01(pull) * 140.0f - 70.0f; }

void CrossBreedLever::Setup() {
    _prevEuler = -DRAG_ROTATION_CLAMP;
    // The hint lasts until its curve's last key. Without keys the duration is 0, and a hint ends
    // on its first tick with time passing.
    _interactionHintDuration = interactionHintCurve.keyCount() > 0 ? interactionHintCurve.keys().back().time : 0.0f;
    // A negative hint time means no hint is running, and zero or more is the time into it. Tick
    // and DoInteractionHint test just the sign.
    _interactionHintTime = -42.0f;
    _interactionHintLastTime = hooks.Now();
    transform()->SetLocalEulerAngles({0.0f, 0.0f, _prevEuler});
}

// Nudges the lever to show it can be pulled. It refuses while a hint runs, a finger holds the
// lever or the pull is done, so the hint cannot fight another movement for the angle. The count it
// raises chooses the next wait in Tick.
void CrossBreedLever::DoInteractionHint() {
    if (_interactionHintTime >= 0.0f || _panState || _pulled) return;
    _interactionHintTime = 0.0f;
    ++_interactionHintCount;
    if (auto hub = AudioHub::crossBreed; hub && hub->breedLeverGrab)
        AudioManager::PlayEffect(hub->breedLeverGrab, 0.0f, 0.15f, 1.1f);
}

// Gives the retained touch state back once: the pointer is cleared right after, so Reset, Tick and
// Destroy can call this in any order without a double Unretain.
void CrossBreedLever::ReleasePan() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
}

// Blends from size 1 to the squashed size as the hold sets in. With a base of 1.2, a length curve
// at 0.9 and the blend at 0.5, the squashed size is 1.08 and the result 1 + 0.08 * 0.5 = 1.04.
Vector3 CrossBreedLever::HoldScale() const {
    const Vector3 squashed = baseHoldScale * station_math::CurveOr(scaleOverLength, _pullLerp, 1.0f);
    const float t = Clamp01(station_math::CurveOr(holdScaleCurve, _holdLerp, 0.0f));
    return Vector3(1.0f) + (squashed - Vector3(1.0f)) * t;
}

// Leaves the angle and scale where they are. With the pull at 0 and no finger, Tick's last branch
// eases both back to rest, so the lever swings home instead of jumping.
void CrossBreedLever::Reset() {
    _pulled = false;
    _pullLerp = 0.0f;
    ReleasePan();
}

// Runs once per pull, since Tick leaves the dragging branch as soon as _pulled is set. The finger
// may still be down, so the touch state is kept here and given back in Tick when the finger lifts.
void CrossBreedLever::PullComplete() {
    _pulled = true;
    _finalLerp = 0.0f;
    if (auto hub = AudioHub::crossBreed; hub && hub->breedAnimation)
        AudioManager::PlayEffect(hub->breedAnimation, 0.0f, -1.0f, -1.0f);
    // Called after the pulled state is written, so the hook sees a lever that has finished its
    // pull.
    if (hooks.leverPulled) hooks.leverPulled();
}

// Accepts just a fresh, unused press, and none while the lever is held or already pulled. Finger
// and grip are both taken at z = 0, so the grip's depth does not shorten its reach.
bool CrossBreedLever::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState || _pulled || !grip) return false;
    const Vector3 at = touch->ScreenPositionAtDepthOnPlane(0.0f);
    Vector3 g = grip->position();
    g.z = 0.0f;
    return glm::distance(at, g) <= gripRadius;
}

void CrossBreedLever::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch || _panState) return;
    // A static flag, shared between levers: one grab stops the hints for levers set up later as
    // well, and neither Setup nor Reset clears it.
    _touched = true;
    // Any negative value stops a running hint. Without this Tick would keep returning early and
    // the drag would not move the lever until the hint was over.
    _interactionHintTime = -1.0f;
    _holdLerp = 0.0f;
    if (auto hub = AudioHub::crossBreed; hub && hub->breedLeverGrab)
        AudioManager::PlayEffect(hub->breedLeverGrab, 0.0f, -1.0f, -1.0f);
    _panState = touches->AcquireRetainedTouchState<PanState>();
    // The finger is followed on the same z = 0 plane as in the hit test, so its movement is in
    // world units and can be divided by dragLength.
    _panState->Setup(touch, [](const STTouch& t) { return t.ScreenPositionAtDepthOnPlane(0.0f); });
}

// A running hint owns the lever and ends the tick early. Otherwise one of three branches moves it:
// held by a finger, pulled and snapping to its end, or free and falling back. They share
// _prevEuler, so a change of branch goes on from the angle last shown.
void CrossBreedLever::Tick() {
    const float dt = hooks.DeltaTime();
    const float now = hooks.Now();
    if (_interactionHintTime >= 0.0f) {
        _interactionHintTime += dt;
        // The curve holds degrees above the rest angle, so a value of 0 is the lever at rest.
        _prevEuler = station_math::CurveOr(interactionHintCurve, _interactionHintTime, 0.0f) - DRAG_ROTATION_CLAMP;
        if (_interactionHintTime > _interactionHintDuration) {
            _interactionHintTime = -42.0f;
            // The wait for the next hint counts from the end of this one, not from its start.
            _interactionHintLastTime = now;
        }
        transform()->SetLocalEulerAngles({0.0f, 0.0f, _prevEuler});
        return;
    }
    if (!_touched && !_pulled) {
        // Only the wait that follows the very first hint uses the first constant. The wait before
        // it and the ones after later hints use the other.
        const float wait = _interactionHintCount == 1 ? PAUSE_AFTER_FIRST_HINT : TIME_TO_DO_LEVER_HINT;
        if (now - _interactionHintLastTime > wait) DoInteractionHint();
    }
    if (_panState && !_pulled) {
        if (_panState->IsEnded() || !_panState->Touch) {
            ReleasePan();
            // While held, the lever is drawn at the resisted pull; once free, at the plain one.
            // Storing the resisted value joins the two: a pull of 0.8 that the curve turns into
            // 0.6 is drawn toward 14 degrees and falls back from there. Kept at 0.8, the free
            // lever would first swing on toward 42.
            _pullLerp = BreedCurve(resistanceOverLength, _pullLerp);
        } else {
            // The hold blend fills in a third of a second. HoldScale clamps it, so it may run on
            // past 1.
            _holdLerp += 3.0f * dt;
            const float moved = _panState->CurrentTransformedPosition.x - _panState->PreviousTransformedPosition.x;
            // Moving left pulls: with a dragLength of 4, a move of -1 in x adds 0.25. Just this
            // tick's movement counts, so the lever does not jump to the finger when it is grabbed
            // off centre.
            if (std::isfinite(moved) && dragLength > 0.0f) _pullLerp -= moved / dragLength;
            _pullLerp = std::clamp(_pullLerp, 0.0f, 1.0f);
            _prevEuler =
                BreedLerp(_prevEuler, AngleOf(BreedCurve(resistanceOverLength, _pullLerp)), Clamp01(25.0f * dt));
            // The tremble draws a fresh random number each tick and multiplies the hold size, so
            // it has to be applied to a newly computed size and not to the transform's present
            // one, which would drift.
            const float tremble = station_math::CurveOr(vibrationOverLength, _pullLerp, 0.0f);
            const Vector3 size = HoldScale() * (1.0f + engine::Random::value() * 0.02f * tremble);
            if (station_math::Finite(size)) transform()->SetLocalScale(size);
            // The test uses the raw pull, not the eased angle, so the lever may still be short of
            // its end here. The pulled branch carries it the rest of the way.
            if (_pullLerp >= 1.0f) PullComplete();
        }
    } else if (_pulled) {
        // The snap curve gives the share of the whole swing, 1 meaning 70 degrees. The angle
        // chases it, so an overshoot in the curve shows as a softened kick.
        _finalLerp += 3.0f * dt;
        const float snap = station_math::CurveOr(finalSnapCurve, _finalLerp, 1.0f);
        _prevEuler = BreedLerp(_prevEuler, snap * 140.0f - 70.0f, Clamp01(30.0f * dt));
        const float size = station_math::CurveOr(finalSnapSizeCurve, _finalLerp, 1.0f);
        if (std::isfinite(size))
            transform()->SetLocalScale(transform()->localScale() +
                                       (Vector3(size) - transform()->localScale()) * Clamp01(50.0f * dt));
        // The finger that finished the pull can stay down for long. Its state must still be
        // returned when it lifts, because ReceiveTouch refuses a new grab while one is held.
        if (_panState && (_panState->IsEnded() || !_panState->Touch)) ReleasePan();
    } else {
        // Two easings in a row: the pull sinks to 0 and the angle follows it a little later, which
        // gives a soft return from wherever the lever was let go.
        _pullLerp = BreedLerp(_pullLerp, 0.0f, Clamp01(4.0f * dt));
        _prevEuler = BreedLerp(_prevEuler, AngleOf(_pullLerp), Clamp01(20.0f * dt));
        transform()->SetLocalScale(transform()->localScale() +
                                   (Vector3(1.0f) - transform()->localScale()) * Clamp01(10.0f * dt));
    }
    transform()->SetLocalEulerAngles({0.0f, 0.0f, _prevEuler});
}

void CrossBreedLever::Destroy() {
    ReleasePan();
    grip = nullptr;
    hooks = {};
}

// [SECTION] CrossBreedMachine -----------------------------------------------------------------------

float CrossBreedMachine::BulgeScale(float size) { return 1.0f + 0.7f * Clamp01(size); }

void CrossBreedMachine::Setup() {
    const auto carrier = [this](const char* name) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), false);
        return go->transform();
    };
    // Bulges that were not assigned get plain carrier objects, so the show has something to move
    // along the pipes.
    if (!bulgeA) bulgeA = carrier("deformA");
    if (!bulgeB) bulgeB = carrier("deformB");
    // Tick sends the bulge's y scale to the pipes as its size. Zero keeps the pipes straight until
    // StartAnimation sets a real size.
    bulgeA->SetLocalScale(Vector3(0.0f));
    bulgeB->SetLocalScale(Vector3(0.0f));
    if (unlitDoor) unlitDoor->gameObject()->SetActive(false);
    _bulgeProperty = engine::Shader::PropertyToID(BULGE_PROPERTY_NAME);
    _skewPosProperty = engine::Shader::PropertyToID(SKEW_POSITION_NAME);
    _skewProperty = engine::Shader::PropertyToID(SKEW_PROPERTY_NAME);
    // One copy per pipe, shared by that pipe's renderers.
    auto source = pipeMaterial;
    if (!source)
        if (auto hub = MaterialHub::Instance()) source = hub->pipeDeformMaterial;
    // Last of three sources, after the assigned material and the hub's. From here on source is
    // set, as the copies below dereference it.
    if (!source) {
        engine::Debug::LogWarning("[CrossBreed] No pipe material in the material hub: the pipes get a plain one");
        source = engine::MakeRef<engine::Material>(engine::Shader::Find(kPipeDeformShader));
    }
    // A copy per pipe lets the two carry different bulge places, and leaves the source material
    // unwritten. Null renderers are skipped.
    const auto copy = [&](const std::vector<Ref<engine::Renderer>>& renderers, const char* name) {
        auto material = engine::MakeRef<engine::Material>(*source);
        material->SetName(name);
        for (const auto& r : renderers)
            if (r) r->SetSharedMaterial(material);
        return material;
    };
    _deformMaterialA = copy(deformRenderersA, "CrossBreedPipeA");
    _deformMaterialB = copy(deformRenderersB, "CrossBreedPipeB");
    // The oscilloscope's screens share one copy of the first one's look.
    _timeID = engine::Shader::PropertyToID(OSCILLOSCOPE_TIME_NAME);
    _frequencyID = engine::Shader::PropertyToID(OSCILLOSCOPE_FREQUENCY_NAME);
    Ref<engine::Material> scope;
    for (const auto& r : oscilloscopeRenderers)
        if (r && r->sharedMaterial()) {
            scope = r->sharedMaterial();
            break;
        }
    if (scope) {
        _oscilloscopeMaterial = engine::MakeRef<engine::Material>(*scope);
        _oscilloscopeMaterial->SetName("CrossBreedOscilloscope");
        for (const auto& r : oscilloscopeRenderers)
            if (r) r->SetSharedMaterial(_oscilloscopeMaterial);
        // (authored values: a speed or frequency that is no number runs no wave)
        const auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
        // Speed, frequency and time are read once from the copy. The tick writes frequency and
        // time back, so the starting frequency has to be kept apart or the factor would multiply
        // itself tick by tick.
        _oscilloscopeSpeed = finite(_oscilloscopeMaterial->GetFloat(OSCILLOSCOPE_SPEED_NAME));
        _oscilloscopeOriginalFrequency = finite(_oscilloscopeMaterial->GetFloat(_frequencyID));
        _oscilloscopeTime = finite(_oscilloscopeMaterial->GetFloat(_timeID));
    }
}

void CrossBreedMachine::TickOscilloscope(float grinderSpeed, float dt) {
    if (!_oscilloscopeMaterial) return;
    // A grinder speed of 600 or more gives the full effect. At 300, k is 0.5: the wave's time runs
    // 10.5 times as fast and its frequency is 5.5 times the original. At 0 or below both factors
    // are 1.
    const float k = Clamp01(grinderSpeed / 600.0f);
    _oscilloscopeTime += (1.0f + 19.0f * k) * dt * _oscilloscopeSpeed;
    // (kept small: the wave repeats every 2 pi, and a long visit must not blur it)
    if (std::abs(_oscilloscopeTime) > 1.0e4f)
        _oscilloscopeTime = std::fmod(_oscilloscopeTime, 2.0f * engine::Mathf::PI);
    _oscilloscopeMaterial->SetFloat(_timeID, _oscilloscopeTime);
    _oscilloscopeMaterial->SetFloat(_frequencyID, (1.0f + 9.0f * k) * _oscilloscopeOriginalFrequency);
}

// A second call during the show is ignored, so the bulges keep their sizes. Sizes of 0, 0.5 and 1
// give bulges of 1, 1.35 and 1.7, with larger ones held at 1.7.
void CrossBreedMachine::StartAnimation(float charOneSize, float charTwoSize) {
    if (_isAnimating) return;
    if (bulgeA) bulgeA->SetLocalScale(Vector3(BulgeScale(charOneSize)));
    if (bulgeB) bulgeB->SetLocalScale(Vector3(BulgeScale(charTwoSize)));
    _isAnimating = true;
    // Starting below zero makes the delay part of the same timer: with a delay of 0.5 the show
    // needs half a second to reach 0, and the bulges wait at the start of their splines meanwhile.
    _animationTimer = -animationDelay;
}

void CrossBreedMachine::Reset() {
    if (lever) lever->Reset();
}

// Plays the voices whose places on the splines the bulges have passed. The indexes just move
// forward, so a spot sounds once, and the spots must be sorted by splineTime, as the loop stops at
// the first one not yet reached. A long tick plays all the spots it skipped over. The test is
// strict, so a spot at 0 waits until the bulge has left the mouth.
void CrossBreedMachine::TickVoices(float a, float b) {
    const auto play = [this](const std::function<Ref<CharacterPlant>()>& plant) {
        ++_voicesPlayed;
        // The plant is asked for when its voice is due, not at the start. The spot counts as
        // played even if there is no plant or voice.
        auto p = plant ? plant() : nullptr;
        if (!p || !p->characterVoice) return;
        static constexpr CharacterVoice::VoiceEffect kSpots[] = {CharacterVoice::VoiceEffect::anticipation,
                                                                 CharacterVoice::VoiceEffect::annoyedGrunt};
        p->characterVoice->PlayVoice(kSpots[engine::Random::Range(0, 2)], true);
    };
    while (_soundSpotAIt < plantSoundSpotsA.size() && plantSoundSpotsA[_soundSpotAIt].splineTime < a) {
        ++_soundSpotAIt;
        play(plantA);
    }
    while (_soundSpotBIt < plantSoundSpotsB.size() && plantSoundSpotsB[_soundSpotBIt].splineTime < b) {
        ++_soundSpotBIt;
        play(plantB);
    }
}

// Shakes one pipe around its bulge. The noise is shifted down by a half so that it pushes both
// ways, its axes read different places of the noise, and the phase keeps the two pipes from
// trembling in step.
void CrossBreedMachine::SetSkew(const Ref<engine::Material>& material, const Ref<engine::Transform>& bulge,
                                const engine::AnimationCurve& strength, const engine::AnimationCurve& size, float t,
                                float phase) {
    if (!material || !bulge) return;
    const float force = station_math::CurveOr(strength, t, 0.0f);
    const float reach = station_math::CurveOr(size, t, 0.0f);
    const float s = 10.0f * hooks.Now() + phase;
    const Vector3 skew(engine::Mathf::PerlinNoise(s, s + 0.5f) - 0.5f,
                       engine::Mathf::PerlinNoise(s + 0.2f, s + 0.7f) - 0.5f,
                       engine::Mathf::PerlinNoise(s - 0.2f, s + 0.3f) - 0.5f);
    const Vector3 at = bulge->position();
    // The bulge's place and the reach of the shake share one vector, with the reach in w and held
    // at 0 or above.
    material->SetVector(_skewPosProperty, engine::Vector4(at, std::max(0.0f, reach)));
    const Vector3 f = skew * force;
    material->SetVector(_skewProperty, station_math::Finite(f) ? engine::Vector4(f, 0.0f) : engine::Vector4(0.0f));
}

// The show moves the bulges first and the pipes get the result after it. The other way round, the
// pipes would bulge one tick behind.
void CrossBreedMachine::Tick() {
    TickShow();
    // The bulges' places reach the pipes every tick, once moved (size 0 until the show starts).
    for (const auto& [material, bulge] : {std::pair{_deformMaterialA, bulgeA}, std::pair{_deformMaterialB, bulgeB}})
        if (material && bulge)
            material->SetVector(_bulgeProperty, engine::Vector4(bulge->position(), bulge->localScale().y));
}

void CrossBreedMachine::TickShow() {
    if (!_isAnimating) return;
    const float dt = hooks.DeltaTime();
    const float before = _animationTimer;
    _animationTimer += dt;
    // Progress along the show: 1 second into a time of 4 is 0.25. It is negative during the delay,
    // and a time of 0 counts as finished at once instead of dividing by zero.
    const float t = animationTime > 0.0f ? _animationTimer / animationTime : 1.0f;
    // Clamped after the curve, so neither the delay's negative progress nor an overshooting curve
    // takes the bulge off its spline.
    const float a = Clamp01(BreedCurve(splineAnimCurveA, t));
    const float b = Clamp01(BreedCurve(splineAnimCurveB, t));
    // (waiting at the pipes' mouths through the delay)
    if (bulgeA && splineA) bulgeA->SetPosition(splineA->GetPoint(a));
    if (bulgeB && splineB) bulgeB->SetPosition(splineB->GetPoint(b));
    if (_animationTimer >= 0.0f) TickVoices(a, b);
    // The grinder and door curves are read in seconds since the delay ended, unlike the splines
    // and the shake, which go by the show's progress. Changing animationTime therefore does not
    // stretch them.
    const float g = station_math::CurveOr(grinderSpeedCurve, _animationTimer, 0.0f);
    if (grinder)
        grinder->SetLocalRotation(grinder->localRotation() * engine::Quat::AngleAxis(g * dt, engine::Vec3::forward));
    TickOscilloscope(g, dt);
    if (_animationTimer > doorOpenTime) {
        if (litDoor) litDoor->gameObject()->SetActive(false);
        if (unlitDoor) {
            // The unlit door takes the lit one's place, and its curve starts from 0 at
            // doorOpenTime.
            unlitDoor->gameObject()->SetActive(true);
            unlitDoor->SetLocalEulerAngles(
                {station_math::CurveOr(openingCurve, _animationTimer - doorOpenTime, 90.0f), 0.0f, -90.0f});
        }
    }
    const float check = 1.2f * doorOpenTime;
    // Fires on the tick that crosses the mark. With doorOpenTime at 2 the mark is 2.4, so a step
    // from 2.39 to 2.41 calls the hook. The flag holds it to one call.
    if (!_evolutionChecked && before <= check && _animationTimer > check) {
        _evolutionChecked = true;
        if (hooks.checkEvolution) hooks.checkEvolution();
    }
    // The pipes tremble round their bulges while these pass.
    SetSkew(_deformMaterialA, bulgeA, shakeAnimCurveA, shakeAnimSizeCurveA, t, 0.7f);
    SetSkew(_deformMaterialB, bulgeB, shakeAnimCurveB, shakeAnimSizeCurveB, t, 0.4f);
}

void CrossBreedMachine::Destroy() {
    lever = nullptr;
    grinder = nullptr;
    litDoor = nullptr;
    unlitDoor = nullptr;
    seedSpawnTransform = nullptr;
    oscilloscopeRenderers.clear();
    _oscilloscopeMaterial = nullptr;
    bulgeA = nullptr;
    bulgeB = nullptr;
    deformRenderersA.clear();
    deformRenderersB.clear();
    pipeMaterial = nullptr;
    _deformMaterialA = nullptr;
    _deformMaterialB = nullptr;
    plantA = nullptr;
    plantB = nullptr;
    hooks = {};
}

// [SECTION] CrossBreedSeed --------------------------------------------------------------------------

CarouselLayout CarouselLayoutFor(int unlocked, int maxBags) {
    // The selector puts bag i at x = -(offset + spacing * i). Three bags stand at -0.25, -5.25 and
    // -10.25, two at -2.1 and -9.1, and a single one at -5.4. With more than three the offset is
    // 0.
    CarouselLayout l;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A count of 0 leaves the struct's default spacing and offset.
    l.count = std::clamp(unlocked, 0, std::max(0, maxBags));
    if (l.count >= 3) {
        l.spacing = 5.0f;
        l.offset = l.count == 3 ? 0.25f : 0.0f;
    } else if (l.count == 2) {
        l.spacing = 7.0f;
        l.offset = 2.1f;
    } else if (l.count == 1) {
        l.spacing = 9.0f;
        l.offset = 5.4f;
    }
    return l;
}

namespace {
// How long a seed takes to grow out of its bag.
constexpr float kAppearDuration = 0.35f;
// A tapped seed pops out quicker, past its size, and settles back a little.
constexpr float kPressedDuration = 0.25f;
// The cap on the pull, and also the last key of the two pulled curves, so a clamped pull stays
// within their keys.
constexpr float kMostPull = 1.2f;

engine::AnimationCurve SeedCurve(std::vector<engine::Keyframe> keys,
                                 engine::CurveInterpolation how = engine::CurveInterpolation::Smooth) {
    return engine::AnimationCurve(std::move(keys), how);
}
} // namespace

// A seed's size and drop are an appearing part plus a pulled part. Fully grown and pulled by 1, it
// has size 0.5 + 0.3 = 0.8 and hangs 0.3 + 0.5 = 0.8 below its pivot. The pressed curves rise to
// 0.68 and 0.7 by 0.12 seconds, then settle at 0.55 and 0.45.
CrossBreedSeed::CrossBreedSeed()
    : onAppearOffsetCurve(SeedCurve({{0.0f, 0.0f}, {kAppearDuration, 0.3f}})),
      pulledOffsetCurve(SeedCurve({{0.0f, 0.0f}, {kMostPull, 0.5f * kMostPull}}, engine::CurveInterpolation::Linear)),
      pressedOffsetCurve(SeedCurve({{0.0f, 0.0f}, {0.12f, 0.7f}, {kPressedDuration, 0.45f}})),
      onAppearScaleCurve(SeedCurve({{0.0f, 0.0f}, {kAppearDuration, 0.5f}})),
      pulledScaleCurve(SeedCurve({{0.0f, 0.0f}, {kMostPull, 0.3f * kMostPull}}, engine::CurveInterpolation::Linear)),
      pressedScaleCurve(SeedCurve({{0.0f, 0.0f}, {0.12f, 0.68f}, {kPressedDuration, 0.55f}})) {}

engine::Color CrossBreedSeed::LookOf(SeedType type) {
    switch (type) {
    case SeedType::A: return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    case SeedType::B: return engine::Color(0.55f, 1.0f, 0.7f, 1.0f);
    case SeedType::C: return engine::Color(1.0f, 0.62f, 0.85f, 1.0f);
    }
    // Reached just by a value outside the enum, which gets the same white as kind A.
    return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Called again whenever the pooled seed is given out for another bag. A kind outside the known
// range becomes A, and a kind without a mesh of its own keeps the mesh shown before.
void CrossBreedSeed::SetGraphics(SeedType type) {
    const int index = static_cast<int>(type);
    _seedType = index >= 0 && index < kSeedTypeCount ? type : SeedType::A;
    if (auto filter = gameObject()->GetComponentInChildren<engine::MeshFilter>(true))
        for (const auto& entry : graphics)
            if (entry.type == _seedType && entry.mesh) filter->SetSharedMesh(entry.mesh);
    const auto renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    // The material is copied on the first call and shared by this seed's renderers, so tinting it
    // leaves the template and the other seeds alone. Later calls just recolour it. A seed with no
    // material at all gets its mesh but no tint.
    if (!_look) {
        for (const auto& r : renderers)
            if (r && r->sharedMaterial()) {
                _look = engine::MakeRef<engine::Material>(*r->sharedMaterial());
                _look->SetName("CrossBreedSeedLook");
                break;
            }
        if (!_look) return;
        for (const auto& r : renderers)
            if (r) r->SetSharedMaterial(_look);
    }
    _look->SetColor(LookOf(_seedType));
}

Ref<engine::Mesh> CrossBreedSeed::shownMesh() const {
    auto filter = gameObject()->GetComponentInChildren<engine::MeshFilter>(true);
    return filter ? filter->sharedMesh() : nullptr;
}

float CrossBreedSeed::AppearDuration() const {
    // It reads the offset curve for a pressed seed and the scale curve for the others. That works
    // because offset and scale end at the same time in both pairs; curves of unequal length would
    // cut one short.
    return _pressed ? pressedOffsetCurve.length() : onAppearScaleCurve.length();
}

// A missing or disabled collider catches nothing. The test uses the world box around the collider,
// not its exact shape.
bool CrossBreedSeedReceiver::Contains(const Vector3& point) const {
    return receiverCollider && receiverCollider->enabled() && receiverCollider->bounds().Contains(point);
}

// Finds where a step would pass into the catch, so a fast seed cannot jump through between two
// ticks. No movement, or no hit, gives nothing.
std::optional<Vector3> CrossBreedSeedReceiver::Meets(const Vector3& from, const Vector3& to) const {
    if (!receiverCollider || !receiverCollider->enabled()) return std::nullopt;
    const Vector3 step = to - from;
    const float length = glm::length(step);
    if (!(length > 1e-6f) || !std::isfinite(length)) return std::nullopt;
    engine::RaycastHit hit;
    // The ray starts ten steps back and is eleven steps long, so it ends exactly at to: a step of
    // 0.2 starts 2.0 behind and reaches 2.2. The run-up also finds a face that from has already
    // touched or just passed.
    if (!receiverCollider->Raycast(engine::Ray(from - step * 10.0f, step), hit, 11.0f * length)) return std::nullopt;
    return hit.point();
}

void CrossBreedSeedReceiver::OnSeedImpacted(CrossBreedSeed& seed) {
    ++_impacts;
    // The station takes the kind only while it waits for a partner; the seed hops in either way.
    if (hooks.seedArrived) hooks.seedArrived(seed.plantType);
    // The hop sets _inFlight, which moves the seed to the flight branch of its tick, so one roll
    // is reported here once. Without a target transform it aims at the receiver itself.
    seed.SetTargetPosition(targetPositionForSeed ? targetPositionForSeed->position() : transform()->position());
}

void CrossBreedSeedReceiver::OnDestroy() {
    targetPositionForSeed = nullptr;
    receiverCollider = nullptr;
    hooks = {};
}

// Seeds are reused, so the marks left by the last fall are cleared here. Switching the object on
// is what takes it out of the pool, and size 0 keeps it from flashing at full size before it
// starts to grow.
void CrossBreedSeed::Appear(const Ref<engine::Transform>& pivot) {
    _appearPivot = pivot;
    _state = StateEnum::Appear;
    _appearTime = hooks.Now();
    _appearWeight = 0.0f;
    _fallAfterAppear = false;
    _pressed = false;
    _inFlight = false;
    _collided = false;
    gameObject()->SetActive(true);
    if (pivot) transform()->SetPosition(pivot->position());
    transform()->SetLocalScale(Vector3(0.0f));
}

// Called once a tick while the seed sits in its bag, by the selector during a pull and by the
// seed's own Tick after the release. In any other state it does nothing.
void CrossBreedSeed::Appear(float appearWeight) {
    if (_state != StateEnum::Appear) return;
    float t = hooks.Now() - _appearTime;
    // A seed let go before it is out hurries: released at 0.1 seconds, its curve time jumps to
    // 0.25 and it is full grown at 0.14 instead of 0.35.
    if (_fallAfterAppear) t *= 2.5f;
    const float dt = hooks.DeltaTime();
    const float d = AppearDuration();
    // The pull counts once the seed has grown, and is then eased in, so a hard early pull does not
    // stretch a seed that is still appearing.
    if (t > d)
        _appearWeight =
            BreedLerp(_appearWeight, std::isfinite(appearWeight) ? appearWeight : 0.0f, Clamp01(20.0f * dt));
    const float pulled = std::clamp(_appearWeight, 0.0f, kMostPull);
    const float scale =
        (_pressed ? pressedScaleCurve : onAppearScaleCurve).Evaluate(t) + pulledScaleCurve.Evaluate(pulled);
    const float offset =
        (_pressed ? pressedOffsetCurve : onAppearOffsetCurve).Evaluate(t) + pulledOffsetCurve.Evaluate(pulled);
    transform()->SetLocalScale(Vector3(scale));
    if (_appearPivot) {
        transform()->SetRotation(_appearPivot->rotation());
        // The drop goes against the pivot's own up, so the seed stays in the bag's mouth while the
        // bag swings.
        transform()->SetPosition(_appearPivot->position() - _appearPivot->up() * offset);
    }
    // Forced, because by the clock less than the appear time has passed and an unforced call would
    // postpone the fall again.
    if (_fallAfterAppear && t > d) FallStart(true);
}

void CrossBreedSeed::Release(bool fall) {
    if (fall) FallStart(false);
    else HideStart();
}

// Lets the seed go. Within the first 0.35 seconds it merely sets a flag: Tick then goes on growing
// it and calls back with forceFall. A tapped seed is therefore postponed at first and drops after
// about 0.1 seconds, its 0.25 seconds running 2.5 times as fast.
void CrossBreedSeed::FallStart(bool forceFall) {
    if (!forceFall && hooks.Now() - _appearTime < onAppearScaleCurve.length()) {
        _fallAfterAppear = true;
        return;
    }
    _state = StateEnum::Fall;
    _fallAfterAppear = false;
    // Without its pivot the seed no longer follows the bag, which may swing on or loop to the
    // other side.
    _appearPivot = nullptr;
    _collided = false;
    _inFlight = false;
    _lifeTimer = LIFETIME;
    _velocity = Vector3(0.0f);
    // It leaves the bag already moving down at 20 units a second, and gravity adds to that.
    _fallingVelocity = {0.0f, -20.0f, 0.0f};
    // It drops tumbling, and will roll at its own pace.
    _tumble = {5.0f + engine::Random::Range(0.0f, 5.0f), 0.0f, 10.0f + engine::Random::Range(0.0f, 10.0f)};
    if (glm::length(_tumble) > kMaxTumble) _tumble = glm::normalize(_tumble) * kMaxTumble;
    // Kept for the rail, where TickFall turns it into the roll about z.
    _angularVelocity = Vector3(0.0f, 0.0f, engine::Random::Range(10.0f, 20.0f));
    GameObjectExtensions::SetLayerRecursively(gameObject(), fallLayer);
    if (auto hub = AudioHub::crossBreed; hub && hub->breedSeedJumps)
        AudioManager::PlayEffect(hub->breedSeedJumps, transform()->position(), -1.0f, -1.0f);
}

// The place is stored relative to the pivot, so the shrinking seed can ride along with the
// swinging bag. Without a pivot Tick leaves the position alone and just shrinks it.
void CrossBreedSeed::HideStart() {
    _state = StateEnum::Hide;
    _hideLocalToPivotPosition =
        _appearPivot ? _appearPivot->InverseTransformPoint(transform()->position()) : Vector3(0.0f);
}

void CrossBreedSeed::SetTargetPosition(const Vector3& pos) {
    // The first target wins until the seed is used again, so a second call cannot restart the hop
    // in mid-air.
    if (_inFlight) return;
    _inFlight = true;
    _targetPosition = pos;
    const Vector3 at = transform()->position();
    const float s = pos.x >= at.x ? 1.0f : -1.0f;
    // A little push toward the bottle, its own weight and a tumble for each hop.
    _fallingVelocity = {s * engine::Random::Range(1.0f, 3.0f), engine::Random::Range(10.0f, 15.0f), 0.0f};
    _angularVelocity = {1.5f * engine::Random::Range(700.0f, 800.0f), -90.0f * _tumble.y, 0.5f * _tumble.z};
    // The sideways speed grows with the distance: 2 units to the right give 7 a second. From here
    // on _fallingVelocity acts as an acceleration, its y of 10 to 15 multiplying gravity, which
    // makes the hop short and steep.
    _velocity = {s * 3.5f * std::abs(pos.x - at.x), 20.0f, 0.0f};
    if (std::isfinite(pos.z)) transform()->SetPosition({at.x, at.y, pos.z});
    // The flight has one second at most. The seed then goes back to the pool even if it has not
    // dropped past the target.
    _lifeTimer = 1.0f;
    _flightStart = hooks.Now();
    _hasPlayedBottleTapAnimation = false;
}

// Reads the vector as an axis with its length as the speed, about world axes. A rate of 3.14 for
// half a second turns the seed by 90 degrees. A rate near zero is skipped, since it has no axis to
// divide out.
void CrossBreedSeed::Turn(const Vector3& radiansPerSecond, float dt) {
    const float speed = glm::length(radiansPerSecond);
    if (!(speed > 1e-6f) || !std::isfinite(speed)) return;
    const float degrees = speed * dt * 57.2957795f;
    transform()->SetRotation(engine::Quat::AngleAxis(degrees, radiansPerSecond / speed) * transform()->rotation());
}

void CrossBreedSeed::ReadyForRelease() {
    GameObjectExtensions::SetLayerRecursively(gameObject(), defaultLayer);
    _state = StateEnum::None;
    _inFlight = false;
    _collided = false;
    // Switching it off is what returns it to the pool: GetSeed looks for inactive seeds. Nothing
    // of the seed is destroyed.
    gameObject()->SetActive(false);
}

// A released seed goes through three stages, told apart by two flags: falling until _collided,
// rolling along the rail, and hopping once _inFlight is set, which is tested first. The lifetime
// runs through them all and sends a stray seed back to the pool.
void CrossBreedSeed::TickFall(float dt) {
    _lifeTimer -= dt;
    Vector3 p = transform()->position();
    if (_inFlight) {
        // Up out of the rail and down into the bottle, tumbling and shrinking.
        const float w = 1.0f - Clamp01((hooks.Now() - _flightStart - 0.3f) / 0.3f);
        // The weight w is 1 for the first 0.3 seconds of the hop, 0.5 at 0.45 and 0 from 0.6 on.
        // As it falls, the free sideways path gives way to the target's x.
        p.x = BreedLerp(_targetPosition.x, p.x + _velocity.x * dt, w);
        p.y += _velocity.y * dt;
        if (_velocity.y < 0.0f) {
            // On the way down the height steers as well: it starts to pull 1.5 above the target,
            // is half in at 1.25 and puts the seed exactly over the target from 1 above. It cannot
            // miss the neck however the random push went.
            p.x = BreedLerp(p.x, _targetPosition.x, Clamp01((_targetPosition.y - p.y + 1.5f) * 2.0f));
            // Dropping in past the neck: it knocks the bottle and goes in among what the bottle holds.
            if (!_hasPlayedBottleTapAnimation && p.y - _targetPosition.y < 1.0f) {
                // Set first, so the tap sounds and the layer changes once per hop, though the seed
                // stays below this height for several ticks.
                _hasPlayedBottleTapAnimation = true;
                if (onBottleTap) onBottleTap();
                GameObjectExtensions::SetLayerRecursively(gameObject(), defaultLayer);
            }
        }
        p.z = BreedLerp(p.z, _targetPosition.z, Clamp01(20.0f * dt));
        _velocity.y += dt * _fallingVelocity.y * FlightGravity();
        _velocity.x += dt * _fallingVelocity.x;
        _fallingVelocity.x = BreedLerp(_fallingVelocity.x, 0.0f, Clamp01(dt));
        _angularVelocity = _angularVelocity * (1.0f - Clamp01(dt));
        transform()->SetLocalScale(transform()->localScale() +
                                   (Vector3(0.6f) - transform()->localScale()) * Clamp01(10.0f * dt));
        // It tumbles as it hops, blending into a fast spin as it drops in.
        const engine::Quaternion tumbled = engine::Quat::Euler(2.0f * _angularVelocity * dt) * transform()->rotation();
        const engine::Quaternion spin = engine::Quat::AngleAxis(2000.0f * hooks.Now(), engine::Vec3::right);
        transform()->SetRotation(engine::Quat::Slerp(spin, tumbled, w));
        // A seed 6 units below its target is out of use, and the negative timer returns it to the
        // pool at the end of this tick.
        if (p.y < _targetPosition.y - 6.0f) _lifeTimer = -1.0f;
    } else if (!_collided) {
        // A negative mass counts as 0, so the seed keeps its starting fall speed instead of
        // rising.
        _fallingVelocity.y += FlightGravity() * std::max(mass, 0.0f) * dt;
        p += _fallingVelocity * dt;
        Turn(_tumble, dt);
        // The seed is set exactly on the rail, as a fast fall would otherwise carry it below. The
        // place is remembered because the roll's length is measured from it.
        if (p.y <= railTopY) {
            p.y = railTopY;
            _collided = true;
            // It rolls toward the bottle from where it landed.
            if (receiver)
                railDirection = receiver->transform()->position().x >= p.x ? engine::Vec3::right : -engine::Vec3::right;
            _railStartPosition = p;
            _velocity = Vector3(0.0f);
        }
        transform()->SetLocalScale(transform()->localScale() +
                                   (Vector3(1.0f) - transform()->localScale()) * Clamp01(30.0f * dt));
    } else {
        // Rolling down the rail toward the bottle.
        _velocity.x = BreedLerp(_velocity.x, 15.0f, Clamp01(5.0f * dt));
        const Vector3 end = _railStartPosition + railDirection * RollLength();
        const Vector3 left = end - p;
        // The speed eases toward 15 and is multiplied by 5, so a full roll covers 75 units a
        // second, or 1.5 in a tick of 0.02. At such steps the catch has to be tested along the way
        // and not just at the end.
        const float step = 5.0f * dt * _velocity.x;
        const float remaining = glm::length(left);
        // The last step stops on the end instead of running past it, and a seed already there does
        // not divide by zero. It then lies still until its lifetime is over.
        p = remaining <= step || !(remaining > 1e-6f) ? end : p + left * (step / remaining);
        p.y = railTopY;
        // It keeps its tumble's turn over and rolls the way it goes.
        _tumble.z = (railDirection.x >= 0.0f ? -1.0f : 1.0f) * _angularVelocity.z;
        Turn(_tumble, dt);
        if (receiver) {
            // Into the bottle's catch: at the point it meets it when the step would jump through.
            const Vector3 from = transform()->position();
            std::optional<Vector3> at;
            bool knocked = false;
            // A step that ends inside the catch is taken as it is. Otherwise the path is tested,
            // and a hit there counts as striking the side, which gives the knock.
            if (receiver->Contains(p)) {
                at = p;
            } else {
                at = receiver->Meets(from, p);
                knocked = static_cast<bool>(at);
            }
            if (at && station_math::Finite(*at)) {
                // Must come before OnSeedImpacted, which works out the hop from the seed's present
                // position.
                transform()->SetPosition(*at);
                // Rolled into the catch's side at speed: it knocks on the glass, losing its speed.
                if (knocked) {
                    _velocity *= 0.1f;
                    if (onBottleTap) onBottleTap();
                }
                receiver->OnSeedImpacted(*this);
                // Leaves before the position is written below. Going on would put the seed at the
                // end of its roll step and undo the place just set.
                return;
            }
        }
    }
    if (station_math::Finite(p)) transform()->SetPosition(p);
    if (_lifeTimer < 0.0f) ReadyForRelease();
}

// The hop and the fall count on gravity that points down. A zero, upward or non-finite setting is
// replaced by -9.81, and anything stronger than -100 is held there.
float CrossBreedSeed::FlightGravity() {
    const float g = engine::Physics::gravity().y;
    return std::isfinite(g) && g < 0.0f ? std::max(g, -100.0f) : -9.81f;
}

float CrossBreedSeed::RollLength() const {
    // A seed rolls kRollLength along the rail, and on through the catch when it landed farther out.
    float length = kRollLength;
    // Measured along the rail to the far side of the catch: with the catch 12 ahead and half its
    // width 1, the seed must be able to roll 13. The cap keeps a receiver placed far away from
    // making an endless roll.
    if (receiver) {
        const Vector3 toCatch = receiver->transform()->position() - _railStartPosition;
        float through = glm::dot(toCatch, railDirection);
        if (receiver->receiverCollider) through += receiver->receiverCollider->bounds().extents.x;
        if (std::isfinite(through)) length = std::max(length, std::min(through, kMostRollLength));
    }
    return length;
}

// In the appear state the selector drives the seed, so this tick does nothing for it until the
// release. After that the selector has dropped the seed, and the growing must be finished here.
void CrossBreedSeed::Tick() {
    const float dt = hooks.DeltaTime();
    switch (_state) {
    case StateEnum::Fall: TickFall(dt); break;
    case StateEnum::Hide: {
        const Vector3 s = transform()->localScale() * (1.0f - Clamp01(5.0f * dt));
        transform()->SetLocalScale(s);
        // It shrinks back up into the bag, following the bag as it swings.
        if (_appearPivot) {
            // The height drifts toward 2 in the pivot's space, up into the bag, while the
            // transform carries it along with the swing.
            _hideLocalToPivotPosition.y = BreedLerp(_hideLocalToPivotPosition.y, 2.0f, Clamp01(2.0f * dt));
            transform()->SetRotation(_appearPivot->rotation());
            const Vector3 at = _appearPivot->TransformPoint(_hideLocalToPivotPosition);
            if (station_math::Finite(at)) transform()->SetPosition(at);
        }
        // The three scales are squared and added, so a seed of even size goes back to the pool
        // once it is smaller than about 0.18.
        if (glm::dot(s, s) < 0.1f) ReadyForRelease();
        break;
    }
    case StateEnum::Appear:
        if (_fallAfterAppear) Appear(0.0f);
        break;
    case StateEnum::None: break;
    }
}

void CrossBreedSeed::Destroy() {
    _appearPivot = nullptr;
    _look = nullptr;
    graphics.clear();
    receiver = nullptr;
    hooks = {};
}

// [SECTION] CrossBreedSelector ----------------------------------------------------------------------

namespace {
constexpr int kSeedsMadeAtOnce = 5;
// With this many seeds in use, GetSeed gives null and the bag shows none. SeedAppear asks again on
// the next tick of the pull.
constexpr int kMostSeeds = 15;
} // namespace

// A seed is free when its object is switched off. The caller has to let it Appear before asking
// again, or it would be handed the same one twice.
Ref<CrossBreedSeed> CrossBreedSelector::GetSeed() {
    for (const auto& seed : _seeds)
        if (seed && !seed->gameObject()->activeSelf()) return seed;
    return MakeSeed();
}

// Settings such as the hooks, the graphics, the receiver and the rail's height are copied in now,
// so they must be on the selector before Setup fills the pool. Later changes to them do not reach
// seeds already made.
Ref<CrossBreedSeed> CrossBreedSelector::MakeSeed() {
    if (!seedTemplate || static_cast<int>(_seeds.size()) >= kMostSeeds) return nullptr;
    auto copy = engine::Object::Instantiate(seedTemplate);
    copy->SetActive(true);
    copy->transform()->SetPosition({0.0f, -666.0f, 0.0f});
    auto seed = copy->GetComponent<CrossBreedSeed>();
    if (!seed) seed = copy->AddComponent<CrossBreedSeed>();
    seed->hooks = hooks;
    seed->graphics = seedGraphics;
    seed->receiver = seedBottleReceiver;
    seed->railTopY = railTopY;
    if (seedBottleReceiver && selectorBoxParent)
        seed->railDirection = seedBottleReceiver->transform()->position().x >= selectorBoxParent->position().x
                                  ? engine::Vec3::right
                                  : -engine::Vec3::right;
    GameObjectExtensions::SetLayerRecursively(copy, seedLayer);
    seed->fallLayer = seedLayer;
    // A layer name that is not found gives a negative number, which is raised to layer 0.
    seed->defaultLayer = std::max(0, LayerMask::NameToLayer("Default"));
    // A weak reference, since the selector owns the seeds: a strong one would close a ring in
    // which neither could be freed.
    seed->onBottleTap = [weak = engine::WeakRef<CrossBreedSelector>(SelfRef<CrossBreedSelector>())] {
        if (auto selector = weak.Lock()) selector->PlayBottleTapAnimation();
    };
    // Put into the pool switched off, which marks it as free.
    copy->SetActive(false);
    _seeds.push_back(seed);
    return seed;
}

void CrossBreedSelector::PlayBottleTapAnimation() {
    ++_bottleTaps;
    if (bottleTapAnimation) bottleTapAnimation->Play(kBottleTapClip);
}

int CrossBreedSelector::seedsInUse() const {
    int n = 0;
    for (const auto& seed : _seeds)
        if (seed && seed->gameObject()->activeSelf()) ++n;
    return n;
}

// Chooses the offered plants, tells the station the first partner, hangs the bags with the rope's
// ends and fills the seed pool. The rope is started last, as it needs the bags and both ends in
// place.
void CrossBreedSelector::Setup() {
    auto blueprints = unlockedPlants ? unlockedPlants() : std::vector<Ref<PlantBlueprint>>{};
    // Nulls go before the count is taken, so the layout and the index arithmetic below deal with
    // real plants.
    blueprints.erase(std::remove(blueprints.begin(), blueprints.end(), nullptr), blueprints.end());
    // The bags come in a new order each visit.
    IListExtensions::Shuffle(blueprints);
    _blueprints = blueprints;
    const int n = static_cast<int>(blueprints.size());
    _layout = CarouselLayoutFor(n, BOXES_COUNT);
    if (n == 0) {
        // Nothing unlocked to offer: an empty carousel without rope ends.
        engine::Debug::LogWarning("[CrossBreed] No unlocked plant for the seed bags; the carousel stays empty");
        return;
    }
    // The first partner differs from the current plant whenever another is unlocked.
    const PlantTypeID currentType = currentPlantType ? currentPlantType() : PlantTypeID::None;
    // Starts as n, meaning no other plant was found. The first partner is then the current plant's
    // own kind, and the bags begin at plant 0, since n % n is 0.
    int index = n;
    for (int i = 0; i < n; ++i)
        if (blueprints[static_cast<std::size_t>(i)]->type != currentType) {
            index = i;
            break;
        }
    const PlantTypeID first = index < n ? blueprints[static_cast<std::size_t>(index)]->type : currentType;
    if (chooseFirstPartner) chooseFirstPartner(first);
    // Whole-number division rounds half the count up: five bags 5 apart give 15, four give 10.
    // Tick moves a bag to the other side once it is farther out than this.
    _loopDistance = _layout.spacing * static_cast<float>((_layout.count + 1) / 2);
    for (int i = 0; i < _layout.count; ++i) {
        Bag bag;
        bag.object = bagTemplate ? engine::Object::Instantiate(bagTemplate) : engine::GameObject::Create("Bag");
        bag.object->SetName("SeedBag" + std::to_string(i));
        bag.object->SetActive(true);
        bag.object->transform()->SetParent(selectorBoxParent, false);
        bag.object->transform()->SetLocalPosition(
            Vector3(-(_layout.offset + _layout.spacing * static_cast<float>(i)), 0.0f, 0.0f));
        bag.seedSpawn = TransformExtensions::FindRecursively(bag.object->transform(), "seedSpawn", false);
        if (!bag.seedSpawn) bag.seedSpawn = bag.object->transform();
        // Each bag a little heavier or lighter, stiffer or looser than the next.
        bag.jiggleBone = bag.object->GetComponentInChildren<JiggleBone>(true);
        if (bag.jiggleBone) {
            bag.jiggleBone->bMass *= engine::Random::Range(0.8f, 1.5f);
            bag.jiggleBone->axisStiffness = glm::clamp(
                bag.jiggleBone->axisStiffness * engine::Random::Range(0.8f, 1.2f), Vector3(0.0f), Vector3(1.0f));
        }
        // Takes the plants in a ring from the first partner on. With 7 plants and index 5, five
        // bags show plants 5, 6, 0, 1 and 2.
        SetPlant(bag, blueprints[static_cast<std::size_t>((index + i) % n)]);
        _bags.push_back(std::move(bag));
    }
    // The rope's two ends, pinned one step beyond the first and last bags; a bag looped from one
    // side to the other takes the place of the end it goes to.
    const auto end = [&](const char* name, const Vector3& at) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(selectorBoxParent, false);
        go->transform()->SetLocalPosition(at);
        return go->transform();
    };
    // Bag 0 has the greatest x and the later ones go down from there, so the left end lies on the
    // positive side.
    _leftLoopPosition = _bags.front().object->transform()->localPosition() + Vector3(_layout.spacing, 0.0f, 0.0f);
    _rightLoopPosition = _bags.back().object->transform()->localPosition() - Vector3(_layout.spacing, 0.0f, 0.0f);
    auto left = end("LeftEnd", _leftLoopPosition);
    auto right = end("RightEnd", _rightLoopPosition);
    _ends = {left, right};
    // The next plants to come in on either side. They may lie outside the list, as -1 does for
    // index 0, and the two loop methods bring them back into range before use.
    _leftLoopInt = index - 1;
    _rightLoopInt = _layout.count + index;
    for (int i = 0; i < kSeedsMadeAtOnce; ++i) MakeSeed();
    std::vector<Ref<engine::Transform>> bagTransforms;
    for (const auto& bag : _bags) bagTransforms.push_back(bag.object->transform());
    if (auto hub = AudioHub::crossBreed) {
        rope.pullLoop = hub->breedPullBag;
        rope.pullHard = hub->breedPullBagHard;
    }
    rope.Init(selectorBoxParent, bagTransforms, left, right, hooks.Now());
    // Needs the rope initialised, as it moves one of its points. A full carousel so gets a bag in
    // front of the first partner's, instead of starting with it at the edge.
    if (_layout.count >= BOXES_COUNT) LoopLeft();
}

void CrossBreedSelector::LateSetup() { rope.LateSetup(); }

// Used at setup and again when a bag loops round, so it replaces the last plant's pose and colour
// and must not add to them. A missing colour set leaves the border as it was.
void CrossBreedSelector::SetPlant(Bag& bag, const Ref<PlantBlueprint>& blueprint) {
    if (!blueprint || !bag.object) return;
    bag.plantType = blueprint->type;
    bag.seedType = blueprint->seedType;
    // Tagged for the scripted fingers of headless runs.
    bag.object->SetTag("SeedBag" + std::string(ToString(bag.plantType)));
    ShowPose(bag);
    if (const ColorSet* set = PlantManager::ColorSetAt(blueprint->GetColorSetIndex())) {
        bag.borderColour = BorderColourOf(*set);
        auto border = TransformExtensions::FindRecursively(bag.object->transform(), "labelBorder", false);
        if (auto line = border ? border->gameObject()->GetComponent<engine::LineRenderer>() : nullptr) {
            const engine::Color c = bag.borderColour;
            line->SetStartColor(c);
            line->SetEndColor(c);
            // (each bag's frame its own copy of the template's look)
            if (!bag.ownBorderLook)
                if (auto look = line->sharedMaterial()) line->SetSharedMaterial(engine::Object::Instantiate(look));
            // The border material is copied on a bag's first plant. Later loops find the flag set
            // and recolour that copy, instead of making a new material with each loop.
            bag.ownBorderLook = true;
            if (auto look = line->sharedMaterial()) look->SetColor(c);
        }
    }
    GameObjectExtensions::SetLayerRecursively(bag.object, seedLayer);
}

void CrossBreedSelector::ShowPose(Bag& bag) {
    if (!bag.poseHolder) {
        bag.poseHolder = TransformExtensions::FindRecursively(bag.object->transform(), "poseHolder", false);
        // Read once, while the holder is still where it was authored. The fitting below moves the
        // holder, and reading it again would push each new pose farther off.
        if (bag.poseHolder) bag.localPivot = bag.poseHolder->localPosition();
    }
    // The pose shown before goes back to the hub, hidden and at its own size (with the hub it goes
    // when the station closes), unless another bag has taken it meanwhile.
    if (bag.pose && bag.pose->transform()->parent() == bag.poseHolder) {
        bag.pose->SetActive(false);
        bag.pose->transform()->SetParent(plantPoses ? plantPoses->transform() : nullptr, false);
        bag.pose->transform()->SetLocalScale(Vector3(1.0f));
    }
    bag.pose = nullptr;
    if (!bag.poseHolder || !plantPoses) return;
    bag.poseHolder->SetLocalScale(Vector3(1.0f));
    auto pose = plantPoses->GetPoseFromId(bag.plantType);
    if (!pose) return;
    // Measured standing at its pivot on its own at the world's origin, then fitted inside the label's border (never
    // grown) with its foot a little under the holder's place and its middle across it; flattened onto the sack.
    pose->transform()->SetParent(engine::Ref<engine::Transform>(), false);
    pose->transform()->SetLocalPositionAndRotation(Vector3(0.0f), engine::Quat::identity);
    pose->transform()->SetLocalScale(Vector3(1.0f));
    // Switched on before measuring, because the lookup below passes over inactive renderers.
    pose->SetActive(true);
    bool any = false;
    engine::Bounds b;
    for (const auto& renderer : pose->GetComponentsInChildren<engine::Renderer>(false)) {
        const engine::Bounds r = renderer->bounds();
        // The first renderer sets the box and the others widen it. Starting from an empty box
        // would wrongly draw in the origin.
        if (!any) b = r;
        else b.Encapsulate(r);
        any = true;
    }
    pose->transform()->SetParent(bag.poseHolder, false);
    pose->transform()->SetLocalPositionAndRotation(Vector3(0.0f), engine::Quat::identity);
    const Vector3 border = glm::max(stickerHalfSize - Vector3(0.1f, 0.1f, 0.0f), Vector3(0.0f));
    const Vector3 m = any ? b.center : Vector3(0.0f);
    const Vector3 h = any ? b.extents : Vector3(0.0f);
    // Starting at 1 means a pose is shrunk but not enlarged. A half height of 2 against a border
    // of 1 gives 1 * 0.9 / 2 = 0.45. The smaller of the two factors wins, so the proportions stay.
    float f = 1.0f;
    if (h.x > 0.0f) f = std::min(f, border.x * 0.9f / h.x);
    if (h.y > 0.0f) f = std::min(f, border.y * 0.9f / h.y);
    bag.poseHolder->SetLocalScale({f, f, 0.1f});
    // Works in scaled units, hence the factor on the measured values. The pose's foot, m.y - h.y,
    // comes out 0.2 below the holder's authored place, whatever the pose's height or own pivot.
    bag.poseHolder->SetLocalPosition(
        {bag.localPivot.x - m.x * f, bag.localPivot.y - ((m.y - h.y) * f + 0.2f), bag.localPivot.z});
    // The game's bubble colour-swap looks lit by their own normals, marked for the sack's stencil
    // and drawn after the sack.
    engine::Ref<engine::Shader> bubble;
    if (auto hub = MaterialHub::Instance())
        if (hub->algaBubbleColorSwap) bubble = hub->algaBubbleColorSwap->shader();
    if (bubble)
        for (const auto& renderer : pose->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& look : renderer->sharedMaterials())
                if (look && look->shader() == bubble) {
                    look->SetFloat("_UseLocalNormal", 1.0f);
                    look->SetFloat("_StencilValue", 4.0f);
                    look->SetRenderQueue(3000);
                }
    GameObjectExtensions::SetLayerRecursively(pose, seedLayer);
    bag.pose = pose;
}

// Called after the rope has moved the bag to the other side, so the bag hangs straight there and
// its jiggle starts afresh from the new place.
void CrossBreedSelector::Loop(Bag& bag) {
    if (bag.object) bag.object->transform()->SetLocalRotation(engine::Quat::identity);
    if (bag.jiggleBone) bag.jiggleBone->Restart();
}

// White or nearly so, by the sum of the channels: 250 in each makes 750 and does not count, 251 in
// each does.
bool CrossBreedSelector::IsWhite(engine::Color32 c) { return int(c.r) + int(c.g) + int(c.b) > 750; }

engine::Color32 CrossBreedSelector::BorderColourOf(const std::array<engine::Color32, 4>& set) {
    // Tries the second colour, then the first, and takes the third untested, so a border comes out
    // whitish just when the third colour is.
    if (!IsWhite(set[1])) return set[1];
    if (!IsWhite(set[0])) return set[0];
    return set[2];
}

// The bag's hanging place in world space, taken from the rope's stored point and not from the bag,
// which may be swinging. A bag the rope does not know gives its present position, an invalid index
// zero.
Vector3 CrossBreedSelector::RestPosition(std::size_t bag) const {
    if (bag >= _bags.size() || !_bags[bag].object) return Vector3(0.0f);
    const auto t = _bags[bag].object->transform();
    for (const auto& p : rope.points())
        if (p.trans == t) return selectorBoxParent ? selectorBoxParent->TransformPoint(p.origPos) : p.origPos;
    return t->position();
}

// An index outside the list means no bag and gives null. The pointer names a slot: the loop
// methods move bags between slots, so do not keep it past the call at hand.
CrossBreedSelector::Bag* CrossBreedSelector::BagAt(int index) {
    return index >= 0 && index < static_cast<int>(_bags.size()) ? &_bags[static_cast<std::size_t>(index)] : nullptr;
}

// Brings the last bag round to the front with the plant before the first one shown. With 7 plants
// and bags showing 0 to 4, the front gets plant 6, the left index goes to 5 and the right one from
// 5 to 4, so a loop back shows plant 4 again. The bags turn together with the rope, whose answers
// are indexes into them.
void CrossBreedSelector::LoopLeft() {
    const int n = static_cast<int>(_blueprints.size());
    if (_bags.size() < 2 || n == 0) return;
    std::rotate(_bags.rbegin(), _bags.rbegin() + 1, _bags.rend());
    if (_leftLoopInt < 0) _leftLoopInt += n;
    _leftLoopInt = std::clamp(_leftLoopInt, 0, n - 1);
    SetPlant(_bags.front(), _blueprints[static_cast<std::size_t>(_leftLoopInt)]);
    --_leftLoopInt;
    if (--_rightLoopInt < 0) _rightLoopInt += n;
    // The rope takes the bag to the old left end and hands back where the right end now is. The
    // left end then moves one step outward.
    _rightLoopPosition = rope.LoopLeft(_leftLoopPosition);
    Loop(_bags.front());
    _leftLoopPosition += Vector3(BOX_DISTANCE, 0.0f, 0.0f);
}

// The mirror of LoopLeft: the first bag goes to the back with the next plant, and both indexes
// move up by one. The double remainder brings negative indexes into range as well.
void CrossBreedSelector::LoopRight() {
    const int n = static_cast<int>(_blueprints.size());
    if (_bags.size() < 2 || n == 0) return;
    std::rotate(_bags.begin(), _bags.begin() + 1, _bags.end());
    _rightLoopInt = ((_rightLoopInt % n) + n) % n;
    SetPlant(_bags.back(), _blueprints[static_cast<std::size_t>(_rightLoopInt)]);
    ++_rightLoopInt;
    _leftLoopInt = ((_leftLoopInt + 1) % n + n) % n;
    _leftLoopPosition = rope.LoopRight(_rightLoopPosition);
    Loop(_bags.back());
    _rightLoopPosition -= Vector3(BOX_DISTANCE, 0.0f, 0.0f);
}

bool CrossBreedSelector::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState || _bags.empty()) return false;
    if (rope.introRunning()) return false;
    // The hook is optional: without one the carousel takes touches whenever the rope's intro is
    // over.
    if (hooks.isSelecting && !hooks.isSelecting()) return false;
    const Vector3 at = touch->ScreenPositionAtDepthOnPlane(0.0f);
    return std::abs(at.y - transform()->position().y) <= kTouchBand;
}

void CrossBreedSelector::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [](const STTouch& t) { return t.ScreenPositionAtDepthOnPlane(0.0f); });
    // The touch is kept even if the rope names no bag, so a press between bags can still drag the
    // rope.
    if (Bag* bag = BagAt(rope.OnTouchStart(_panState->CurrentTransformedPosition, hooks.Now()))) BagTouchStart(*bag);
}

void CrossBreedSelector::BagTouchStart(Bag& bag) {
    bag.hasTouch = true;
    bag.touchScaleStart = hooks.Now();
    if (auto hub = AudioHub::crossBreed; hub && hub->breedGrabBag)
        AudioManager::PlayEffect(hub->breedGrabBag, bag.object->transform()->position(), -1.0f, -1.0f);
}

// Ends one bag's part in a touch. The seed is released after a pull down or a tap, if half a
// second has passed since the bag's last one and the rope is at rest. Otherwise it goes back into
// the bag. A null pan cannot count as a tap, which the rope drag uses to cancel.
void CrossBreedSelector::BagTouchEnd(Bag& bag, const PanState* pan, bool pullDown) {
    bag.hasTouch = false;
    bag.playedAppearSound = false;
    const bool tapped = pan && pan->Touch && pan->Touch->Tapped();
    if ((pullDown || tapped) && hooks.Now() - bag.lastSpawnTime > 0.5f && rope.IsStationary()) ReleaseSeed(bag);
    else HideSeed(bag);
}

// Called on each tick of a pull. The first call takes a seed from the pool and sets its kind
// before it appears; later ones pass on the new weight. With the pool used up the bag stays
// without a seed.
void CrossBreedSelector::SeedAppear(Bag& bag, float weight) {
    if (!bag.currentSeed) {
        bag.currentSeed = GetSeed();
        if (!bag.currentSeed) return;
        bag.currentSeed->plantType = bag.plantType;
        bag.currentSeed->SetGraphics(bag.seedType);
        bag.currentSeed->Appear(bag.seedSpawn);
    }
    if (weight > -0.1f && !bag.playedAppearSound) {
        // Holds the opening sound to once per touch; BagTouchEnd clears it.
        bag.playedAppearSound = true;
        if (auto hub = AudioHub::crossBreed; hub && hub->breedOpenBag)
            AudioManager::PlayEffect(hub->breedOpenBag, bag.object->transform()->position(), -1.0f, -1.0f);
    }
    bag.currentSeed->Appear(weight);
}

void CrossBreedSelector::ReleaseSeed(Bag& bag) {
    // A tap pops a seed out at once.
    if (!bag.currentSeed) {
        SeedAppear(bag, 0.0f);
        // Must follow SeedAppear, since a seed that starts to appear clears its pressed mark.
        if (bag.currentSeed) bag.currentSeed->Pressed();
    }
    if (bag.currentSeed) bag.currentSeed->FallStart(false);
    bag.lastSpawnTime = hooks.Now();
    // The bag lets go even if the fall is postponed: the seed finishes through its own tick, and
    // the bag's next pull takes another one.
    bag.currentSeed = nullptr;
}

void CrossBreedSelector::HideSeed(Bag& bag) {
    if (bag.currentSeed) bag.currentSeed->HideStart();
    bag.currentSeed = nullptr;
}

// The touch state is given back last, because ending the bag's touch still reads from it whether
// the finger tapped.
void CrossBreedSelector::EndTouch() {
    const auto end = rope.OnTouchEnd(_panState.get(), false);
    if (Bag* bag = BagAt(end.bag)) BagTouchEnd(*bag, _panState.get(), end.pullDown);
    if (_panState) _panState->Unretain();
    _panState = nullptr;
}

void CrossBreedSelector::TickBags(float now, float dt) {
    const float length = onTouchScaleCurve.length();
    for (auto& bag : _bags) {
        if (!bag.object) continue;
        auto t = bag.object->transform();
        // The touch curve plays to its end even after a quick tap, and a bag still held stays on
        // it. After that the size eases back to 1 from wherever the curve left it.
        if (onTouchScaleCurve.keyCount() > 0 && (now - bag.touchScaleStart <= length || bag.hasTouch)) {
            t->SetLocalScale(Vector3(onTouchScaleCurve.Evaluate(now - bag.touchScaleStart)));
        } else {
            t->SetLocalScale(t->localScale() + (Vector3(1.0f) - t->localScale()) * Clamp01(8.0f * dt));
        }
    }
}

void CrossBreedSelector::Tick() {
    const float now = hooks.Now();
    const float dt = hooks.DeltaTime();
    TickBags(now, dt);
    if (rope.introRunning()) {
        // Moves along with the clock while the intro runs, so the looping below starts 1.5 seconds
        // after the intro ends.
        _introFinishedTime = now;
    } else if (_panState) {
        // Minus infinity makes the time since the intro endless, so once a finger has taken hold
        // the bags may loop without the wait.
        _introFinishedTime = -std::numeric_limits<float>::infinity();
        if (_panState->IsEnded() || !_panState->Touch) {
            EndTouch();
        } else {
            const auto update = rope.OnTouchUpdate(*_panState, now, dt);
            Bag* bag = BagAt(update.bag);
            // The pull has turned into a drag of the whole rope, so the bag's seed is put away.
            // The null pan keeps this from counting as a tap.
            if (bag && update.startedRopeDrag) {
                BagTouchEnd(*bag, nullptr, false);
            } else if (bag && update.hasSeedWeight) {
                SeedAppear(*bag, update.seedWeight);
                if (update.pulledDown) {
                    // A full pull down frees the seed while the finger is still on the screen. The
                    // touch state stays held until the finger lifts, when EndTouch gives it back.
                    const auto end = rope.OnTouchEnd(_panState.get(), true);
                    if (Bag* released = BagAt(end.bag)) BagTouchEnd(*released, _panState.get(), true);
                }
            }
        }
    }
    // Bags that swing off one side come back on the other with the next plants.
    if (now - _introFinishedTime > 1.5f && _bags.size() >= 4 && !rope.introRunning()) {
        // At most one bag moves per tick, and with fewer than four none does. A bag past the
        // negative side goes to the front of the row, one past the positive side to the back.
        if (_bags.back().object->transform()->position().x < -_loopDistance) LoopLeft();
        else if (_bags.front().object->transform()->position().x > _loopDistance) LoopRight();
    }
}

void CrossBreedSelector::LateTick() {
    rope.LateTick(hooks.Now(), hooks.DeltaTime(), engine::Time::fixedDeltaTime(), engine::Physics::gravity());
}

// The touch state goes back to the touch system before the rest is dropped. Clearing the callbacks
// and the bag and seed lists lets go of whatever they hold.
void CrossBreedSelector::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    rope.Clear();
    rope.mesh.rootTrans = nullptr;
    _blueprints.clear();
    seedGraphics.clear();
    _bags.clear();
    _ends.clear();
    _seeds.clear();
    bagTemplate = nullptr;
    seedTemplate = nullptr;
    selectorBoxParent = nullptr;
    seedBottleReceiver = nullptr;
    unlockedPlants = nullptr;
    chooseFirstPartner = nullptr;
    currentPlantType = nullptr;
    plantPoses = nullptr;
    hooks = {};
}

void RegisterCrossBreedMachine() {
    UpdatePriorityHub::RegisterManagedType<BottleFitter>();
    UpdatePriorityHub::RegisterManagedType<CrossBreedLever>();
    UpdatePriorityHub::RegisterManagedType<CrossBreedMachine>();
    UpdatePriorityHub::RegisterManagedType<CrossBreedSeed>();
    UpdatePriorityHub::RegisterManagedType<CrossBreedSelector>();
}

} // namespace Gruvio
