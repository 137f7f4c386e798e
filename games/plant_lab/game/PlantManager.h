// PlantManager: makes the plant characters from plant ids and types, answers which plant types are
// implemented and unlocked, holds the plant colour sets and works out a cross-breed's colour set.
//
// A character is the template "Plants/<blueprint name without _blueprint>_prefab.prefab" of the
// game's scope, made under the current scene's root, on the "Plant" layer, and painted in its
// record's colour set ("_Color1".."_Color4"). The character on its root is the caller's type T (the
// character floor's CharacterPlant, which the templates carry; added when a template lacks it),
// given the plant's blueprint and live record: T has the fields `blueprint` and `saveData`. An id without a record and
// a type without a blueprint fall back to the first implemented plant type; a character made for a type without a
// blueprint is drawn in flat magenta so the fault shows. Nothing here ever resets the save.
//
// The colour sets come from "ColorSwap/texture.png": a texture of height h holds 3 × h sets of four
// pixels, three columns of sets side by side, set k at x = 4 × (k div h) + i (i = 0..3) and
// y = k mod h, rows counted from the bottom.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
class Transform;
} // namespace engine

namespace Gruvio {

using ColorSet = std::array<engine::Color32, 4>;

class GAMES_PLANT_LAB_API PlantManager {
public:
    static constexpr const char* COLOR_SWAP_TEXTURE_RESOURCE_PATH = "ColorSwap/texture";
    static constexpr const char* kColorOnlyShader = "Pipkin/Content/Gruvio/Custom/Std/ColorOnly";

    // The game manager's data manager and plant hub.
    PlantManager();
    PlantManager(std::shared_ptr<ApplicationDataManager> dataManager, engine::Ref<PlantHub> plantHub);

    // The "Plant" layer of the game's layer map.
    static int PLANT_LAYER();
    static PlantTypeID DEFAULT_PLANT_TYPE();
    static const std::vector<PlantTypeID>& STARTING_PLANTS();
    static bool IsHalloweenEdition();

    int GetPlantIdForType(PlantTypeID type);
    bool IsPlantTypeImplemented(PlantTypeID type) const;
    // From typeID upward, wrapping from the last type to None, each type once: the first that is
    // implemented (and differs from typeID unless ignoreTypeID); typeID when none is.
    PlantTypeID FindValidPlantTypeIDDifferentThan(PlantTypeID typeID, bool ignoreTypeID) const;
    PlantTypeID FindImplementedPlantTypeID() const;
    bool IsPlantTypeUnlocked(PlantTypeID type);
    // In hub order: implemented, not seedlings, unlocked (a record is made for each one asked).
    std::vector<engine::Ref<PlantBlueprint>> GetBlueprintsOfUnlockedPlants();
    engine::Ref<PlantBlueprint> GetBlueprintFromID(int plantId);
    engine::Ref<PlantBlueprint> GetBlueprintFromPlantType(PlantTypeID type) const;
    // The scene's default curve set with the type's overrides merged in, durations cached.
    engine::Ref<CharacterAnimationCurvesBlueprint> GetPlantAnimationCurves(PlantTypeID type) const;

    // A made plant: its root, blueprint and live record (all null when none could be made).
    struct MadePlant {
        engine::Ref<engine::GameObject> root;
        engine::Ref<PlantBlueprint> blueprint;
        PlantRecord record;
    };

    template <class T>
    engine::Ref<T> InstantiatePlant(PlantTypeID type) {
        return Bind<T>(MakePlant(GetPlantIdForType(type)));
    }
    template <class T>
    engine::Ref<T> InstantiatePlant(int plantId) {
        return Bind<T>(MakePlant(plantId));
    }
    // Under attachPoint (the scene's root when null), at its origin, unrotated and unscaled.
    template <class T>
    engine::Ref<T> InstantiatePlant(int plantId, const engine::Ref<engine::Transform>& attachPoint) {
        auto made = MakePlant(plantId);
        PlaceUnder(made, attachPoint);
        return Bind<T>(std::move(made));
    }
    template <class T>
    engine::Ref<T> InstantiatePlant(int plantId, const engine::Vector3& position) {
        auto made = MakePlant(plantId);
        PlaceAt(made, position);
        return Bind<T>(std::move(made));
    }
    // The plant's object, blueprint and record, without a character bound.
    MadePlant MakePlant(int plantId);

