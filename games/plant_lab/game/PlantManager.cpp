// Making plant characters, the plant types' questions and the colour sets.
//
// [SECTION] Plant types
// [SECTION] Making plants
// [SECTION] Cross-breeding
// [SECTION] Colour sets
#include "games/plant_lab/game/PlantManager.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/savedata/DefaultPlants.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace Gruvio {

namespace {

// Turns a plant id into a scene object and two parent plants into the save record of a new
// cross-breed. Making a plant runs from save record to blueprint to template, then paints and
// layers the instance; placing it and binding a character come afterwards. Cross-breeding fills a
// fresh record from both parents and hands it to the data manager last. Both paths lean on the
// colour sets, which are read from one texture and shared by all managers until the Assets reset
// empties them. The save and the hub are held as shared references, and most questions check for
// their absence first.
const char* const kColorNames[4] = {"_Color1", "_Color2", "_Color3", "_Color4"};

// Apart from the sets, loaded records that the texture was read, so a texture that yields no sets
// is not read again at each question.
struct ColorSetCache {
    bool loaded = false;
    std::vector<ColorSet> sets;
};

// Built on first use and not destroyed, so it can be reached from static initialisers and clean-up
// code in whatever order they run.
ColorSetCache& ColorSets() {
    static auto* cache = new ColorSetCache();
    return *cache;
}

// Runs the registration when the library's statics are initialised. The reset frees the vector's
// elements, so a pointer obtained from ColorSetAt must not be kept across it.
const bool kColorSetsReset = engine::ProcessState::Register(engine::ProcessState::Stage::Assets,
                                                            "plant lab: the colour sets", [] { ColorSets() = {}; });

// Goes depth first through the children, since setting the layer on one object is not relied on to
// reach those below it. Null children are skipped.
void SetLayerOfTree(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (const auto& child : go.transform()->childObjects())
        if (child) SetLayerOfTree(*child, layer);
}

// "Plants/" + the name without "_blueprint" + "_prefab.prefab".
std::string TemplatePath(const PlantBlueprint& blueprint) {
    // A special cross-breed has no template name of its own: it borrows that of the blueprint
    // named in originalBlueprint. With the name "Rose_blueprint" the path becomes
    // "Plants/Rose_prefab.prefab".
    std::string name = blueprint.isSpecialCrossBreed ? blueprint.originalBlueprint : blueprint.name();
    static const std::string suffix = "_blueprint";
    // Each occurrence of the suffix is cut, wherever it stands in the name, and the search
    // restarts from the front after each cut.
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) name.erase(at, suffix.size());
    return "Plants/" + name + "_prefab.prefab";
}

// Marks a plant whose own type had no blueprint. The renderers get new materials instead of a
// changed colour on the old ones, so the materials shared with the template and other plants keep
// their look.
void DrawMagenta(engine::GameObject& root) {
    auto shader = engine::Shader::Find(PlantManager::kColorOnlyShader);
    for (const auto& renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        auto material = engine::MakeRef<engine::Material>(shader);
        material->SetColor("_Color", engine::Color(1, 0, 1, 1));
        renderer->SetSharedMaterials({material});
    }
}

} // namespace

// Takes the references as they are at construction. Without a live game manager both stay null,
// and a game manager that wakes later is not picked up by this object.
PlantManager::PlantManager() {
    if (auto manager = GameManager::Instance()) {
        _cachedApplicationDataManager = manager->applicationDataManager;
        _cachedPlantHub = manager->plantHub;
    }
}

// GameManager::Awake uses this form, since its plantManager is being built at that moment from the
// data manager and hub it has just made.
PlantManager::PlantManager(std::shared_ptr<ApplicationDataManager> dataManager, engine::Ref<PlantHub> plantHub)
    : _cachedApplicationDataManager(std::move(dataManager)), _cachedPlantHub(std::move(plantHub)) {}

// [SECTION] Plant types -----------------------------------------------------------------------------

