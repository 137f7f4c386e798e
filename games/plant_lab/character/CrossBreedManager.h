// CrossBreedManager: a cross-bred plant shaped from its ten breed attributes (class-wide
// operations, run when the plant is set up): named joints moved, turned and scaled by the amounts
// the plant's authored joint changes give per attribute, within the limiter's limits and height
// partners; its curves blended with another plant's; its walking and animation sped up; its
// voice taken from another plant. Every random number comes from a generator seeded with the
// plant's id (plus an extra number), so a plant gets the same shape on every visit; each joint
// draws its seven numbers (offset x, y, z, turn x, y, z, scale) from a stream of its own seeded by
// the plant's generator, leaving the game's own random numbers alone.
//
// A joint pattern is a regular expression found anywhere in an object's name; one that does not
// compile is logged once and matches nothing (base/TransformExtensions.h).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/BreedConstraints.h"
#include "games/plant_lab/catalogue/BreedConstraintsLimiterBlueprint.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/savedata/PlantSaveData.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API CrossBreedManager {
public:
    // The smallest random share of a constraint.
    static constexpr float RANDOM_PADDING_START = 0.25f;
    // The default range of size changes, and the clamp of a potted segment's scale.
    static constexpr float _minBreedScaleSize = 0.8f;
    static constexpr float _maxBreedScaleSize = 1.5f;

    // One joint's limits against the pose it had when the info was made.
    struct GAMES_PLANT_LAB_API JointBreedLimitInfo {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Transform> asHighAsTransform;
        engine::Ref<engine::Transform> asLowAsTransform;
        JointConstraintLimiter limits;
        engine::Vector3 originalLocalPosition{0.0f};
        // Euler degrees.
        engine::Vector3 originalLocalRotation{0.0f};
        engine::Vector3 originalLocalScale{1.0f};

        JointBreedLimitInfo() = default;
        // Notes the joint's local pose (none without a joint).
        JointBreedLimitInfo(engine::Ref<engine::Transform> joint, engine::Ref<engine::Transform> high,
                            engine::Ref<engine::Transform> low);
        void EncapsulateLimits(const JointConstraintLimiter& other) { limits.EncapsulateLimits(other); }
        // Each axis within the offset limits of the noted position; then not below the high
        // partner's world height or, without one, not above the low partner's.
        engine::Vector3 LimitPosition(const engine::Vector3& position) const;
        // Each Euler angle at most its limit from the noted angle, on the side it was turned to.
        engine::Quaternion LimitRotation(const engine::Quaternion& rotation) const;
        // Each axis within the scale limits times the noted scale.
        engine::Vector3 LimitScale(const engine::Vector3& scale) const;
        // The joint's local scale, then rotation, then position set to their limited values.
        void ApplyLimit() const;
    };

    // The limits of every joint under a root that the blueprint's limiter names (the root itself
    // left out), each with the height partners of the entry that made it.
    class GAMES_PLANT_LAB_API JointBreedLimiter {
    public:
        JointBreedLimiter(const engine::Ref<engine::Transform>& root, const PlantBlueprint* blueprint);
        // The joint's info, or an empty one (which limits nothing) for a joint without limits.
        const JointBreedLimitInfo& GetTransformLimitInfo(const engine::Ref<engine::Transform>& joint) const;
        // Every info's ApplyLimit, in the order they were made.
        void ApplyLimits() const;
        const std::vector<JointBreedLimitInfo>& infos() const { return _infos; }

    private:
        std::vector<JointBreedLimitInfo> _infos;
        JointBreedLimitInfo _emptyBreedInfo;
    };

    // SetupBreedJoints(plant, -1), then the curves, the behaviour and the voice.
    static void LoadBreedData(const engine::Ref<CharacterPlant>& plant);
    static void LoadBreedJoints(const engine::Ref<CharacterPlant>& plant, int influenceMask);
    // The plant's own joint changes with every influence, then the shared ones with the mask,
    // then the limits.
    static void SetupBreedJoints(const engine::Ref<CharacterPlant>& plant, int influenceMask);
    // The shaping pass over a root (its own name tested first); limiter may be null.
    static void SetupBreedJoints(const engine::Ref<engine::Transform>& root, const PlantSaveData& record,
                                 const std::vector<AttributeModificationInfo>& modifications,
                                 const JointBreedLimiter* limiter, int extraRand, float sizeMultiplier,
                                 int influenceMask);
    // The curves of the plant's curve source (a seedling: its parent's, unblended) blended in.
    static void SetupBreedCurves(const engine::Ref<CharacterPlant>& plant);
    // Walking 0.5 to 1.5 times as fast, animations 1 to 1.2 times.
    static void SetupBehaviourChange(const engine::Ref<CharacterPlant>& plant);
    // The voice hub and call of the voice source's blueprint, at the cross's pitch.
    static void SetupVoiceChange(const engine::Ref<CharacterPlant>& plant);
    // The limits enforced on the plant as it stands (its pose now counts as the initial one).
    static void ApplyLimits(const engine::Ref<CharacterPlant>& plant);

    // A potted plant's segment shaped by the shared joint changes (extra seed: segmentCount) and
    // scaled by the size factor, cut to [0.8, 1.5]; a fern's first segment and a flower's second
    // also take the head (and mouth) factor, their plain children scaled back. Only for a
    // cross-bred record. multiplyScale scales the segment (its local, initial and target scales);
    // null scales its local scale alone.
    static void LoadPottedPlantBreedData(const engine::Ref<engine::Transform>& segment, int segmentCount,
                                         const PlantSaveData& record, const PlantBlueprint& blueprint,
                                         const std::function<void(float)>& multiplyScale = {});

    // The size factor of an attribute f: min at -1, 1 at 0, max at 1, straight between; a negative
    // min or max means the default (0.8, 1.5).
    static float GetSizeChangeBasedOnInfluenceType(const PlantSaveData& record, InfluenceType influence, float min,
                                                   float max);
    // v times three draws in [0.25, 1] (x, y, z), times clamp(i, 0, 1); signed: by the influence's
    // sign and size, so a negative influence moves the other way.
    static engine::Vector3 ComputeAffectance(const engine::Vector3& v, float influence, bool signBasedOnInfluence,
                                             engine::RandomStream& random);
};

} // namespace Gruvio