    // The colour sets, read from the game's texture on first use; empty (logged) without it.
    static const std::vector<ColorSet>& GetColorSets();
    static std::vector<ColorSet> ColorSetsFromTexture(const engine::Texture2D& texture);
    // The set of that index, or null (logged) for an index outside the sets.
    static const ColorSet* ColorSetAt(int index);
    // Paints every renderer under root with the set of that index; an index outside the sets
    // leaves the plant uncoloured (logged). True when painted.
    static bool ApplyColorSet(engine::GameObject& root, int index);
    // The midpoint of two colour sets on the ring of n sets, the shorter way round.
    static int MidpointColorSetIndex(int baseIndex, int crossBreedIndex, int setCount);
    int NewColorSetIndex(int baseIndex, int crossBreedIndex) const;

    void HalloweenStartCheck();

    // [Cross-breeding] A parent of a cross-breed: its live record, its blueprint (looked up by the
    // record's base type when null) and its voice pitch now.
    struct CrossBreedParent {
        PlantRecord record;
        engine::Ref<PlantBlueprint> blueprint;
        float voicePitch = 1.0f;
    };
    // Uniform numbers in [0, 1) for the attributes' three draws.
    using UniformSource = std::function<float()>;
    // Makes and stores the record of a new cross-breed of base with partner (by the cross-breeding
    // steps) and returns its id; -1 (logged) when a parent has no record or no blueprint.
    int CreateNewCrossBreedFromData(const CrossBreedParent& base, const CrossBreedParent& partner);
    // The attributes of the child: the partner's scaled by 0.5 + 1.5 × the first draw (the base's
    // own added for a cross-bred base), each cut to [-1, 1], with its curve, blend and voice sources.
    // A partner source id above 666 becomes the partner's type, written into the partner's container
    // (its record's when cross-bred, else its blueprint's).
    static BreedAttributesContainer CombineBreedAttributes(const CrossBreedParent& base,
                                                           const CrossBreedParent& partner,
                                                           const UniformSource& uniform);
    // The child's accessories of one attachment type: the base record's, the partner blueprint's
    // usable one three times, the partner record's twice, those the base cannot use dropped (last
    // first), then random ones dropped until at most kMaxCrossBreedAccessories remain.
    static constexpr std::size_t kMaxCrossBreedAccessories = 5;
    std::vector<AccessoryID> CrossBreedAccessoriesOfType(const PlantSaveData& baseData,
                                                         const PlantSaveData& crossBreedData,
                                                         AttachmentPointType type) const;
    // The same with the blueprints given and the removal's index source (count in, index out).
    static std::vector<AccessoryID> CrossBreedAccessoriesOfType(
        const PlantSaveData& baseData, const PlantSaveData& crossBreedData, const PlantBlueprint* baseBlueprint,
        const PlantBlueprint* partnerBlueprint, AttachmentPointType type, const std::function<int(int)>& pickIndex);

    // Where plant templates come from by their scoped path (the game's scoped assets unless set).
    using TemplateSource = std::function<engine::Ref<engine::GameObject>(const std::string& scopedPath)>;
    void SetTemplateSource(TemplateSource source) { _templateSource = std::move(source); }

private:
    template <class T>
    static engine::Ref<T> Bind(MadePlant made) {
        if (!made.root) return nullptr;
        auto character = made.root->template GetComponent<T>();
        if (!character) character = made.root->template AddComponent<T>();
        character->blueprint = made.blueprint;
        character->saveData = made.record;
        return character;
    }
    static void PlaceUnder(const MadePlant& made, const engine::Ref<engine::Transform>& attachPoint);
    static void PlaceAt(const MadePlant& made, const engine::Vector3& position);

    std::shared_ptr<ApplicationDataManager> _cachedApplicationDataManager;
    engine::Ref<PlantHub> _cachedPlantHub;
    TemplateSource _templateSource;
};

} // namespace Gruvio
