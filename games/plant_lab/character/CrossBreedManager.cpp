// Breed shaping: the shaping pass over a plant's joints, its limits, and the curve, speed and
// voice changes of a cross-breed.
//
// [SECTION] Limits
// [SECTION] The shaping pass
// [SECTION] The plant's changes
// [SECTION] Potted segments and sizes
#include "games/plant_lab/character/CrossBreedManager.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/AttachmentPoint.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/character/CharacterCurveCombiner.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Gruvio {

namespace {

using engine::Quaternion;
using engine::Vector3;
using BreedTransformRef = engine::Ref<engine::Transform>;

// [SECTION] Limits ----------------------------------------------------------------------------------

// Degrees a turn may pass its limit by and still count as within it (the angles' own rounding).
constexpr float kBreedTurnTolerance = 1e-3f;

// The point is in the space of the joint's parent, as a localPosition is, not in the joint's own
// space. For a joint without a parent that space is already the world.
Vector3 BreedWorldPoint(const engine::Transform& joint, const Vector3& local) {
    const engine::Transform* parent = joint.parentPtr();
    return parent ? parent->TransformPoint(local) : local;
}

Vector3 BreedLocalPoint(const engine::Transform& joint, const Vector3& world) {
    const engine::Transform* parent = joint.parentPtr();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// The record's base type goes first, and the plant's own blueprint serves when there is no record,
// no manager or no blueprint for that type. The pointer is borrowed; the caller must not keep or
// delete it.
PlantBlueprint* BreedBlueprintOf(const CharacterPlant& plant, const PlantSaveData* record) {
    if (record)
        if (auto manager = GameManager::Instance())
            if (manager->plantManager)
                if (auto b = manager->plantManager->GetBlueprintFromPlantType(record->baseType)) return b.get();
    return plant.blueprint.get();
}

// Whether an object carries an attachment point of one of the kinds.
bool CarriesBreedAttachmentPoint(const engine::GameObject& object, std::initializer_list<AttachmentPointType> kinds) {
    auto point = object.GetComponent<AttachmentPoint>();
    return point && std::find(kinds.begin(), kinds.end(), point->type) != kinds.end();
}

// Looks at direct children only. The child list is copied first, so the loop walks a fixed set
// even if a fix changes the hierarchy.
void FixBreedAttachmentPointsUnder(engine::Transform& host) {
    const auto children = host.childObjects();
    for (const auto& child : children)
        if (child)
            if (auto point = child->GetComponent<AttachmentPoint>()) point->FixNonUniformNonAlignedScaling();
}

// A name holds a part.
bool BreedNameHas(const engine::Transform& t, const char* part) {
    const engine::GameObject* go = t.gameObjectPtr();
    return go && go->name().find(part) != std::string::npos;
}

} // namespace

// The joint's local pose at this moment becomes the origin that every limit is measured from, so
// an info has to be made before the joint is shaped. Without a joint the info stays empty, and its
// Limit methods return their input unchanged.
CrossBreedManager::JointBreedLimitInfo::JointBreedLimitInfo(BreedTransformRef joint, BreedTransformRef high,
                                                            BreedTransformRef low)
    : transform(std::move(joint)), asHighAsTransform(std::move(high)), asLowAsTransform(std::move(low)) {
    if (!transform) return;
    originalLocalPosition = transform->localPosition();
    originalLocalRotation = transform->localEulerAngles();
    originalLocalScale = transform->localScale();
}

Vector3 CrossBreedManager::JointBreedLimitInfo::LimitPosition(const Vector3& position) const {
    if (!transform) return position;
    const Vector3& o = originalLocalPosition;
    const Vector3& l = limits.offsetLimits;
    // Each axis is held within its offset limit around the original: with an original x of 0.2 and
    // a limit of 0.1, a wanted 0.5 becomes 0.3. The height rule below comes afterwards and has the
    // last word.
    Vector3 p = glm::clamp(position, o - l, o + l);
    if (asHighAsTransform || asLowAsTransform) {
        Vector3 world = BreedWorldPoint(*transform, p);
        // A high partner sets a floor; a low partner is looked at only when there is no high one.
        if (asHighAsTransform) {
            // The partner's height is read at the time of the call, so the result holds only until
            // the partner moves. That is why the shaping pass ends by applying all limits again.
            const float floor = asHighAsTransform->position().y;
            if (world.y < floor) {
                world.y = floor;
                p = BreedLocalPoint(*transform, world);
            }
        } else {
            const float ceiling = asLowAsTransform->position().y;
            if (world.y > ceiling) {
                world.y = ceiling;
                p = BreedLocalPoint(*transform, world);
            }
        }
    }
    return p;
}

Quaternion CrossBreedManager::JointBreedLimitInfo::LimitRotation(const Quaternion& rotation) const {
    if (!transform) return rotation;
    const Vector3& l = limits.rotationLimits;
    // A limit of half a turn or more lets every turn through as it is.
    if (l.x >= 180.0f && l.y >= 180.0f && l.z >= 180.0f) return rotation;
    const Vector3 turned = engine::Quat::ToEuler(rotation);
    Vector3 angles;
    bool within = true;
    for (int axis = 0; axis < 3; ++axis) {
        // The difference is the shortest way round, so crossing zero does no harm: from an
        // original 350 to a turned 10 it is 20, and with a limit of 15 the angle becomes 365, the
        // same turn as 5.
        const float d = engine::Mathf::DeltaAngle(originalLocalRotation[axis], turned[axis]);
        const float sign = d >= 0.0f ? 1.0f : -1.0f;
        angles[axis] = originalLocalRotation[axis] + sign * std::min(std::fabs(d), l[axis]);
        within = within && std::fabs(d) <= l[axis] + kBreedTurnTolerance;
    }
    // A turn within its limits is kept as it is: rebuilt from its angles it would drift where the
    // angles are ill-defined (a bone pointing straight up or down).
    return within ? rotation : engine::Quat::Euler(angles);
}

Vector3 CrossBreedManager::JointBreedLimitInfo::LimitScale(const Vector3& scale) const {
    if (!transform) return scale;
    Vector3 out = scale;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = originalLocalScale[axis];
        // A joint noted at no size has no factor to keep within.
        if (o == 0.0f) continue;
        // The limits are factors of the original size, x the smallest and y the largest, and x
        // must not exceed y. With an original 2 and limits 0.5 to 1.5, a wanted 5 is a factor of
        // 2.5, held to 1.5, giving 3. A negative original keeps its sign, since the ratio is what
        // is held.
        out[axis] = o * std::clamp(scale[axis] / o, limits.scaleLimits.x, limits.scaleLimits.y);
    }
    return out;
}

