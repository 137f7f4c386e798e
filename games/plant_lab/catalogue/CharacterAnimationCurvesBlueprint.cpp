// The plant character's curve set: its field table, its merge and its authored form.
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace Gruvio {

namespace {

using CurvesBlueprint = CharacterAnimationCurvesBlueprint;

// A curve as authored; no keys (logged) when it does not read.
engine::AnimationCurve ReadCurve(const nlohmann::json& j, const std::string& what) {
    // A curve that cannot be parsed is reported by an exception, and one bad curve must not keep
    // the remaining fields from loading. Errors derived from std::exception, the JSON library's
    // own among them, therefore stop here.
    try {
        return engine::AnimationClip::ParseCurve(j);
    } catch (const std::exception& e) {
        // The text in what is the place in the authored object, for example footRaiseCurve for a
        // plain curve or landingBodyRotation.rotationX for one axis of a set, so the warning leads
        // straight to the entry.
        engine::Debug::LogWarning("[CharacterAnimationCurves] " + what + " does not read: " + e.what());
        return {};
    }
}

// Fills a rotation or a translation set axis by axis; Set only has to offer Curve(axis) and
// Flag(axis) as assignable references. The caller passes the three curve names, as they differ
// between the two kinds. A value that is not an object leaves the set as it was, without a
// warning.
template <class Set>
void ReadAxes(const nlohmann::json& j, const char* const (&curves)[3], Set& set, const std::string& what) {
    if (!j.is_object()) return;
    // Both kinds of set use these flag names, so the flag of translationX is also authored as
    // alternateSignOnLegChangeRotationX.
    const char* const flags[3] = {"alternateSignOnLegChangeRotationX", "alternateSignOnLegChangeRotationY",
                                  "alternateSignOnLegChangeRotationZ"};
    for (int axis = 0; axis < 3; ++axis) {
        // A missing key keeps the axis's present curve, while a key whose curve does not read
        // replaces it with an empty one.
        if (auto it = j.find(curves[axis]); it != j.end()) set.Curve(axis) = ReadCurve(*it, what + "." + curves[axis]);
        // Only a JSON true or false is taken; a 1 or a "true" in quotes leaves the flag unchanged.
        // The flag is read even when the axis has no curve, but MergedAxes then drops it if the
        // set is the override.
        if (auto it = j.find(flags[axis]); it != j.end() && it->is_boolean()) set.Flag(axis) = it->get<bool>();
    }
}

// Each axis from the override when its curve has keys, else from the default.
template <class Set>
Set MergedAxes(const Set& fallback, const Set& preferred) {
    Set out;
    for (int axis = 0; axis < 3; ++axis) {
        // The keys of the override's curve decide for the whole axis, so curve and flag come from
        // the same set and a sign rule is not applied to a curve it was not authored with. If the
        // override has keys on Y only, X and Z come from the default. Choosing a reference avoids
        // copying a set.
        const Set& from = preferred.Curve(axis).keys().empty() ? fallback : preferred;
        out.Curve(axis) = from.Curve(axis);
        out.Flag(axis) = from.Flag(axis);
    }
    return out;
}

} // namespace

// The one list that reading and merging both walk, so a new member takes part in them only once it
// has a row here. The name doubles as the JSON key. The code in this file tells fields apart by
// the type of pointer held in member, not by kind, so the two must agree in each row. Pointers to
// members belong to no object, which lets one table serve each blueprint.
const std::vector<CurveField>& CurvesBlueprint::GetAllCurveFields() {
    static const std::vector<CurveField> fields = {
        {"decelerationCurve", CurveFieldKind::Curve, &CurvesBlueprint::decelerationCurve},
        {"velocityDampeningAtTargetPosition", CurveFieldKind::Curve,
         &CurvesBlueprint::velocityDampeningAtTargetPosition},
        {"flyingStartSpeedFactor", CurveFieldKind::Curve, &CurvesBlueprint::flyingStartSpeedFactor},
        {"fallingStartSpeedFactor", CurveFieldKind::Curve, &CurvesBlueprint::fallingStartSpeedFactor},
        {"onTouchStartVerticalOffset", CurveFieldKind::Curve, &CurvesBlueprint::onTouchStartVerticalOffset},
        {"onTouchStartRotationOffset", CurveFieldKind::Rotation, &CurvesBlueprint::onTouchStartRotationOffset},
        {"landingBodyRotation", CurveFieldKind::Rotation, &CurvesBlueprint::landingBodyRotation},
        {"landingBodyTranslation", CurveFieldKind::Translation, &CurvesBlueprint::landingBodyTranslation},
        {"bodyOffsetToRotation", CurveFieldKind::Curve, &CurvesBlueprint::bodyOffsetToRotation},
        {"movingVerticalOffset", CurveFieldKind::Curve, &CurvesBlueprint::movingVerticalOffset},
        {"idleVerticalOffset", CurveFieldKind::Curve, &CurvesBlueprint::idleVerticalOffset},
        {"bodyMovingRotationOffset", CurveFieldKind::Rotation, &CurvesBlueprint::bodyMovingRotationOffset},
        {"jumpStartAnticipationOffset", CurveFieldKind::Curve, &CurvesBlueprint::jumpStartAnticipationOffset},
        {"jumpPrepareOffset", CurveFieldKind::Curve, &CurvesBlueprint::jumpPrepareOffset},
        {"flyingBodyRotationStart", CurveFieldKind::Rotation, &CurvesBlueprint::flyingBodyRotationStart},
        {"flyingBodyTranslationStart", CurveFieldKind::Translation, &CurvesBlueprint::flyingBodyTranslationStart},
        {"flyingBodyRotationLoop", CurveFieldKind::Rotation, &CurvesBlueprint::flyingBodyRotationLoop},
        {"flyingBodyTranslationLoop", CurveFieldKind::Translation, &CurvesBlueprint::flyingBodyTranslationLoop},
        {"swimmingBodyRotationLoop", CurveFieldKind::Rotation, &CurvesBlueprint::swimmingBodyRotationLoop},
        {"swimmingBodyTranslationLoop", CurveFieldKind::Translation, &CurvesBlueprint::swimmingBodyTranslationLoop},
        {"footRaiseCurve", CurveFieldKind::Curve, &CurvesBlueprint::footRaiseCurve},
        {"footForwardOffsetCurve", CurveFieldKind::Curve, &CurvesBlueprint::footForwardOffsetCurve},
        {"hipForwardOffsetCurve", CurveFieldKind::Curve, &CurvesBlueprint::hipForwardOffsetCurve},
        {"kneeBendingBasedOnFootRaiseCurve", CurveFieldKind::Curve, &CurvesBlueprint::kneeBendingBasedOnFootRaiseCurve},
        {"kneeBendingHorizontalAndVerticalOffset", CurveFieldKind::Curve,
         &CurvesBlueprint::kneeBendingHorizontalAndVerticalOffset},
        {"speedFootRaiseDurationModifierCurve", CurveFieldKind::Curve,
         &CurvesBlueprint::speedFootRaiseDurationModifierCurve},
        {"footStepCooldownBasedOnSpeed", CurveFieldKind::Curve, &CurvesBlueprint::footStepCooldownBasedOnSpeed},
        {"distanceToTriggerFootStep", CurveFieldKind::Curve, &CurvesBlueprint::distanceToTriggerFootStep},
        {"speedToFootHorizontalDisplacement", CurveFieldKind::Curve,
         &CurvesBlueprint::speedToFootHorizontalDisplacement},
        {"speedToMaxFootstepStartPerFrame", CurveFieldKind::Curve, &CurvesBlueprint::speedToMaxFootstepStartPerFrame},
        {"jumpRaisingRaiseLeg", CurveFieldKind::Curve, &CurvesBlueprint::jumpRaisingRaiseLeg},
        {"jumpFallingLowerLeg", CurveFieldKind::Curve, &CurvesBlueprint::jumpFallingLowerLeg},
        {"jumpFootStartPosToJumpPos", CurveFieldKind::Curve, &CurvesBlueprint::jumpFootStartPosToJumpPos},
        {"dominantLegVelocityFactor", CurveFieldKind::Curve, &CurvesBlueprint::dominantLegVelocityFactor},
        {"nonDominantLegVelocityFactor", CurveFieldKind::Curve, &CurvesBlueprint::nonDominantLegVelocityFactor},
        {"flyingRotation", CurveFieldKind::Rotation, &CurvesBlueprint::flyingRotation},
        {"flyingNormalizedSpeedToRotationDeltaFactor", CurveFieldKind::Curve,
         &CurvesBlueprint::flyingNormalizedSpeedToRotationDeltaFactor},
        {"flyingFootStartPosToFlyingPos", CurveFieldKind::Curve, &CurvesBlueprint::flyingFootStartPosToFlyingPos},
        {"swimmingLegRotationCurve", CurveFieldKind::Rotation, &CurvesBlueprint::swimmingLegRotationCurve},
        {"contractedCurve", CurveFieldKind::Curve, &CurvesBlueprint::contractedCurve},
        {"heightFromSpeedCurve", CurveFieldKind::Curve, &CurvesBlueprint::heightFromSpeedCurve},
        {"contractionSpeedFromSpeedCurve", CurveFieldKind::Curve, &CurvesBlueprint::contractionSpeedFromSpeedCurve},
        {"contractionEyeScale", CurveFieldKind::Curve, &CurvesBlueprint::contractionEyeScale},
        {"heightScaleCurve", CurveFieldKind::Curve, &CurvesBlueprint::heightScaleCurve},
        {"movingVerticalOffsetDuration", CurveFieldKind::Number, &CurvesBlueprint::movingVerticalOffsetDuration},
        {"footRaiseCurveDuration", CurveFieldKind::Number, &CurvesBlueprint::footRaiseCurveDuration},
    };
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    return fields;
}

const engine::AnimationCurve* CurvesBlueprint::GetCurveForField(const CurveField& field) const {
    // get_if gives null when the field holds another type of member, which makes rotation sets,
    // translation sets and durations fall through to the null result. Otherwise the address points
    // into this blueprint: it shows later changes and is valid only as long as the blueprint
    // lives.
    if (auto* m = std::get_if<engine::AnimationCurve CurvesBlueprint::*>(&field.member)) return &(this->*(*m));
    return nullptr;
}

// Stores a copy, and does nothing for a field that is not a plain curve. The cached durations do
// not follow: after footRaiseCurve is replaced, footRaiseCurveDuration holds the old length until
// CacheCurveLengths runs.
void CurvesBlueprint::SetCurveForField(const CurveField& field, const engine::AnimationCurve& curve) {
    if (auto* m = std::get_if<engine::AnimationCurve CurvesBlueprint::*>(&field.member)) this->*(*m) = curve;
}

// Has to run after the two curves get their final keys, since reading, setting and merging do not
// call it. With keys at 0, 0.35 and 0.7 in footRaiseCurve, its duration becomes 0.7.
void CurvesBlueprint::CacheCurveLengths() {
    movingVerticalOffsetDuration = movingVerticalOffset.length();
    footRaiseCurveDuration = footRaiseCurve.length();
}

// Builds a separate blueprint and leaves both inputs untouched. An empty curve means "not given",
// so an override cannot blank out a default curve by leaving it without keys; it needs at least
// one key to take its place.
engine::Ref<CurvesBlueprint> CurvesBlueprint::MergedBaseCharacterAnimationCurveBlueprint(
    const CurvesBlueprint* defaultBlueprint, const CurvesBlueprint* overrideBlueprint) {
    auto merged = engine::MakeRef<CurvesBlueprint>();
    // Stands in for a null argument, so the loop needs no null checks. With both arguments null
    // the result has no keys at all; with only the default null it holds just what the override
    // gives.
    const CurvesBlueprint empty;
    const CurvesBlueprint& fallback = defaultBlueprint ? *defaultBlueprint : empty;
    const CurvesBlueprint& preferred = overrideBlueprint ? *overrideBlueprint : empty;
    // A duration matches none of the three branches, so it stays at 0 in the result even if the
    // inputs had theirs cached.
    for (const auto& field : GetAllCurveFields()) {
        if (auto* c = std::get_if<engine::AnimationCurve CurvesBlueprint::*>(&field.member)) {
            // The inner parentheses are needed because .keys() binds more tightly than .* does.
            // The choice is between references, and the assignment makes the copy, so the result
            // shares no curve object with its inputs.
            merged.get()->*(*c) = (preferred.*(*c)).keys().empty() ? fallback.*(*c) : preferred.*(*c);
        } else if (auto* r = std::get_if<BodyRotationWhileMovingAnimationCurves CurvesBlueprint::*>(&field.member)) {
            merged.get()->*(*r) = MergedAxes(fallback.*(*r), preferred.*(*r));
        } else if (auto* t = std::get_if<TranslationXYZAnimationCurves CurvesBlueprint::*>(&field.member)) {
            merged.get()->*(*t) = MergedAxes(fallback.*(*t), preferred.*(*t));
        }
    }
    return merged;
}

// Overwrites only the fields that are present, so reading into a blueprint that already has curves
// keeps the others. Names that are not in the field table are ignored without a warning. The
// caller runs CacheCurveLengths afterwards if it needs the durations.
void CurvesBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    static const char* const kRotations[3] = {"rotationX", "rotationY", "rotationZ"};
    static const char* const kTranslations[3] = {"translationX", "translationY", "translationZ"};
    for (const auto& field : GetAllCurveFields()) {
        auto it = j.find(field.name);
        if (it == j.end()) continue;
        // The type held in member picks the reader. A duration matches no branch, so a
        // movingVerticalOffsetDuration in the JSON has no effect. A plain curve of the wrong shape
        // ends up empty with a warning, while a set that is not an object is passed over.
        if (auto* c = std::get_if<engine::AnimationCurve CurvesBlueprint::*>(&field.member))
            this->*(*c) = ReadCurve(*it, field.name);
        else if (auto* r = std::get_if<BodyRotationWhileMovingAnimationCurves CurvesBlueprint::*>(&field.member))
            ReadAxes(*it, kRotations, this->*(*r), field.name);
        else if (auto* t = std::get_if<TranslationXYZAnimationCurves CurvesBlueprint::*>(&field.member))
            ReadAxes(*it, kTranslations, this->*(*t), field.name);
    }
}

} // namespace Gruvio
