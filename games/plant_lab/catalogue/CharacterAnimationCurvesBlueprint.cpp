// The plant character's curve set: its field table, its merge and its authored form.
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace Gruvio {

namespace {

using B = CharacterAnimationCurvesBlueprint;

// A curve as authored; no keys (logged) when it does not read.
engine::AnimationCurve ReadCurve(const nlohmann::json& j, const std::string& what) {
    try {
        return engine::AnimationClip::ParseCurve(j);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("[CharacterAnimationCurves] " + what + " does not read: " + e.what());
        return {};
    }
}

template <class Set>
void ReadAxes(const nlohmann::json& j, const char* const (&curves)[3], Set& set, const std::string& what) {
    if (!j.is_object()) return;
    const char* const flags[3] = {"alternateSignOnLegChangeRotationX", "alternateSignOnLegChangeRotationY",
                                  "alternateSignOnLegChangeRotationZ"};
    for (int axis = 0; axis < 3; ++axis) {
        if (auto it = j.find(curves[axis]); it != j.end()) set.Curve(axis) = ReadCurve(*it, what + "." + curves[axis]);
        if (auto it = j.find(flags[axis]); it != j.end() && it->is_boolean()) set.Flag(axis) = it->get<bool>();
    }
}

// Each axis from the override when its curve has keys, else from the default.
template <class Set>
Set MergedAxes(const Set& fallback, const Set& preferred) {
    Set out;
    for (int axis = 0; axis < 3; ++axis) {
        const Set& from = preferred.Curve(axis).keys().empty() ? fallback : preferred;
        out.Curve(axis) = from.Curve(axis);
        out.Flag(axis) = from.Flag(axis);
    }
    return out;
}

} // namespace

const std::vector<CurveField>& B::GetAllCurveFields() {
    static const std::vector<CurveField> fields = {
        {"decelerationCurve", CurveFieldKind::Curve, &B::decelerationCurve},
        {"velocityDampeningAtTargetPosition", CurveFieldKind::Curve, &B::velocityDampeningAtTargetPosition},
        {"flyingStartSpeedFactor", CurveFieldKind::Curve, &B::flyingStartSpeedFactor},
        {"fallingStartSpeedFactor", CurveFieldKind::Curve, &B::fallingStartSpeedFactor},
        {"onTouchStartVerticalOffset", CurveFieldKind::Curve, &B::onTouchStartVerticalOffset},
        {"onTouchStartRotationOffset", CurveFieldKind::Rotation, &B::onTouchStartRotationOffset},
        {"landingBodyRotation", CurveFieldKind::Rotation, &B::landingBodyRotation},
        {"landingBodyTranslation", CurveFieldKind::Translation, &B::landingBodyTranslation},
        {"bodyOffsetToRotation", CurveFieldKind::Curve, &B::bodyOffsetToRotation},
        {"movingVerticalOffset", CurveFieldKind::Curve, &B::movingVerticalOffset},
        {"idleVerticalOffset", CurveFieldKind::Curve, &B::idleVerticalOffset},
        {"bodyMovingRotationOffset", CurveFieldKind::Rotation, &B::bodyMovingRotationOffset},
        {"jumpStartAnticipationOffset", CurveFieldKind::Curve, &B::jumpStartAnticipationOffset},
        {"jumpPrepareOffset", CurveFieldKind::Curve, &B::jumpPrepareOffset},
        {"flyingBodyRotationStart", CurveFieldKind::Rotation, &B::flyingBodyRotationStart},
        {"flyingBodyTranslationStart", CurveFieldKind::Translation, &B::flyingBodyTranslationStart},
        {"flyingBodyRotationLoop", CurveFieldKind::Rotation, &B::flyingBodyRotationLoop},
        {"flyingBodyTranslationLoop", CurveFieldKind::Translation, &B::flyingBodyTranslationLoop},
        {"swimmingBodyRotationLoop", CurveFieldKind::Rotation, &B::swimmingBodyRotationLoop},
        {"swimmingBodyTranslationLoop", CurveFieldKind::Translation, &B::swimmingBodyTranslationLoop},
        {"footRaiseCurve", CurveFieldKind::Curve, &B::footRaiseCurve},
        {"footForwardOffsetCurve", CurveFieldKind::Curve, &B::footForwardOffsetCurve},
        {"hipForwardOffsetCurve", CurveFieldKind::Curve, &B::hipForwardOffsetCurve},
        {"kneeBendingBasedOnFootRaiseCurve", CurveFieldKind::Curve, &B::kneeBendingBasedOnFootRaiseCurve},
        {"kneeBendingHorizontalAndVerticalOffset", CurveFieldKind::Curve, &B::kneeBendingHorizontalAndVerticalOffset},
        {"speedFootRaiseDurationModifierCurve", CurveFieldKind::Curve, &B::speedFootRaiseDurationModifierCurve},
        {"footStepCooldownBasedOnSpeed", CurveFieldKind::Curve, &B::footStepCooldownBasedOnSpeed},
        {"distanceToTriggerFootStep", CurveFieldKind::Curve, &B::distanceToTriggerFootStep},
        {"speedToFootHorizontalDisplacement", CurveFieldKind::Curve, &B::speedToFootHorizontalDisplacement},
        {"speedToMaxFootstepStartPerFrame", CurveFieldKind::Curve, &B::speedToMaxFootstepStartPerFrame},
        {"jumpRaisingRaiseLeg", CurveFieldKind::Curve, &B::jumpRaisingRaiseLeg},
        {"jumpFallingLowerLeg", CurveFieldKind::Curve, &B::jumpFallingLowerLeg},
        {"jumpFootStartPosToJumpPos", CurveFieldKind::Curve, &B::jumpFootStartPosToJumpPos},
        {"dominantLegVelocityFactor", CurveFieldKind::Curve, &B::dominantLegVelocityFactor},
        {"nonDominantLegVelocityFactor", CurveFieldKind::Curve, &B::nonDominantLegVelocityFactor},
        {"flyingRotation", CurveFieldKind::Rotation, &B::flyingRotation},
        {"flyingNormalizedSpeedToRotationDeltaFactor", CurveFieldKind::Curve,
         &B::flyingNormalizedSpeedToRotationDeltaFactor},
        {"flyingFootStartPosToFlyingPos", CurveFieldKind::Curve, &B::flyingFootStartPosToFlyingPos},
        {"swimmingLegRotationCurve", CurveFieldKind::Rotation, &B::swimmingLegRotationCurve},
        {"contractedCurve", CurveFieldKind::Curve, &B::contractedCurve},
        {"heightFromSpeedCurve", CurveFieldKind::Curve, &B::heightFromSpeedCurve},
        {"contractionSpeedFromSpeedCurve", CurveFieldKind::Curve, &B::contractionSpeedFromSpeedCurve},
        {"contractionEyeScale", CurveFieldKind::Curve, &B::contractionEyeScale},
        {"heightScaleCurve", CurveFieldKind::Curve, &B::heightScaleCurve},
        {"movingVerticalOffsetDuration", CurveFieldKind::Number, &B::movingVerticalOffsetDuration},
        {"footRaiseCurveDuration", CurveFieldKind::Number, &B::footRaiseCurveDuration},
    };
    return fields;
}

const engine::AnimationCurve* B::GetCurveForField(const CurveField& field) const {
    if (auto* m = std::get_if<engine::AnimationCurve B::*>(&field.member)) return &(this->*(*m));
    return nullptr;
}

void B::SetCurveForField(const CurveField& field, const engine::AnimationCurve& curve) {
    if (auto* m = std::get_if<engine::AnimationCurve B::*>(&field.member)) this->*(*m) = curve;
}

void B::CacheCurveLengths() {
    movingVerticalOffsetDuration = movingVerticalOffset.length();
    footRaiseCurveDuration = footRaiseCurve.length();
}

engine::Ref<B> B::MergedBaseCharacterAnimationCurveBlueprint(const B* defaultBlueprint, const B* overrideBlueprint) {
    auto merged = engine::MakeRef<B>();
    const B empty;
    const B& fallback = defaultBlueprint ? *defaultBlueprint : empty;
    const B& preferred = overrideBlueprint ? *overrideBlueprint : empty;
    for (const auto& field : GetAllCurveFields()) {
        if (auto* c = std::get_if<engine::AnimationCurve B::*>(&field.member)) {
            merged.get()->*(*c) = (preferred.*(*c)).keys().empty() ? fallback.*(*c) : preferred.*(*c);
        } else if (auto* r = std::get_if<BodyRotationWhileMovingAnimationCurves B::*>(&field.member)) {
            merged.get()->*(*r) = MergedAxes(fallback.*(*r), preferred.*(*r));
        } else if (auto* t = std::get_if<TranslationXYZAnimationCurves B::*>(&field.member)) {
            merged.get()->*(*t) = MergedAxes(fallback.*(*t), preferred.*(*t));
        }
    }
    return merged;
}

void B::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    static const char* const kRotations[3] = {"rotationX", "rotationY", "rotationZ"};
    static const char* const kTranslations[3] = {"translationX", "translationY", "translationZ"};
    for (const auto& field : GetAllCurveFields()) {
        auto it = j.find(field.name);
        if (it == j.end()) continue;
        if (auto* c = std::get_if<engine::AnimationCurve B::*>(&field.member)) this->*(*c) = ReadCurve(*it, field.name);
        else if (auto* r = std::get_if<BodyRotationWhileMovingAnimationCurves B::*>(&field.member))
            ReadAxes(*it, kRotations, this->*(*r), field.name);
        else if (auto* t = std::get_if<TranslationXYZAnimationCurves B::*>(&field.member))
            ReadAxes(*it, kTranslations, this->*(*t), field.name);
    }
}

} // namespace Gruvio