void CrossBreedManager::JointBreedLimitInfo::ApplyLimit() const {
    if (!transform) return;
    transform->SetLocalScale(LimitScale(transform->localScale()));
    transform->SetLocalRotation(LimitRotation(transform->localRotation()));
    transform->SetLocalPosition(LimitPosition(transform->localPosition()));
}

CrossBreedManager::JointBreedLimiter::JointBreedLimiter(const BreedTransformRef& root,
                                                        const PlantBlueprint* blueprint) {
    // With nothing to read, the list stays empty and each lookup returns the empty info, which
    // limits nothing.
    if (!root || !blueprint || !blueprint->breedConstraintLimiter) return;
    for (const auto& entry : blueprint->breedConstraintLimiter->jointLimiters) {
        for (const auto& joint : TransformExtensions::FindAllMatchingRecursively(root, entry.jointName, false)) {
            // A joint matched by several entries gets one info that takes in all their limits. Its
            // height partners come from the entry that matched it first.
            auto it = std::find_if(_infos.begin(), _infos.end(),
                                   [&](const JointBreedLimitInfo& info) { return info.transform == joint; });
            if (it == _infos.end()) {
                auto partner = [&](const std::string& pattern) -> BreedTransformRef {
                    return pattern.empty() ? nullptr
                                           : TransformExtensions::FindMatchingRecursively(root, pattern, false);
                };
                _infos.emplace_back(joint, partner(entry.atLeastAsHighAsJointName),
                                    partner(entry.atLeastAsLowAsJointName));
                // Adding to the vector may move its elements and invalidates the end iterator, so
                // the new info is looked up afresh before it is used.
                it = std::prev(_infos.end());
            }
            it->EncapsulateLimits(entry);
        }
    }
}