int PlantManager::PLANT_LAYER() {
    // Only a found layer is remembered. While the lookup gives a negative number, the next call
    // asks the layer map again.
    static int layer = -1;
    if (layer < 0) layer = LayerMask::NameToLayer("Plant");
    return layer;
}

bool PlantManager::IsHalloweenEdition() { return DefaultPlants::DefaultPlantType() == PlantTypeID::FlowerPumpkin; }
PlantTypeID PlantManager::DEFAULT_PLANT_TYPE() { return DefaultPlants::DefaultPlantType(); }
const std::vector<PlantTypeID>& PlantManager::STARTING_PLANTS() { return DefaultPlants::StartingPlants(); }

// Returns -1 without save data. Asking can add a record for the type, so this is not a plain read;
// HalloweenStartCheck uses the data manager's GetPlantIdForType instead.
int PlantManager::GetPlantIdForType(PlantTypeID type) {
    return _cachedApplicationDataManager ? _cachedApplicationDataManager->GetOrCreatePlantIDForType(type) : -1;
}

bool PlantManager::IsPlantTypeImplemented(PlantTypeID type) const {
    return _cachedPlantHub && _cachedPlantHub->IDToBlueprint(type, false);
}

// Step 0 tests typeID itself, which is passed over unless ignoreTypeID is set. A result equal to
// typeID therefore does not prove that the type is implemented, as it is also the answer when the
// search finds nothing.
PlantTypeID PlantManager::FindValidPlantTypeIDDifferentThan(PlantTypeID typeID, bool ignoreTypeID) const {
    const int start = static_cast<int>(typeID);
    for (int step = 0; step < kPlantTypeIDCount; ++step) {
        // The second addition and remainder bring a negative start into range: with 10 types, -1
        // gives (-1 + 10) % 10 = 9, where a single % would leave -1.
        const int v = ((start + step) % kPlantTypeIDCount + kPlantTypeIDCount) % kPlantTypeIDCount;
        const auto candidate = static_cast<PlantTypeID>(v);
        if ((ignoreTypeID || candidate != typeID) && IsPlantTypeImplemented(candidate)) return candidate;
    }
    return typeID;
}

// FlowerSun wins whenever it has a blueprint, and the search moves upward from it otherwise. With
// an empty hub FlowerSun still comes back, so callers have to check the blueprint they get for it.
PlantTypeID PlantManager::FindImplementedPlantTypeID() const {
    return FindValidPlantTypeIDDifferentThan(PlantTypeID::FlowerSun, true);
}

// An absent data manager, an id of -1 and a missing record all count as locked.
bool PlantManager::IsPlantTypeUnlocked(PlantTypeID type) {
    if (!_cachedApplicationDataManager) return false;
    const int id = _cachedApplicationDataManager->GetOrCreatePlantIDForType(type);
    if (id == -1) return false;
    auto record = _cachedApplicationDataManager->GetDataForPlantId(id);
    return record && record->isUnlocked;
}

std::vector<engine::Ref<PlantBlueprint>> PlantManager::GetBlueprintsOfUnlockedPlants() {
    std::vector<engine::Ref<PlantBlueprint>> out;
    if (!_cachedPlantHub) return out;
    // The unlock question stands last in the condition because it can add a record to the save:
    // types without a blueprint and seedlings are turned away before it is asked.
    for (const auto& b : _cachedPlantHub->GetBlueprints())
        if (b && IsPlantTypeImplemented(b->type) && !b->isSeedling && IsPlantTypeUnlocked(b->type)) out.push_back(b);
    return out;
}

