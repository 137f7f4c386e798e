// A plant blueprint's questions and its authored form.
#include "games/plant_lab/catalogue/PlantBlueprint.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "games/kit/sound/SABase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace Gruvio {

namespace {

// Answers questions about one plant from its authored fields and fills those fields from JSON.
// Deserialize goes through the object key by key, so a key left out keeps its current value and a
// second read lies over the first. The queries work from the public fields on each call. The
// exception is the plant's call, which stays raw JSON until UniqueCall first builds a sound set
// and caches the result, null included; Deserialize drops that cache when it meets the key again.
template <class T>
bool BlueprintListHas(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A blueprint asset named by its scoped path, or written in place; null (logged) otherwise.
template <class T>
engine::Ref<T> ReadBlueprintAsset(const nlohmann::json& j, const char* key, const std::string& owner) {
    if (j.is_string()) {
        auto asset = ScopedAssets::Load<T>(j.get<std::string>());
        if (!asset)
            engine::Debug::LogWarning("[PlantBlueprint] " + owner + ": " + key + " \"" + j.get<std::string>() +
                                      "\" does not load; left empty");
        return asset;
    }
    if (j.is_object()) {
        // Starts from T's own defaults, so keys left out of an in-place object take nothing from
        // the asset it replaces.
        auto asset = engine::MakeRef<T>();
        asset->Deserialize(j);
        return asset;
    }
    // An authored null is a plain way to say "none" and passes without a warning.
    if (!j.is_null()) CatalogueJson::Refuse(key, "a scoped path or an object");
    return nullptr;
}

} // namespace

AccessoryID PlantBlueprint::GetAccessoryOfType(AttachmentPointType t) const {
    switch (t) {
    case AttachmentPointType::Branch: return branchAccessory;
    case AttachmentPointType::Blob: return blobAccessory;
    case AttachmentPointType::Eye: return eyeAccessory;
    case AttachmentPointType::Mouth: return mouthAccessory;
    case AttachmentPointType::None: break;
    }
    // Reached for None and for a value outside the enumeration, since the switch has no default.
    return AccessoryID::None;
}

std::vector<AccessoryID> PlantBlueprint::GetAllAccessories() const {
    return {blobAccessory, branchAccessory, eyeAccessory, mouthAccessory};
}

// Without a limiter nothing is refused. The id is looked up only in the list of the slot asked
// about, so an excluded mouth id is still accepted for a blob.
bool PlantBlueprint::CanUseAccessoryOfType(AccessoryID id, AttachmentPointType t) const {
    if (!breedConstraintLimiter) return true;
    if (t == AttachmentPointType::Mouth) return !BlueprintListHas(breedConstraintLimiter->excludedMouths, id);
    if (t == AttachmentPointType::Eye) return !BlueprintListHas(breedConstraintLimiter->excludedEyes, id);
    return true;
}

bool PlantBlueprint::LikesNutrient(NutrientType n) const { return BlueprintListHas(likedNutrients, n); }
bool PlantBlueprint::DislikesNutrient(NutrientType n) const { return BlueprintListHas(dislikedNutriens, n); }

// A default EvolutionInfo has the trigger None, so asking for None is true when the list holds
// such an entry.
bool PlantBlueprint::WillEvolveFromEffectType(NurtureEffectType effect) const {
    return std::any_of(evolutions.begin(), evolutions.end(),
                       [&](const EvolutionInfo& e) { return e.trigger == effect; });
}

// Depends on the isSpecialCrossBreed flag alone, not on whether the two parents are set.
std::int32_t PlantBlueprint::GetColorSetIndex() const {
    return isSpecialCrossBreed ? crossBreedData.colorSetIndex : colorSetIndex;
}

// Both parents must be named: with only crossBreedA set this is false, and
// GetNonCrossBreedBasePlantType gives the plant's own type.
bool PlantBlueprint::IsCrossBreedEvolution() const {
    return crossBreedA != PlantTypeID::None && crossBreedB != PlantTypeID::None;
}

PlantTypeID PlantBlueprint::GetNonCrossBreedBasePlantType() const {
    return IsCrossBreedEvolution() ? crossBreedA : type;
}

engine::Ref<GamesKit::Zuduze::SAEffect> PlantBlueprint::UniqueCall() const {
    if (m_CallRead) return m_Call;
    // Set before the work, so a call that is absent or yields nothing is tried once and not on
    // each use. Only Deserialize clears it: writing uniqueCall directly after the first use still
    // returns the earlier result.
    m_CallRead = true;
    if (uniqueCall.is_null()) return nullptr;
    auto clips = [](std::string_view path) { return ScopedAssets::Load<engine::AudioClip>(std::string(path)); };
    auto set = GamesKit::Zuduze::ReadSoundSet(uniqueCall, clips, name() + " call");
    m_Call = set.As<GamesKit::Zuduze::SAEffect>();
    return m_Call;
}

void PlantBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    // Seeded with the present name so that a missing key keeps it. The name is set before the
    // other fields because the asset warnings further down quote name().
    std::string assetName = name();
    Read(j, "name", assetName);
    SetName(assetName);
    Read(j, "plantName", plantName);
    Read(j, "group", group);
    Read(j, "type", type);
    Read(j, "personalityType", personalityType);
    Read(j, "colorSetIndex", colorSetIndex);
    Read(j, "seedlingType", seedlingType);
    Read(j, "isSeedling", isSeedling);
    Read(j, "seedType", seedType);
    Read(j, "weight", weight);
    Read(j, "density", density);
    Read(j, "blobAccessory", blobAccessory);
    Read(j, "branchAccessory", branchAccessory);
    Read(j, "eyeAccessory", eyeAccessory);
    Read(j, "mouthAccessory", mouthAccessory);
    Read(j, "eyePlayback", eyePlayback);
    Read(j, "likesLight", likesLight);
    Read(j, "likedNutrients", likedNutrients);
    Read(j, "dislikedNutriens", dislikedNutriens);
    Read(j, "likesWater", likesWater);
    Read(j, "audioHub", audioHub);
    if (auto it = j.find("uniqueCall"); it != j.end()) {
        // Kept as raw JSON; the flag and the cached set are reset together so the next UniqueCall
        // builds from the new value.
        uniqueCall = *it;
        m_CallRead = false;
        m_Call = nullptr;
    }
    Read(j, "voicePitch", voicePitch);
    if (auto it = j.find("evolutions"); it != j.end() && it->is_array()) {
        // The authored list replaces the old one rather than adding to it; a value that is not an
        // array leaves the old list alone.
        evolutions.clear();
        for (const auto& e : *it) {
            EvolutionInfo info;
            if (e.is_object()) {
                Read(e, "trigger", info.trigger);
                Read(e, "evolvesTo", info.evolvesTo);
                Read(e, "seed", info.seed);
            }
            // Runs for an entry that is not an object too, which adds a default evolution and
            // keeps positions equal to the authored ones.
            evolutions.push_back(info);
        }
    }
    if (auto it = j.find("breedConstraints"); it != j.end()) breedConstraints.ReadJson(*it);
    if (auto it = j.find("breedAttributes"); it != j.end()) breedAttributes.ReadJson(*it);
    // Here a present key assigns whatever the read returns, so an authored null takes the shared
    // changes away, while a missing key keeps them.
    if (auto it = j.find("sharedBreedConstraints"); it != j.end())
        sharedBreedConstraints = ReadBlueprintAsset<BreedConstraintsBlueprint>(*it, "sharedBreedConstraints", name());
    if (auto it = j.find("breedConstraintLimiter"); it != j.end())
        breedConstraintLimiter =
            ReadBlueprintAsset<BreedConstraintsLimiterBlueprint>(*it, "breedConstraintLimiter", name());
    Read(j, "originalBlueprint", originalBlueprint);
    Read(j, "isSpecialCrossBreed", isSpecialCrossBreed);
    Read(j, "crossBreedA", crossBreedA);
    Read(j, "crossBreedB", crossBreedB);
    if (auto it = j.find("crossBreedData"); it != j.end()) crossBreedData.ReadJson(*it);
    if (auto it = j.find("animationCurveBlueprint"); it != j.end() && it->is_object()) {
        // A new curve set is made for each read, so overrides from an earlier one do not linger in
        // it.
        animationCurveBlueprint = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
        animationCurveBlueprint->Deserialize(*it);
    }
}

} // namespace Gruvio
