/*
 * Turns JSON configuration assets into lists of playable mesh animations in two steps: Deserialize
 * copies the names out of the JSON, and Resolve then fetches the animations for them. Until
 * Resolve has run, the asset pointers and lists do not reflect the names. GhostAnimations::Load
 * does both the loading and the resolving; the other two types leave the call to Resolve to their
 * user. LoadScopedObject finds an asset's reference by its scoped path and loads it by GUID.
 */
#include "games/ghost_house/kit/AnimationConfigs.h"

#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Type.h"

#include <nlohmann/json.hpp>

namespace Wispen {

namespace {

// Accepts a single string as well as an array: "a" gives one name, and ["a", 3, "b"] gives "a" and
// "b". A missing field or another type gives an empty list, not an error.
std::vector<std::string> Names(const nlohmann::json& j, const char* field) {
    std::vector<std::string> out;
    if (auto it = j.find(field); it != j.end()) {
        if (it->is_string()) out.push_back(it->get<std::string>());
        else if (it->is_array())
            for (const auto& v : *it)
                if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

} // namespace

// Writes into the existing shared list instead of replacing the pointer, so a holder of the same
// AnimListPtr sees the loaded animations too.
void AnimationNames::Resolve() { *assets = MeshAssetLoader::LoadAll(names); }

// The keys must equal the JSON field names. Deserialize and Resolve both walk this map, so a list
// left out here is neither read nor loaded. The values point into this object and must not outlive
// it.
std::map<std::string, AnimationNames*> GhostAnimations::Lists() {
    return {{"idleAnimations", &idleAnimations},
            {"giggleAnimations", &giggleAnimations},
            {"booSmallAnimations", &booSmallAnimations},
            {"booMediumAnimations", &booMediumAnimations},
            {"booBigAnimations", &booBigAnimations},
            {"spottedAnimations", &spottedAnimations},
            {"successAnimations", &successAnimations},
            {"openMouthAnimationsStart", &openMouthAnimationsStart},
            {"openMouthAnimationsLoop", &openMouthAnimationsLoop},
            {"afterMediumBooAnimations", &afterMediumBooAnimations},
            {"afterBigBooAnimations", &afterBigBooAnimations},
            {"eatPlumAnimations", &eatPlumAnimations},
            {"eatChiliAnimations", &eatChiliAnimations},
            {"eatSodaAnimations", &eatSodaAnimations},
            {"plumBooAnimations", &plumBooAnimations},
            {"chiliBooAnimations", &chiliBooAnimations},
            {"soapBooAnimations", &soapBooAnimations},
            {"listenAnimations", &listenAnimations},
            {"listenEndAnimations", &listenEndAnimations}};
}

void GhostAnimations::Deserialize(const nlohmann::json& j) {
    auto one = [&](const char* f) {
        auto n = Names(j, f);
        return n.empty() ? std::string() : n.front();
    };
    flyRightName = one("flyRight");
    flyLeftName = one("flyLeft");
    // The map is a temporary, but its values point at the members, so the names land in this
    // object. A field missing from the JSON empties its list.
    for (auto& [field, list] : Lists()) list->names = Names(j, field.c_str());
    booBigAnimStrings = Names(j, "booBigAnimStrings");
    successAnimStrings = Names(j, "successAnimStrings");
}

void GhostAnimations::Resolve() {
    flyRight = flyRightName.empty() ? nullptr : MeshAssetLoader::LoadAnimationAsset(flyRightName);
    flyLeft = flyLeftName.empty() ? nullptr : MeshAssetLoader::LoadAnimationAsset(flyLeftName);
    for (auto& [field, list] : Lists()) list->Resolve();
}

// A missing low-memory asset gives null; there is no fallback to the full one.
engine::Ref<GhostAnimations> GhostAnimations::Load(bool lowMemory) {
    auto a = LoadScopedObject(lowMemory ? "GhostAnimations_LowMem.asset" : "GhostAnimations.asset",
                              engine::Type::Of<GhostAnimations>())
                 .As<GhostAnimations>();
    if (a) a->Resolve();
    return a;
}

void AnimationListObject::Deserialize(const nlohmann::json& j) {
    animationList.names = Names(j, "animationList");
    animationList0.names = Names(j, "animationList0");
    animationList1.names = Names(j, "animationList1");
    animationList2.names = Names(j, "animationList2");
    animationList3.names = Names(j, "animationList3");
    animationList4.names = Names(j, "animationList4");
}

void AnimationListObject::Resolve() {
    for (AnimationNames* l :
         {&animationList, &animationList0, &animationList1, &animationList2, &animationList3, &animationList4})
        l->Resolve();
}

void AnimationReferenceObject::Deserialize(const nlohmann::json& j) {
    auto n = Names(j, "animToLoad");
    animToLoadName = n.empty() ? std::string() : n.front();
}

void AnimationReferenceObject::Resolve() {
    animToLoad = animToLoadName.empty() ? nullptr : MeshAssetLoader::LoadAnimationAsset(animToLoadName);
}

engine::Ref<engine::Object> LoadScopedObject(const std::string& scopedPath, const engine::Type& type) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath);
    // An unknown path returns null silently, while a known one that fails to load also logs an
    // error.
    if (!reference) return nullptr;
    std::string error;
    auto object = VumoCore::Resources::LoadLinkedAsset(reference->Guid(), type, error);
    if (!object) engine::Debug::LogError("Could not load " + scopedPath + (error.empty() ? "" : ": " + error));
    return object;
}

} // namespace Wispen