// Returns a reference into the limiter, which must therefore outlive its use. An unknown or null
// joint gets the empty info, so callers need no test of their own.
const CrossBreedManager::JointBreedLimitInfo& CrossBreedManager::JointBreedLimiter::GetTransformLimitInfo(
    const BreedTransformRef& joint) const {
    if (joint)
        for (const auto& info : _infos)
            if (info.transform == joint) return info;
    return _emptyBreedInfo;
}

void CrossBreedManager::JointBreedLimiter::ApplyLimits() const {
    // Infos run in the order they were added, so a later joint's height check already sees the
    // corrections made to earlier ones.
    for (const auto& info : _infos) info.ApplyLimit();
}

// [SECTION] The shaping pass --------------------------------------------------------------------------

Vector3 CrossBreedManager::ComputeAffectance(const Vector3& v, float influence, bool signBasedOnInfluence,
                                             engine::RandomStream& random) {
    Vector3 p;
    // Each axis gets its own random share of the constraint. The three draws are made whatever the
    // influence, so the stream advances equally for strong and weak ones.
    for (int axis = 0; axis < 3; ++axis) p[axis] = v[axis] * random.Range(RANDOM_PADDING_START, 1.0f);
    if (signBasedOnInfluence) {
        const float sigma = influence >= 0.0f ? 1.0f : -1.0f;
        // Here a negative influence reverses the change: at -0.4 the result is -0.4 times p.
        return sigma * p * std::clamp(sigma * influence, 0.0f, 1.0f);
    }
    // Without the sign rule a negative influence is clamped to 0 and gives no change at all, while
    // 0.4 gives 0.4 times p.
    return p * std::clamp(influence, 0.0f, 1.0f);
}