// An id without a record is answered with the blueprint of the fallback type, so a non-null result
// does not prove that the id exists. MakePlant falls back the same way.
engine::Ref<PlantBlueprint> PlantManager::GetBlueprintFromID(int plantId) {
    if (!_cachedApplicationDataManager || !_cachedPlantHub) return nullptr;
    auto record = _cachedApplicationDataManager->GetDataForPlantId(plantId);
    if (!record)
        record = _cachedApplicationDataManager->GetDataForPlantId(
            _cachedApplicationDataManager->GetOrCreatePlantIDForType(FindImplementedPlantTypeID()));
    return record ? _cachedPlantHub->IDToBlueprint(record->baseType, true) : nullptr;
}

engine::Ref<PlantBlueprint> PlantManager::GetBlueprintFromPlantType(PlantTypeID type) const {
    return _cachedPlantHub ? _cachedPlantHub->IDToBlueprint(type, false) : nullptr;
}

// Either source may be missing, in which case the merge is given null in its place. The raw
// pointers stay valid during the call because the local references hold their owners.
engine::Ref<CharacterAnimationCurvesBlueprint> PlantManager::GetPlantAnimationCurves(PlantTypeID type) const {
    auto curves = AnimationCurveManager::Instance();
    auto blueprint = _cachedPlantHub ? _cachedPlantHub->IDToBlueprint(type, true) : nullptr;
    auto merged = CharacterAnimationCurvesBlueprint::MergedBaseCharacterAnimationCurveBlueprint(
        curves ? curves->defaultCharacterAnimationBlueprint.get() : nullptr,
        blueprint ? blueprint->animationCurveBlueprint.get() : nullptr);
    // Lengths are taken after the merge, so they describe the curves the caller receives and not
    // the defaults that were overridden.
    merged->CacheCurveLengths();
    return merged;
}

// [SECTION] Making plants ---------------------------------------------------------------------------

PlantManager::MadePlant PlantManager::MakePlant(int plantId) {
    // Borrowed from the shared member, which keeps the data manager alive for the length of the
    // call.
    auto* data = _cachedApplicationDataManager.get();
    if (!data) {
        engine::Debug::LogError("[PlantManager] No save data: no plant can be made");
        return {};
    }
    // The record comes from the data manager itself and is handed on in the result, so the
    // character's saveData and the save share one object.
    auto recordOfType = [&](PlantTypeID type) {
        return data->GetDataForPlantId(data->GetOrCreatePlantIDForType(type));
    };
    // An unknown id falls back to a known plant; the save is left alone.
    auto record = data->GetDataForPlantId(plantId);
    if (!record) record = recordOfType(FindImplementedPlantTypeID());
    auto blueprint = _cachedPlantHub ? _cachedPlantHub->IDToBlueprint(record->baseType, true) : nullptr;
    bool substitute = false;
    if (!blueprint) {
        // The record is replaced along with the blueprint. The character then carries a matching
        // pair, and the record of the type without a blueprint is left as it was.
        substitute = true;
        record = recordOfType(FindImplementedPlantTypeID());
        blueprint = _cachedPlantHub ? _cachedPlantHub->IDToBlueprint(record->baseType, true) : nullptr;
    }
    if (!blueprint || !record) {
        engine::Debug::LogError("[PlantManager] No plant blueprint at all: no plant can be made");
        return {};
    }
    const std::string path = TemplatePath(*blueprint);
    // A source set through SetTemplateSource replaces the scoped assets entirely: when it returns
    // null, the scoped assets are not tried.
    auto plantTemplate = _templateSource ? _templateSource(path) : ScopedAssets::Load<engine::GameObject>(path);
    if (!plantTemplate) {
        engine::Debug::LogError("[PlantManager] Missing plant template " + path);
        return {};
    }
    auto root = VumoNavigation::SceneObjectUtil::Instantiate(plantTemplate);
    if (!root) return {};
    // A substitute is not painted in its colour set, as the magenta has to stay visible. For other
    // plants the result of ApplyColorSet is ignored on purpose of the flow: a bad index leaves an
    // uncoloured plant, not a failed one.
    if (substitute) DrawMagenta(*root);
    else ApplyColorSet(*root, record->crossBreedData.colorSetIndex);
    // Done on the finished instance so that the whole tree is covered. A missing layer is only
    // logged, and the plant keeps the layers of its template.
    if (PLANT_LAYER() >= 0) SetLayerOfTree(*root, PLANT_LAYER());
    else engine::Debug::LogWarning("[PlantManager] The game's layer map has no \"Plant\" layer");
    return {root, blueprint, record};
}

