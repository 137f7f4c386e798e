// The configuration assets that list the ghost's animations and its intro's, by animation name
// ("Ghost_Idle_1"); Resolve loads the named animations through the mesh asset loader, leaving out
// names that do not load.
//   GhostAnimations          "GhostAnimations.asset" / "GhostAnimations_LowMem.asset"
//   AnimationListObject      "GhostIntro.asset" / "GhostIntro_LowMem.asset": six lists
//   AnimationReferenceObject one animation, loaded by name + ".asset"
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/ScriptableObject.h"

#include <map>
#include <string>
#include <vector>

namespace Wispen {

// A named list of animations in a configuration asset.
struct AnimationNames {
    std::vector<std::string> names;
    AnimListPtr assets = std::make_shared<AnimList>();
    void Resolve();
};

class GAMES_GHOST_HOUSE_API GhostAnimations : public engine::ScriptableObject {
public:
    const MeshAnimationAsset* flyRight = nullptr;
    const MeshAnimationAsset* flyLeft = nullptr;
    std::string flyRightName, flyLeftName;
    AnimationNames idleAnimations, giggleAnimations, booSmallAnimations, booMediumAnimations, booBigAnimations,
        spottedAnimations, successAnimations, openMouthAnimationsStart, openMouthAnimationsLoop,
        afterMediumBooAnimations, afterBigBooAnimations, eatPlumAnimations, eatChiliAnimations, eatSodaAnimations,
        plumBooAnimations, chiliBooAnimations, soapBooAnimations, listenAnimations, listenEndAnimations;
    std::vector<std::string> booBigAnimStrings, successAnimStrings;

    void Deserialize(const nlohmann::json& json) override;
    void Resolve();
    // The lists by their field names (for checks and the developer tools).
    std::map<std::string, AnimationNames*> Lists();

    // Loads "GhostAnimations.asset" (or the low-memory variant) through the game's scope; null
    // when it is missing or unreadable.
    static engine::Ref<GhostAnimations> Load(bool lowMemory);
};

class AnimationListObject : public engine::ScriptableObject {
public:
    AnimationNames animationList, animationList0, animationList1, animationList2, animationList3, animationList4;
    void Deserialize(const nlohmann::json& json) override;
    void Resolve();
};

class AnimationReferenceObject : public engine::ScriptableObject {
public:
    std::string animToLoadName;
    const MeshAnimationAsset* animToLoad = nullptr;
    void Deserialize(const nlohmann::json& json) override;
    void Resolve();
};

// A configuration asset of the game's scope by its scoped path ("GhostAnimations.asset").
engine::Ref<engine::Object> LoadScopedObject(const std::string& scopedPath, const engine::Type& type);

} // namespace Wispen