void CrossBreedManager::SetupBreedJoints(const BreedTransformRef& root, const PlantSaveData& record,
                                         const std::vector<AttributeModificationInfo>& modifications,
                                         const JointBreedLimiter* limiter, int extraRand, float sizeMultiplier,
                                         int influenceMask) {
    if (!root) return;
    const BreedAttributesContainer& attributes = record.crossBreedData.breedAttributes;
    const PlantBlueprint* blueprint = nullptr;
    if (auto manager = GameManager::Instance())
        if (manager->plantManager) blueprint = manager->plantManager->GetBlueprintFromPlantType(record.baseType).get();
    const bool algae = blueprint && blueprint->group == PlantGroupID::Algae;
    // Seeding from the record's id gives the same plant the same shape each time it is built.
    // extraRand sets parts of one plant apart: id 100 with 2 seeds with 102. The sum is made in 64
    // bits so that it cannot overflow before it is narrowed.
    engine::RandomStream plantRandom(static_cast<std::uint32_t>(static_cast<std::int64_t>(record.id) + extraRand));

    for (const auto& modification : modifications) {
        const int bit = static_cast<int>(modification.influence);
        // The influence's number picks one bit of the mask, so number 3 tests the value 8. Numbers
        // outside 0 to 31 are dropped first, because shifting by them is undefined.
        if (bit < 0 || bit > 31 || !(static_cast<std::uint32_t>(influenceMask) & (1u << bit))) continue;
        const float f = attributes.GetInfluenceFactor(modification.influence);
        // A skipped modification draws no joint seeds, so which influences are zero or masked out
        // also decides the random shares of the joints after it.
        if (f == 0.0f || !std::isfinite(f)) continue;
        // Two readings of the influence: t01 places it between the lowest and highest, s is its
        // strength whatever the sign. An influence of -0.5 gives 0.25 and 0.5.
        const float t01 = std::clamp(f * 0.5f + 0.5f, 0.0f, 1.0f);
        const float s = std::min(std::fabs(f), 1.0f);

        for (const auto& change : modification.constraints) {
            const JointConstraintContainer& c = change.constraint;
            for (const auto& joint : TransformExtensions::FindAllMatchingRecursively(root, change.jointName, true)) {
                engine::Transform& T = *joint;
                const JointBreedLimitInfo* limits = limiter ? &limiter->GetTransformLimitInfo(joint) : nullptr;
                // Each joint draws one seed for a stream of its own, so the number of draws spent
                // on one joint does not shift the next joint's shares.
                engine::RandomStream random(plantRandom.Next());
                // The old place and size are noted before anything is written; the
                // counter-modification below works out from them what to undo on the children.
                const Vector3 oldLocalPosition = T.localPosition();
                const Vector3 oldLocalScale = T.localScale();

                // Offset, then turn; both within the joint's limits.
                const float i = c.mirrorInfluence ? std::fabs(f) : f;
                // A mirrored constraint treats -0.6 like 0.6. An unmirrored negative influence
                // moves the joint only when the offset follows the influence's sign; otherwise the
                // offset comes out as zero.
                Vector3 position = T.localPosition() +
                                   ComputeAffectance(c.offsetConstraints, i, c.offsetSignBasedOnInfluenceSign, random);
                // Multiplying on the right turns the joint about its own axes. The strength goes
                // in without its sign, so both sides of an influence turn the joint the same way.
                Quaternion rotation =
                    T.localRotation() *
                    engine::Quat::Euler(ComputeAffectance(c.rotationConstraints, std::fabs(f), false, random));
                if (limits) {
                    position = limits->LimitPosition(position);
                    rotation = limits->LimitRotation(rotation);
                }
                T.SetLocalPositionAndRotation(position, rotation);

                // Scale: the modifier of the influence's side, shaped per axis, by a random share.
                const float mod = f < 0.0f ? c.minScaleModifier : c.maxScaleModifier;
                // A mirrored shape starts at 1 on each axis and moves toward its side's values by
                // s. An unmirrored one slides from the minimum to the maximum values by t01:
                // between 0.8 and 1.2, an influence of -0.5 gives 0.9, and one close to 0 gives
                // about 1.
                const Vector3 shape =
                    c.mirrorInfluence
                        ? glm::mix(Vector3(1.0f), f < 0.0f ? c.minScaleAxisAffectance : c.maxScaleAxisAffectance, s)
                        : glm::mix(c.minScaleAxisAffectance, c.maxScaleAxisAffectance, t01);
                const float m = 1.0f + (mod - 1.0f) * s;
                const float r = random.Range(RANDOM_PADDING_START, 1.0f);
                // The strength counts twice, once in m and once here, so weak influences change
                // the size little. With a modifier of 1.5, an influence of 0.5 and a random share
                // of 0.8, m is 1.25 and k is 1 + 0.25 * 0.4 = 1.1 times sizeMultiplier.
                const float k = sizeMultiplier * (1.0f + (m - 1.0f) * std::clamp(std::fabs(f) * r, 0.0f, 1.0f));
                const Vector3 factors = shape * k;
                Vector3 scale = T.localScale() * factors;
                if (limits) scale = limits->LimitScale(scale);

                // The children's host: a physics joint's animated first child carries them.
                engine::Transform* host = &T;
                bool nonUniform = false;
                if (change.counterModification) {
                    if (T.childCount() > 0 && BreedNameHas(T, "phys")) {
                        auto first = T.GetChild(0);
                        if (first && BreedNameHas(*first, "anim")) host = first.get();
                    }
                    if (factors.x != factors.y || factors.y != factors.z) {
                        // The attachment points are fixed while the joint still has its old scale,
                        // so this has to come before SetLocalScale.
                        FixBreedAttachmentPointsUnder(*host);
                        nonUniform = true;
                    }
                }
                T.SetLocalScale(scale);

                // The children keep the size and place they had.
                if (change.counterModification) {
                    // The joint's own shift in world space, reversed: a joint raised by 0.2 gives
                    // -0.2 in height, which is then added to each child's position. The parent has
                    // not changed meanwhile, so it still converts the old local position
                    // correctly.
                    const Vector3 d = BreedWorldPoint(T, oldLocalPosition) - T.position();
                    Vector3 v(1.0f);
                    // The inverse of the joint's change in size: from 1 to 1.25 gives 0.8, and 0.8
                    // times 1.25 is 1 again. It uses the limited scale, the one really set. An
                    // axis scaled to zero keeps 1 instead of dividing by zero.
                    for (int axis = 0; axis < 3; ++axis)
                        if (scale[axis] != 0.0f) v[axis] = oldLocalScale[axis] / scale[axis];
                    if (nonUniform && host != &T) v = glm::inverse(host->rotation()) * v;
                    const auto children = host->childObjects();
                    for (const auto& child : children) {
                        if (!child) continue;
                        // On algae the children carrying branch and blob points are left out, so
                        // they grow and move with their joint.
                        if (algae && CarriesBreedAttachmentPoint(
                                         *child, {AttachmentPointType::Branch, AttachmentPointType::Blob}))
                            continue;
                        engine::Transform& ct = *child->transform();
                        const Vector3 by = nonUniform ? glm::inverse(ct.localRotation()) * v : v;
                        ct.SetLocalScale(ct.localScale() * by);
                        ct.SetPosition(ct.position() + d);
                    }
                }

                // A jiggle bone springs about the joint's new axes.
                if (auto bone = T.gameObject()->GetComponent<JiggleBone>()) {
                    // The axes are read after the new rotation is set and stored in the parent's
                    // space, or in world space for a joint without a parent.
                    const engine::Transform* parent = T.parentPtr();
                    const Vector3 forward = T.forward(), up = T.up();
                    bone->boneAxis = parent ? parent->InverseTransformDirection(forward) : forward;
                    bone->boneUpAxis = parent ? parent->InverseTransformDirection(up) : up;
                    bone->boneFixRotation = Vector3(0.0f);
                }
            }
        }
    }
}

