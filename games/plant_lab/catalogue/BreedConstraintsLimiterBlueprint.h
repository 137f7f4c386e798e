// The limits of breed shaping: per joint (object names matched by a regular expression) how far
// it may move, turn and scale against the pose it had before shaping, and the joints it must stay
// above or below (height partners); and the eyes and mouths a plant may not wear. Authored as
//
//     { "$type": "Gruvio.BreedConstraintsLimiterBlueprint",
//       "jointLimiters": [ { "jointName": "^flower_jnt_anim$", "offsetLimits": [0.05, 0.1, 0.05],
//                            "rotationLimits": [15, 360, 15], "scaleLimits": [0.6, 1.6],
//                            "atLeastAsHighAsJointName": "^head_jnt_anim$",
//                            "atLeastAsLowAsJointName": "" } ],
//       "excludedEyes": ["Eye02"], "excludedMouths": ["Mouth03"], "excludedAccessories": [] }
//
// inline in a plant blueprint or as an asset of its own. Numbers are checked: offset limits in
// [0, 100], rotation limits in [0, 360], scale limits from 0.01 to 100 with the smaller first;
// anything else is refused (logged) and keeps its value.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API JointConstraintLimiter {
    std::string jointName;
    // The largest local position change per axis.
    engine::Vector3 offsetLimits{20.0f};
    // The largest change of each Euler angle, in degrees (360: any).
    engine::Vector3 rotationLimits{360.0f};
    // The smallest and largest scale factor against the initial scale.
    engine::Vector2 scaleLimits{0.2f, 2.0f};
    // Joints (first match under the plant) this one must stay above or below; empty: none.
    std::string atLeastAsHighAsJointName;
    std::string atLeastAsLowAsJointName;

    // Each limit becomes the tighter of the two, except the lower scale bound, which becomes the
    // lower (looser) one.
    void EncapsulateLimits(const JointConstraintLimiter& other);
    void ReadJson(const nlohmann::json& json);
};

class GAMES_PLANT_LAB_API BreedConstraintsLimiterBlueprint : public Blueprint {
public:
    std::vector<JointConstraintLimiter> jointLimiters;
    std::vector<AccessoryID> excludedEyes;
    std::vector<AccessoryID> excludedMouths;
    // Kept as authored; no rule reads it.
    std::vector<AccessoryID> excludedAccessories;

    // A limiter of no joints that only excludes eyes and mouths.
    static engine::Ref<BreedConstraintsLimiterBlueprint> Excluding(std::vector<AccessoryID> eyes,
                                                                   std::vector<AccessoryID> mouths) {
        auto limiter = engine::MakeRef<BreedConstraintsLimiterBlueprint>();
        limiter->excludedEyes = std::move(eyes);
        limiter->excludedMouths = std::move(mouths);
        return limiter;
    }

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