// Does nothing for a plant that could not be made, so InstantiatePlant can call it before checking
// the result.
void PlantManager::PlaceUnder(const MadePlant& made, const engine::Ref<engine::Transform>& attachPoint) {
    if (!made.root) return;
    auto parent = attachPoint ? attachPoint : VumoNavigation::SceneObjectUtil::RootTransform();
    auto t = made.root->transform();
    t->SetParent(parent, true);
    // These local values are written after the parent is set, so they count from the new parent:
    // the plant sits at its origin and takes on its rotation and scale.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quat::identity);
    t->SetLocalScale(engine::Vector3(1.0f));
}

void PlantManager::PlaceAt(const MadePlant& made, const engine::Vector3& position) {
    if (made.root) made.root->transform()->SetPosition(position);
}

// Runs from GameManager::Awake in the Halloween edition, after the erase request has been carried
// out. Once the pumpkin is unlocked, later starts return early, so the plant the player has chosen
// since then stays current.
void PlantManager::HalloweenStartCheck() {
    auto* data = _cachedApplicationDataManager.get();
    if (!data) return;
    // Only a pumpkin the save holds locked is unlocked and shown: a save without one is left alone.
    const int id = data->GetPlantIdForType(PlantTypeID::FlowerPumpkin);
    auto record = id != -1 ? data->GetDataForPlantId(id) : nullptr;
    if (!record || record->isUnlocked) return;
    // The unlock comes first because the id it returns is the one made current.
    data->SetCurrentPlantId(data->UnlockPlant(PlantTypeID::FlowerPumpkin, false));
}

// [SECTION] Cross-breeding --------------------------------------------------------------------------

namespace {

// Returns a copy, so the caller can add to and drop from it without touching the record. A type
// for which the record has no list gives an empty one.
std::vector<AccessoryID> PlantManagerAccessoriesOf(const PlantSaveData& record, AttachmentPointType type) {
    auto list = record.GetAccessoriesOfType(type);
    return list ? *list : std::vector<AccessoryID>{};
}

// Leans 80% towards the partner: base 1 and partner 2 give 1 + (2 - 1) * 0.8 = 1.8. Equal parents
// pass their value on unchanged.
float PlantManagerMix(float base, float partner) { return base + (partner - base) * 0.8f; }

} // namespace

// Both records must be non-null, while either blueprint may be null. The containers are passed by
// address, not copied, so what Combine writes lands in the parent's record or blueprint. The base
// side uses its record's container whether or not it is cross-bred.
BreedAttributesContainer PlantManager::CombineBreedAttributes(const CrossBreedParent& base,
                                                              const CrossBreedParent& partner,
                                                              const UniformSource& uniform) {
    auto parent = [](const CrossBreedParent& plant, BreedAttributesContainer& attributes) {
        BreedParent out;
        out.attributes = &attributes;
        out.isCrossBred = plant.record->isCrossBred;
        out.baseType = plant.record->baseType;
        // The two types can differ: baseType comes from the record, this one from the blueprint
        // actually supplied, with the record's type standing in when there is none.
        out.blueprintType = plant.blueprint ? plant.blueprint->type : plant.record->baseType;
        out.nonCrossBreedBaseType =
            plant.blueprint ? plant.blueprint->GetNonCrossBreedBasePlantType() : PlantTypeID::None;
        out.voicePitch = plant.voicePitch;
        return out;
    };
    // The partner's own container: its record's when cross-bred, else its blueprint's (shared by
    // every ordinary plant of its type).
    BreedAttributesContainer& partners = partner.record->isCrossBred || !partner.blueprint
                                             ? partner.record->crossBreedData.breedAttributes
                                             : partner.blueprint->breedAttributes;
    // Draws are cut to [0, 1] whatever the source returns, and a missing source gives 0 for each
    // draw.
    return BreedAttributesContainer::Combine(parent(base, base.record->crossBreedData.breedAttributes),
                                             parent(partner, partners),
                                             [&] { return uniform ? std::clamp(uniform(), 0.0f, 1.0f) : 0.0f; });
}