// One limiter, made before any shaping, serves both passes, so their changes together are measured
// from the same original pose instead of each pass getting the full range. A later call starts
// from the joints as they then stand, with its limits measured from there.
void CrossBreedManager::SetupBreedJoints(const engine::Ref<CharacterPlant>& plant, int influenceMask) {
    if (!plant || !plant->saveData || !plant->blueprint) return;
    const PlantBlueprint& blueprint = *plant->blueprint;
    const BreedTransformRef root = plant->transform();
    const JointBreedLimiter limiter(root, &blueprint);
    // The blueprint's own modifications run with every bit of the mask set; influenceMask narrows
    // only the shared ones.
    SetupBreedJoints(root, *plant->saveData, blueprint.breedConstraints.attributeModificables, &limiter, 0, 1.0f, -1);
    if (blueprint.sharedBreedConstraints)
        SetupBreedJoints(root, *plant->saveData,
                         blueprint.sharedBreedConstraints->breedConstraints.attributeModificables, &limiter, 0, 1.0f,
                         influenceMask);
    // Joints were limited one at a time, and a height partner or a parent may have moved since, so
    // all limits are applied once more at the end.
    limiter.ApplyLimits();
}

// [SECTION] The plant's changes ------------------------------------------------------------------------

void CrossBreedManager::LoadBreedData(const engine::Ref<CharacterPlant>& plant) {
    // Each step checks for what it needs and returns alone, so a plant without a curve combiner
    // still gets its speed and voice.
    SetupBreedJoints(plant, -1);
    SetupBreedCurves(plant);
    SetupBehaviourChange(plant);
    SetupVoiceChange(plant);
}

