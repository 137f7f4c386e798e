// PlantBlueprint: the authored description of one plant type: family, personality, colour set,
// seedling and seed, weight, accessories, likes, voice and call, evolutions, breed attributes, the
// joint changes and limits of breed shaping and, for a special cross-breed, its own cross-breed
// record. Read from the plant hub's file (PlantHub.h gives the form); fields left out keep the
// values a new blueprint starts with. The shared joint changes and the limiter are assets of their
// own, named by their scoped path ("Data/Breed/Flowers_shared.asset") or written in place as an
// object; a path that does not load is logged and left empty.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"
#include "games/plant_lab/base/BlueprintHub.h"
#include "games/plant_lab/catalogue/BreedAttributesContainer.h"
#include "games/plant_lab/catalogue/BreedConstraints.h"
#include "games/plant_lab/catalogue/BreedConstraintsLimiterBlueprint.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/catalogue/CrossBreedData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GamesKit::Zuduze {
class SAEffect;
}

namespace Gruvio {

// An evolution a nurture effect starts: the plant becomes evolvesTo, carried by a seed.
struct EvolutionInfo {
    NurtureEffectType trigger = NurtureEffectType::None;
    PlantTypeID evolvesTo = PlantTypeID::None;
    SeedType seed = SeedType::A;
    bool operator==(const EvolutionInfo&) const = default;
};

class GAMES_PLANT_LAB_API PlantBlueprint : public Blueprint, public IAutomaticBlueprint {
public:
    std::string plantName;
    PlantGroupID group = PlantGroupID::None;
    PlantTypeID type = PlantTypeID::None;
    PersonalityType personalityType = PersonalityType::Neutral;
    std::int32_t colorSetIndex = 0;
    PlantTypeID seedlingType = PlantTypeID::None;
    bool isSeedling = false;
    SeedType seedType = SeedType::A;
    std::int32_t weight = 0;
    float density = 1.0f;
    AccessoryID blobAccessory = AccessoryID::None;
    AccessoryID branchAccessory = AccessoryID::None;
    AccessoryID eyeAccessory = AccessoryID::Eye01;
    AccessoryID mouthAccessory = AccessoryID::Mouth01;
    EyePlaybacksMode eyePlayback = EyePlaybacksMode::Synced;
    bool likesLight = false;
    std::vector<NutrientType> likedNutrients;
    std::vector<NutrientType> dislikedNutriens;
    bool likesWater = false;
    // The name of the plant kind's voice hub: its 17 voice sound sets are "<audioHub>_<voice>" in the
    // game's sound sets ("FlowerLily_surprisedHappy"); empty: no voice of its own.
    std::string audioHub;
    // The plant's own call as authored (a sound set, games/kit/sound/SABase.h); UniqueCall() reads it.
    nlohmann::json uniqueCall;
    float voicePitch = 1.0f;
    std::vector<EvolutionInfo> evolutions;
    // The joint changes of this plant's breed shaping.
    BreedConstraintsContainer breedConstraints;
    BreedAttributesContainer breedAttributes;
    // Joint changes shared with other plants (null: none).
    engine::Ref<BreedConstraintsBlueprint> sharedBreedConstraints;
    // Joint limits and the eyes and mouths the plant may not wear (null: no limits).
    engine::Ref<BreedConstraintsLimiterBlueprint> breedConstraintLimiter;
    std::string originalBlueprint;
    bool isSpecialCrossBreed = false;
    PlantTypeID crossBreedA = PlantTypeID::None;
    PlantTypeID crossBreedB = PlantTypeID::None;
    CrossBreedData crossBreedData;
    // The plant's overrides of the scene's default curve set (null: none).
    engine::Ref<CharacterAnimationCurvesBlueprint> animationCurveBlueprint;

    int GetID() const override { return static_cast<int>(type); }
    AccessoryID GetAccessoryOfType(AttachmentPointType type) const;
    // Blob, branch, eye, mouth.
    std::vector<AccessoryID> GetAllAccessories() const;
    // Only eyes and mouths are ever refused, by the limiter's excluded lists.
    bool CanUseAccessoryOfType(AccessoryID id, AttachmentPointType type) const;
    int NumberOfLikedNutrients() const { return static_cast<int>(likedNutrients.size()); }
    bool LikesNutrient(NutrientType nutrient) const;
    bool DislikesNutrient(NutrientType nutrient) const;
    bool WillEvolveFromEffectType(NurtureEffectType effect) const;
    // A special cross-breed's colour set is its record's.
    std::int32_t GetColorSetIndex() const;
    bool IsCrossBreedEvolution() const;
    // The first parent of a cross-breed evolution, else the plant's own type.
    PlantTypeID GetNonCrossBreedBasePlantType() const;

    // The call as a sound set, its clips found through `clips` (by default the game's scoped asset
    // maps); built on first use, null when none is authored or none of its clips loads.
    engine::Ref<GamesKit::Zuduze::SAEffect> UniqueCall() const;

    void Deserialize(const nlohmann::json& json) override;

private:
    mutable bool m_CallRead = false;
    mutable engine::Ref<GamesKit::Zuduze::SAEffect> m_Call;
};

} // namespace Gruvio
