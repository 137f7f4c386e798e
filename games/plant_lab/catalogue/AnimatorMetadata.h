// AnimatorMetadata: authored facts about an animator's states (made from the animator at authoring
// time): for each state its group, the hash of its name and whether it leaves by itself or may be
// interrupted. The plant's animator asks it by state.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace Gruvio {

struct AnimatorStateMetadata {
    int animGroupID = 0;
    // The animator's hash of the state's name.
    int nameHash = 0;
    bool hasAutoTransition = false;
    bool hasInterruptTransition = false;
};

class GAMES_PLANT_LAB_API AnimatorMetadata : public engine::ScriptableObject {
public:
    std::string animatorName;
    std::vector<AnimatorStateMetadata> stateMetadata;

    // The first state of that hash, or null.
    const AnimatorStateMetadata* GetAnimatorStateMetadata(int nameHash) const;
    // The same by the state's name.
    const AnimatorStateMetadata* GetAnimatorStateMetadata(const std::string& name) const;

    // { "animatorName": "...", "stateMetadata": [ { "animGroupID": 1, "name": "Idle" (or "nameHash"),
    //   "hasAutoTransition": true, "hasInterruptTransition": false } ] }
    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