void CrossBreedManager::LoadBreedJoints(const engine::Ref<CharacterPlant>& plant, int influenceMask) {
    SetupBreedJoints(plant, influenceMask);
}

void CrossBreedManager::SetupBreedCurves(const engine::Ref<CharacterPlant>& plant) {
    if (!plant || !plant->animationCurveCombiner) return;
    PlantTypeID source = PlantTypeID::None;
    float blend = 0.0f;
    if (plant->parentPlant && plant->parentPlant->saveData) {
        // A seedling walks like its parent's curve source (or its parent), unblended.
        source = plant->parentPlant->saveData->crossBreedData.breedAttributes.plantIdCurves;
        if (source == PlantTypeID::None && plant->parentPlant->blueprint) source = plant->parentPlant->blueprint->type;
    } else if (plant->saveData) {
        // A plant without such a parent uses its own record. If that names no curve source, the
        // check below returns and the combiner stays as it was.
        source = plant->saveData->crossBreedData.breedAttributes.plantIdCurves;
        blend = plant->saveData->crossBreedData.breedAttributes.curveCombineValue;
    }
    // The number comes from a saved record, so a value outside the enumeration is turned away
    // before it reaches the plant manager.
    if (source == PlantTypeID::None || !IsPlantTypeID(static_cast<std::int64_t>(source))) return;
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager) return;
    auto& combiner = *plant->animationCurveCombiner;
    combiner.SetOverrideCurves(manager->plantManager->GetPlantAnimationCurves(source));
    combiner.value = blend;
    combiner.combineMode = CharacterCurveCombiner::CombineModeEnum::Blend;
}

void CrossBreedManager::SetupBehaviourChange(const engine::Ref<CharacterPlant>& plant) {
    if (!plant || !plant->saveData) return;
    const auto& a = plant->saveData->crossBreedData.breedAttributes;
    // Maps a walking speed of -1, 0 and 1 to a boost of 0.5, 1 and 1.5; values beyond are held at
    // the ends.
    plant->speedBoostModifier = std::clamp(a.walkingSpeed * 0.5f + 0.5f, 0.0f, 1.0f) + 0.5f;
    // Only positive values speed the animation up, by a fifth at most: 0.5 gives 1.1, while 0 and
    // below give 1.
    if (plant->characterAnimator)
        plant->characterAnimator->animationSpeedBoost = 1.0f + 0.2f * std::clamp(a.animationSpeed, 0.0f, 1.0f);
}

void CrossBreedManager::SetupVoiceChange(const engine::Ref<CharacterPlant>& plant) {
    if (!plant || !plant->saveData) return;
    const auto& a = plant->saveData->crossBreedData.breedAttributes;
    if (a.plantIdVoiceHub == PlantTypeID::None || !IsPlantTypeID(static_cast<std::int64_t>(a.plantIdVoiceHub))) return;
    auto manager = GameManager::Instance();
    auto source = manager && manager->plantManager ? manager->plantManager->GetBlueprintFromPlantType(a.plantIdVoiceHub)
                                                   : nullptr;
    // Nothing is written until the source blueprint is found, so hub, call and pitch change
    // together or not at all.
    if (!source) return;
    plant->voiceHolder.voiceHub = CharacterAudioHub::ForPlant(source->type);
    plant->voiceHolder.uniqueCall = source->UniqueCall();
    plant->voiceHolder.pitch = a.combinedPitchValue;
}

void CrossBreedManager::ApplyLimits(const engine::Ref<CharacterPlant>& plant) {
    if (!plant) return;
    // The limiter is made from the joints' present pose, so offsets and turns are measured from
    // where the joints are now. A height partner can still move a joint.
    JointBreedLimiter(plant->transform(), BreedBlueprintOf(*plant, plant->saveData.get())).ApplyLimits();
}

// [SECTION] Potted segments and sizes --------------------------------------------------------------------

