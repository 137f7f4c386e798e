// ChartPoseHub: the still poses the chart and the cross-breed station show plants in
// ("ChartPoseHub.asset" in the game's scope): per plant type a main pose clip of the whole plant,
// a mouth clip and eye clips (a clip whose name holds "_squint" is a squinting variant). Made
// cross-breeds borrow an eye pose and a mouth pose from whichever type has clips named after
// their eye or mouth and a word of their personality. Authored as
//
//     { "$type": "Gruvio.ChartPoseHub",
//       "_blueprints": [ { "name": "FlowerLily_pose", "plantType": "FlowerLily",
//                          "pose": { "mainPose": "Poses/FlowerLily_main.asset",
//                                    "mouthPose": "Poses/FlowerLily_mouth01_happy.asset",
//                                    "eyePoses": [ "Poses/FlowerLily_eye01_happy.asset", ... ],
//                                    "lookDir": [0, 0, 1] } } ] }
//
// where each clip is a scoped path of a clip asset, a clip written in place (an object as a clip
// file holds it), or a moment of a model's own clip held still:
// { "name": "FlowerLily_main", "fromModel": "Models/FlowerLily.mesh", "clip": "Hello", "time": 0.55 }
// (every curve of the clip kept at its value then), so a pose always fits its rig. A clip that does
// not load is logged and left empty (an empty eye clip counts as named ""); an entry that is not an
// object is an empty slot, which lookups skip.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/base/BlueprintHub.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API Pose {
    engine::Ref<engine::AnimationClip> mainPose;
    engine::Ref<engine::AnimationClip> mouthPose;
    std::vector<engine::Ref<engine::AnimationClip>> eyePoses;
    // Not read.
    engine::Vector3 lookDir{0.0f, 0.0f, 1.0f};

    // Whether the clip's name marks a squinting eye.
    static bool IsSquint(const engine::AnimationClip* clip);
};

class GAMES_PLANT_LAB_API PoseBlueprint : public Blueprint, public IAutomaticBlueprint {
public:
    PlantTypeID plantType = PlantTypeID::None;
    Pose pose;

    int GetID() const override { return static_cast<int>(plantType); }
    void Deserialize(const nlohmann::json& json) override;
};

class GAMES_PLANT_LAB_API ChartPoseHub : public BlueprintHub<PoseBlueprint> {
public:
    static constexpr const char* RESOURCE_PATH = "ChartPoseHub";

    // The word an eye pose's clip name holds for a personality: angry, happy, or sleepy for None.
    static const char* EyeWord(PersonalityType personality);
    // The mouth's word: angry, neutral (6 times in 10, else surprised), roar, happy, surprised for
    // None; draws from the engine's random numbers only for Neutral.
    static const char* MouthWord(PersonalityType personality);

    // The first listed pose of the type, or null.
    engine::Ref<PoseBlueprint> GetPoseFromPlantType(PlantTypeID type) const;
    // Visits the plant types from a random one round the enumeration: a pose whose eye clips all
    // name the eye (lower-case) and one of which also holds the personality's word is the answer at
    // once; one whose clips all name the eye is remembered; a pose is left at its first clip that
    // does not name the eye. The last remembered pose, or null. The last two arguments are not read.
    engine::Ref<PoseBlueprint> FindPoseForEyeID(AccessoryID eye, PersonalityType personality,
                                                PlantTypeID plantBaseType = PlantTypeID::None,
                                                PlantTypeID crossBreedType = PlantTypeID::None) const;
    // The same walk over the mouth clips: the mouth's name and the word at once, the name alone
    // remembered.
    engine::Ref<PoseBlueprint> FindPoseForMouthID(AccessoryID mouth, PersonalityType personality) const;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