// Repeats act as weights in the random removal. Base [A, B], partner blueprint X and partner
// record [C] give [A, B, X, X, X, C, C]; seven entries exceed the limit of five, so two go.
// Repeats that survive stay in the result.
std::vector<AccessoryID> PlantManager::CrossBreedAccessoriesOfType(
    const PlantSaveData& baseData, const PlantSaveData& crossBreedData, const PlantBlueprint* baseBlueprint,
    const PlantBlueprint* partnerBlueprint, AttachmentPointType type, const std::function<int(int)>& pickIndex) {
    std::vector<AccessoryID> list = PlantManagerAccessoriesOf(baseData, type);
    // Without a base blueprint nothing is filtered out, and the base's own accessories are judged
    // by the same test as the partner's.
    auto usable = [&](AccessoryID id) { return !baseBlueprint || baseBlueprint->CanUseAccessoryOfType(id, type); };
    if (partnerBlueprint) {
        const AccessoryID x = partnerBlueprint->GetAccessoryOfType(type);
        if (x != AccessoryID::None && usable(x)) list.insert(list.end(), 3, x);
    }
    const auto partners = PlantManagerAccessoriesOf(crossBreedData, type);
    for (int twice = 0; twice < 2; ++twice) list.insert(list.end(), partners.begin(), partners.end());
    // Walking from the back keeps the indexes still to be visited valid after an erase. The
    // decrement inside the condition also ends the loop at 0 without the unsigned index wrapping,
    // and copes with an empty list.
    for (std::size_t i = list.size(); i-- > 0;)
        if (!usable(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    while (list.size() > kMaxCrossBreedAccessories) {
        const int count = static_cast<int>(list.size());
        // The clamp keeps a stray index from the source inside the list. Without a source the last
        // entry is dropped, which makes the result predictable.
        const int at = pickIndex ? std::clamp(pickIndex(count), 0, count - 1) : count - 1;
        list.erase(list.begin() + at);
    }
    return list;
}

// Finds both blueprints by the records' base types. One that is not found is passed as null: the
// partner's then adds no accessory, the base's then filters none.
std::vector<AccessoryID> PlantManager::CrossBreedAccessoriesOfType(const PlantSaveData& baseData,
                                                                   const PlantSaveData& crossBreedData,
                                                                   AttachmentPointType type) const {
    auto baseBlueprint = GetBlueprintFromPlantType(baseData.baseType);
    auto partnerBlueprint = GetBlueprintFromPlantType(crossBreedData.baseType);
    return CrossBreedAccessoriesOfType(baseData, crossBreedData, baseBlueprint.get(), partnerBlueprint.get(), type,
                                       [](int count) { return engine::Random::Range(0, count); });
}

// All checks come before PopNextPlantId, so a refused cross-breed uses up no id and stores
// nothing.
int PlantManager::CreateNewCrossBreedFromData(const CrossBreedParent& base, const CrossBreedParent& partner) {
    auto* data = _cachedApplicationDataManager.get();
    if (!data || !base.record || !partner.record) {
        engine::Debug::LogError("[PlantManager] A cross-breed needs the save and both parents' records");
        return -1;
    }
    // Copies, so that a looked-up blueprint can be filled in without changing the caller's
    // parents. The records inside are still the shared, live ones.
    CrossBreedParent b = base, p = partner;
    if (!b.blueprint) b.blueprint = GetBlueprintFromPlantType(b.record->baseType);
    if (!p.blueprint) p.blueprint = GetBlueprintFromPlantType(p.record->baseType);
    if (!b.blueprint || !p.blueprint) {
        engine::Debug::LogError("[PlantManager] A cross-breed parent has no blueprint: no cross-breed made");
        return -1;
    }
    // Fields not assigned below, isUnlocked among them, reach AddCrossBreedSaveData with the
    // values PlantSaveData starts with.
    auto record = std::make_shared<PlantSaveData>();
    record->id = data->PopNextPlantId();
    record->baseType = b.record->baseType;
    record->isCrossBred = true;
    // The attributes' own generator, seeded from the engine's.
    std::mt19937 generator(static_cast<std::uint32_t>(
        engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto& child = record->crossBreedData;
    // Has to use b and p, whose blueprints are filled in by now: without one, an ordinary
    // partner's attributes would be taken from its record instead of its blueprint.
    child.breedAttributes = CombineBreedAttributes(b, p, [&] { return unit(generator); });
    const auto& bd = b.record->crossBreedData;
    const auto& pd = p.record->crossBreedData;
    child.colorSetIndex = NewColorSetIndex(bd.colorSetIndex, pd.colorSetIndex);
    child.acceleration = PlantManagerMix(bd.acceleration, pd.acceleration);
    for (int i = 0; i < 3; ++i) child.maxVelocity[i] = PlantManagerMix(bd.maxVelocity[i], pd.maxVelocity[i]);
    child.stiffness = PlantManagerMix(bd.stiffness, pd.stiffness);
    child.weight = PlantManagerMix(bd.weight, pd.weight);
    // Tries the partner's recorded accessory, then its blueprint's, each only if the base's
    // blueprint can wear it. The fallback is the base's recorded one, which is returned without a
    // test and may be None.
    auto choose = [&](AccessoryID recordId, AccessoryID blueprintId, AccessoryID fallback, AttachmentPointType type) {
        if (recordId != AccessoryID::None && b.blueprint->CanUseAccessoryOfType(recordId, type)) return recordId;
        if (blueprintId != AccessoryID::None && b.blueprint->CanUseAccessoryOfType(blueprintId, type))
            return blueprintId;
        return fallback;
    };
    child.eyeID = choose(pd.eyeID, p.blueprint->eyeAccessory, bd.eyeID, AttachmentPointType::Eye);
    child.mouthID = choose(pd.mouthID, p.blueprint->mouthAccessory, bd.mouthID, AttachmentPointType::Mouth);
    // Personality comes from the partner's side alone: its record's, or its blueprint's when the
    // record names None.
    child.personality = pd.personality != PersonalityType::None ? pd.personality : p.blueprint->personalityType;
    auto pick = [](int count) { return engine::Random::Range(0, count); };
    child.blobAccessories = CrossBreedAccessoriesOfType(*b.record, *p.record, b.blueprint.get(), p.blueprint.get(),
                                                        AttachmentPointType::Blob, pick);
    child.branchAccessories = CrossBreedAccessoriesOfType(*b.record, *p.record, b.blueprint.get(), p.blueprint.get(),
                                                          AttachmentPointType::Branch, pick);
    // Added only once it is filled, so the data manager does not receive a half-made cross-breed.
    data->AddCrossBreedSaveData(record);
    return record->id;
}

// [SECTION] Colour sets -----------------------------------------------------------------------------

std::vector<ColorSet> PlantManager::ColorSetsFromTexture(const engine::Texture2D& texture) {
    std::vector<ColorSet> sets;
    const int h = texture.height();
    // Three columns of four pixels need a width of 12; a wider texture is accepted and the rest
    // ignored. Pixels are asked for only after the readability check.
    if (h < 1 || texture.width() < 12 || !texture.isReadable()) return sets;
    const auto pixels = texture.GetPixels32();
    const int w = texture.width();
    for (int k = 0; k < 3 * h; ++k) {
        ColorSet set;
        for (int i = 0; i < 4; ++i) {
            // With h = 8 there are 24 sets, and set 10 lies in column 10 / 8 = 1 at row 10 % 8 =
            // 2, so its four pixels are x = 4 to 7 of that row.
            const int x = 4 * (k / h) + i, y = k % h;
            set[static_cast<std::size_t>(i)] = pixels[static_cast<std::size_t>(y) * w + x];
        }
        sets.push_back(set);
    }
    return sets;
}

const std::vector<ColorSet>& PlantManager::GetColorSets() {
    auto& cache = ColorSets();
    if (cache.loaded) return cache.sets;
    const std::string path = std::string(COLOR_SWAP_TEXTURE_RESOURCE_PATH) + ".png";
    auto texture = ScopedAssets::Load<engine::Texture2D>(path);
    // A missing texture is not remembered: each later call tries the load again and logs again,
    // and the sets appear once the texture can be loaded.
    if (!texture) {
        engine::Debug::LogError("[PlantManager] Missing colour texture " + path + ": plants stay uncoloured");
        return cache.sets;
    }
    cache.sets = ColorSetsFromTexture(*texture);
    if (cache.sets.empty())
        engine::Debug::LogError("[PlantManager] The colour texture " + path + " holds no colour sets");
    // Set even when the texture held no sets, so that error is logged once until the cache is
    // reset.
    cache.loaded = true;
    return cache.sets;
}

// The pointer leads into the shared cache; use it at once and do not store it. An empty cache
// makes every index fall outside.
const ColorSet* PlantManager::ColorSetAt(int index) {
    const auto& sets = GetColorSets();
    if (index < 0 || static_cast<std::size_t>(index) >= sets.size()) {
        engine::Debug::LogWarning("[PlantManager] No colour set " + std::to_string(index) + " of " +
                                  std::to_string(sets.size()) + ": the plant stays uncoloured");
        return nullptr;
    }
    return &sets[static_cast<std::size_t>(index)];
}

bool PlantManager::ApplyColorSet(engine::GameObject& root, int index) {
    const ColorSet* set = ColorSetAt(index);
    if (!set) return false;
    // The true argument matches the one in DrawMagenta, so painting and marking reach the same
    // renderers.
    for (const auto& renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        engine::MaterialPropertyBlock block;
        // The block is read before it is changed because setting it back replaces the renderer's
        // whole block; properties other than the four colours would be lost otherwise.
        renderer->GetPropertyBlock(block);
        for (int i = 0; i < 4; ++i) block.SetColor(kColorNames[i], engine::Color((*set)[static_cast<std::size_t>(i)]));
        renderer->SetPropertyBlock(block);
    }
    return true;
}

// With n = 12, sets 2 and 10 have the plain midpoint 6, but they lie 8 apart, more than 12 / 2, so
// the answer is (6 + 6) % 12 = 0, halfway across the wrap. Sets 2 and 6 lie 4 apart and give 4.
int PlantManager::MidpointColorSetIndex(int b, int p, int n) {
    const int m = (b + p) / 2;
    // The test for n comes first and also keeps the remainder below from dividing by zero when no
    // sets are loaded.
    if (n <= 0 || std::abs(b - p) <= n / 2) return m;
    return (m + n / 2) % n;
}

// Keeps the child from repeating the base's colours when the parents differ: base 4 and partner 5
// have the midpoint 9 / 2 = 4, which is the base's, so 5 is returned. Parents with the same set
// pass it on.
int PlantManager::NewColorSetIndex(int baseIndex, int crossBreedIndex) const {
    const int c = MidpointColorSetIndex(baseIndex, crossBreedIndex, static_cast<int>(GetColorSets().size()));
    return c == baseIndex ? crossBreedIndex : c;
}

} // namespace Gruvio