float CrossBreedManager::GetSizeChangeBasedOnInfluenceType(const PlantSaveData& record, InfluenceType influence,
                                                           float min, float max) {
    // A negative bound asks for the class's default, which is how callers pass -1.
    if (min < 0.0f) min = _minBreedScaleSize;
    if (max < 0.0f) max = _maxBreedScaleSize;
    const float f = record.crossBreedData.breedAttributes.GetInfluenceFactor(influence);
    // Two straight lines meet at size 1 for an influence of 0. With bounds 0.8 and 1.5, an
    // influence of -0.5 gives 0.9 and one of 0.5 gives 1.25.
    if (f < 0.0f) return min + (1.0f - min) * std::clamp(f + 1.0f, 0.0f, 1.0f);
    return 1.0f + (max - 1.0f) * std::clamp(f, 0.0f, 1.0f);
}

void CrossBreedManager::LoadPottedPlantBreedData(const BreedTransformRef& segment, int segmentCount,
                                                 const PlantSaveData& record, const PlantBlueprint& blueprint,
                                                 const std::function<void(float)>& multiplyScale) {
    if (!segment || !record.isCrossBred) return;
    const JointBreedLimiter limiter(segment, &blueprint);
    // Only the shared modifications shape a segment. segmentCount goes into the random seed, so
    // segments of one plant differ from each other yet come out the same on every build.
    if (blueprint.sharedBreedConstraints)
        SetupBreedJoints(segment, record, blueprint.sharedBreedConstraints->breedConstraints.attributeModificables,
                         &limiter, segmentCount, 1.0f, -1);
    float size = GetSizeChangeBasedOnInfluenceType(record, InfluenceType::Size, -1.0f, -1.0f);
    auto renderer = segment->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    // The plain children of the segment's drawn part (the points that hang there) keep their size.
    auto scaleBackPlainChildren = [&](float by, bool keepEyes) {
        // The divisor may come out as zero, and dividing by it would spoil the children's scale.
        if (!renderer || by == 0.0f) return;
        const auto children = renderer->transform()->childObjects();
        for (const auto& child : children) {
            // Children that draw something themselves are passed over and keep scaling with the
            // segment.
            if (!child || child->GetComponent<engine::Renderer>()) continue;
            if (keepEyes && CarriesBreedAttachmentPoint(*child, {AttachmentPointType::Eye})) continue;
            child->transform()->SetLocalScale(child->transform()->localScale() / by);
        }
    };
    // The fern's segment 0 takes the head size into its own factor, and its plain children are
    // divided by the same amount: a head of 1.25 leaves them at 0.8 of their local scale, which
    // the larger segment brings back to 1.
    if (segmentCount == 0 && blueprint.group == PlantGroupID::Fern) {
        const float head = GetSizeChangeBasedOnInfluenceType(record, InfluenceType::HeadSize, -1.0f, -1.0f);
        size *= head;
        scaleBackPlainChildren(head, false);
    } else if (segmentCount == 1 && blueprint.group == PlantGroupID::Flower) {
        // For the flower's segment 1 the head and mouth sizes do not enter the segment's factor.
        // They only scale back the plain children, except those with an eye point.
        const float head = GetSizeChangeBasedOnInfluenceType(record, InfluenceType::HeadSize, 0.8f, 1.5f);
        const float mouth = GetSizeChangeBasedOnInfluenceType(record, InfluenceType::MouthSize, 0.5f, 1.5f);
        scaleBackPlainChildren(head * mouth, true);
    }
    // The clamp comes after the head size is multiplied in, so two large factors together still
    // stay within the class's bounds.
    const float factor = std::clamp(size, _minBreedScaleSize, _maxBreedScaleSize);
    // A caller that passes multiplyScale applies the factor itself; the segment's scale is then
    // not touched here, which avoids scaling it twice.
    if (multiplyScale) multiplyScale(factor);
    else segment->SetLocalScale(segment->localScale() * factor);
    // The size steps above write scales without asking the limiter, so the limits, still measured
    // from the pose before shaping, are applied last.
    limiter.ApplyLimits();
}

} // namespace Gruvio
