// The game manager and the plant manager on the game's real content (the built "gruvio" bundle
// through the game's scoped maps) and a real data folder: the first wake's hubs and save, a second
// game manager that goes without loading again, the erase request saved before it is cleared, the
// plant types' walk round the enumeration, the colour sets read back in their order, and plants
// made on the "Plant" layer, falling back (in magenta for a type without a blueprint) without ever
// resetting the save.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/game/GameManager.h"

#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/game/AccessoryIDUtil.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/PlantTemplate.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/savedata/FilePaths.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Gruvio {
namespace {

using engine::Ref;

// What the plant manager binds on a made plant's root: the floors above give their character type;
// this floor's tests give the least such a type holds.
class BoundPlant : public engine::Component {
public:
    Ref<PlantBlueprint> blueprint;
    PlantRecord saveData;
};

class PlantLabGame : public GameBundleFixture {
protected:
    static Ref<GameManager> Wake() {
        auto go = engine::GameObject::Create("GameManager");
        return go->AddComponent<GameManager>();
    }
};

TEST_F(PlantLabGame, TheFirstWakeLoadsTheHubsAndStartsTheLilyAndTheAlga) {
    auto manager = Wake();
    ASSERT_EQ(GameManager::Instance(), manager);
    ASSERT_TRUE(manager->plantHub);
    ASSERT_TRUE(manager->accessoryHub);
    ASSERT_TRUE(manager->voiceToMouthAnimationBlueprint);
    EXPECT_EQ(manager->voiceToMouthAnimationBlueprint->MouthAnimationForVoice("Nobody"), 0);
    for (auto type : {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow}) {
        auto blueprint = manager->plantHub->IDToBlueprint(type, true);
        ASSERT_TRUE(blueprint) << ToString(type);
        EXPECT_FALSE(blueprint->uniqueCall.is_null()) << ToString(type) << " has its call";
    }
    const auto& data = *manager->applicationDataManager;
    EXPECT_EQ(data.GetCurrentPlantId(), 1);
    EXPECT_EQ(data.GetDataForPlantId(1)->baseType, PlantTypeID::FlowerLily);
    EXPECT_EQ(data.GetDataForPlantId(2)->baseType, PlantTypeID::AlgaeWaterMelonSnow);
    EXPECT_EQ(data.sceneSaveData().nextId, 3);
    EXPECT_EQ(data.GetDataForPlantId(2)->crossBreedData.colorSetIndex,
              manager->plantHub->IDToBlueprint(PlantTypeID::AlgaeWaterMelonSnow, false)->colorSetIndex);
    EXPECT_FALSE(std::filesystem::exists(FilePaths::ApplicationSaveData())) << "waking writes nothing";
    EXPECT_TRUE(GameManager::IsMusicEnabled());

    // An accessory's attachment type comes from the live hub: the content's mouth is a mouth, an
    // id the hub does not list is none until it is listed.
    EXPECT_EQ(AccessoryIDUtil::AccessoryIDToAttachmentPointType(AccessoryID::Mouth01), AttachmentPointType::Mouth);
    EXPECT_EQ(AccessoryIDUtil::AccessoryIDToAttachmentPointType(AccessoryID::Eye02), AttachmentPointType::None);
    auto eye = engine::MakeRef<AccessoryBlueprint>();
    eye->id = AccessoryID::Eye02;
    eye->attachmentPointType = AttachmentPointType::Eye;
    manager->accessoryHub->GetBlueprints().push_back(eye);
    EXPECT_EQ(AccessoryIDUtil::AccessoryIDToAttachmentPointType(AccessoryID::Eye02), AttachmentPointType::Eye);
    EXPECT_EQ(AccessoryIDUtil::AccessoryIDToAttachmentPointType(AccessoryID::None), AttachmentPointType::None);
}

TEST_F(PlantLabGame, ASecondGameManagerGoesWithoutLoadingAgain) {
    auto first = Wake();
    first->applicationDataManager->SetCurrentPlantId(2);
    ASSERT_TRUE(first->applicationDataManager->SaveData());
    first->applicationDataManager->SetCurrentPlantId(1);
    auto second = Wake();
    EXPECT_FALSE(second->applicationDataManager) << "no second load";
    EXPECT_FALSE(second->plantHub);
    Frames(1);
    EXPECT_FALSE(second) << "its object is gone";
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->applicationDataManager->GetCurrentPlantId(), 1) << "the live data is untouched";

    // Leaving the game puts the statics back and lets the game manager go (through the hook the
    // front door installs; installed again here, since another case may have replaced it).
    RegisterGameManager();
    StaticObjectCleaner::Clean();
    EXPECT_FALSE(GameManager::Instance());
    Frames(1);
    auto next = Wake();
    EXPECT_EQ(next->applicationDataManager->GetCurrentPlantId(), 2) << "a new visit loads the save again";
}

TEST_F(PlantLabGame, TheEraseRequestIsSavedBeforeItIsCleared) {
    {
        ApplicationDataManager grown(nullptr);
        for (int i = 0; i < 5; ++i) grown.PopNextPlantId();
        grown.SetCurrentPlantId(2);
        ASSERT_TRUE(grown.SaveData());
    }
    engine::PlayerPrefs::SetInt(GameManager::kDeletePlantsProgressKey, 1);
    auto manager = Wake();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kDeletePlantsProgressKey, -1), 0);
    EXPECT_EQ(manager->applicationDataManager->GetCurrentPlantId(), 1);
    // What is on the disk once the request reads 0: the defaults.
    ApplicationDataManager onDisk(nullptr);
    EXPECT_EQ(onDisk.loadedFrom(), DataManager::LoadSource::File);
    EXPECT_EQ(onDisk.sceneSaveData().nextId, 3);
    EXPECT_EQ(onDisk.GetCurrentPlantId(), 1);
}

TEST_F(PlantLabGame, ThePlantTypesAreWalkedUpwardRoundTheEnumeration) {
    auto manager = Wake();
    const auto& plants = *manager->plantManager;
    const struct {
        PlantTypeID from;
        bool ignore;
        PlantTypeID found;
    } walks[] = {
        {PlantTypeID::FlowerVenusFlytrap, false, PlantTypeID::AlgaeWaterMelonSnow}, // 58 wraps to 0 and on
        {PlantTypeID::AlgaeWaterMelonSnow, false, PlantTypeID::MossHypnum},         // the moss (15) is next up
        {PlantTypeID::MossHypnum, false, PlantTypeID::FlowerLily},
        {PlantTypeID::FlowerLily, false, PlantTypeID::SpecialLilyRafflesia}, // the special plant (48) is next up
        {PlantTypeID::FlowerLily, true, PlantTypeID::FlowerLily},
        {PlantTypeID::SpecialLilyRafflesia, false, PlantTypeID::AlgaeWaterMelonSnow},
        {PlantTypeID::FlowerSun, true, PlantTypeID::SpecialLilyRafflesia},
    };
    for (const auto& w : walks)
        EXPECT_EQ(plants.FindValidPlantTypeIDDifferentThan(w.from, w.ignore), w.found)
            << ToString(w.from) << (w.ignore ? " itself allowed" : "");
    EXPECT_EQ(plants.FindImplementedPlantTypeID(), PlantTypeID::SpecialLilyRafflesia);

    auto lonely = engine::MakeRef<PlantHub>();
    lonely->GetBlueprints() = {manager->plantHub->IDToBlueprint(PlantTypeID::FlowerLily, false)};
    lonely->GetBlueprints()[0] = engine::MakeRef<PlantBlueprint>(*lonely->GetBlueprints()[0]);
    lonely->GetBlueprints()[0]->type = PlantTypeID::FlowerVenusFlytrap;
    PlantManager onlyOne(manager->applicationDataManager, lonely);
    EXPECT_EQ(onlyOne.FindValidPlantTypeIDDifferentThan(PlantTypeID::FlowerVenusFlytrap, false),
              PlantTypeID::FlowerVenusFlytrap)
        << "itself only when nothing else qualifies";
    EXPECT_EQ(manager->plantManager->GetBlueprintsOfUnlockedPlants().size(), 2u);
}

TEST_F(PlantLabGame, TheColourSetsReadBackInTheirOrderAndAnIndexPastThemPaintsNothing) {
    auto manifest = ScopedAssets::Load<engine::TextAsset>("Manifests/ColorSets.json");
    ASSERT_TRUE(manifest);
    const auto expected = nlohmann::json::parse(manifest->text())["sets"];
    const auto& sets = PlantManager::GetColorSets();
    ASSERT_EQ(sets.size(), 12u);
    ASSERT_EQ(expected.size(), 12u);
    for (std::size_t k = 0; k < sets.size(); ++k)
        for (std::size_t i = 0; i < 4; ++i) {
            engine::Color want;
            ASSERT_TRUE(engine::Color::TryParseHtml(expected[k][i].get<std::string>().c_str(), want));
            EXPECT_EQ(sets[k][i], engine::Color32(want)) << "set " << k << " colour " << i;
        }

    // The layout on a small texture: 2 rows, so 6 sets, numbered down each column from the bottom.
    engine::Texture2D texture(12, 2, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 12; ++x)
            texture.SetPixel(x, y, engine::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255));
    const auto small = PlantManager::ColorSetsFromTexture(texture);
    ASSERT_EQ(small.size(), 6u);
    const struct { int set, x0, y; } places[] = {{0, 0, 0}, {1, 0, 1}, {2, 4, 0}, {3, 4, 1}, {5, 8, 1}};
    for (const auto& p : places)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(small[static_cast<std::size_t>(p.set)][static_cast<std::size_t>(i)],
                      engine::Color32(static_cast<std::uint8_t>(p.x0 + i), static_cast<std::uint8_t>(p.y), 0, 255))
                << "set " << p.set;

    for (int index : {-1, 12, 1000}) {
        EXPECT_EQ(PlantManager::ColorSetAt(index), nullptr);
        auto go = engine::GameObject::Create("Plant");
        EXPECT_FALSE(PlantManager::ApplyColorSet(*go, index));
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "the plant stays uncoloured"), 6);
    EXPECT_EQ(PlantManager::MidpointColorSetIndex(3, 5, 12), 4);
    EXPECT_EQ(PlantManager::MidpointColorSetIndex(2, 10, 12), 0);
    EXPECT_EQ(Wake()->plantManager->NewColorSetIndex(4, 4), 4);
}

// A template dressed with the engine's sample rig, standing in for the plants' own models.
Ref<engine::GameObject> RigTemplate(const std::string& name) {
    engine::AssetImportContext context;
    context.loadDependency = [](std::string_view, const engine::Type&) -> Ref<engine::Object> {
        std::string error;
        return engine::SkinnedModel::Load(PIPKIN_ENGINE_ART_DIR "/sample_rig.mesh", error);
    };
    return BuildPlantTemplate(nlohmann::json{{"name", name}, {"model", "rig"}}, &context);
}

TEST_F(PlantLabGame, PlantsAreMadeOnThePlantLayerAndFallBackWithoutResettingTheSave) {
    auto manager = Wake();
    auto& plants = *manager->plantManager;
    std::vector<std::string> asked;
    plants.SetTemplateSource([&](const std::string& path) {
        asked.push_back(path);
        return RigTemplate(path);
    });
    auto& data = *manager->applicationDataManager;
    const int sunId = data.GetOrCreatePlantIDForType(PlantTypeID::FlowerSun);
    // The fallback (the first kind with a blueprint after the sun: the special snow lily, made from
    // the lily's template) has its record already; a missing one would be made.
    const PlantTypeID fallback = PlantTypeID::SpecialLilyRafflesia;
    ASSERT_EQ(plants.FindImplementedPlantTypeID(), fallback);
    data.GetOrCreatePlantIDForType(fallback);
    const std::size_t records = data.plantSaveData().size();

    const struct {
        const char* what;
        int id;
        PlantTypeID type;
        const char* path;
        bool magenta;
    } cases[] = {
        {"the lily", 1, PlantTypeID::FlowerLily, "Plants/FlowerLily_prefab.prefab", false},
        {"an unknown id", 99, fallback, "Plants/FlowerLily_prefab.prefab", false},
        {"a type without a blueprint", sunId, fallback, "Plants/FlowerLily_prefab.prefab", true},
    };
    for (const auto& c : cases) {
        asked.clear();
        auto plant = plants.InstantiatePlant<BoundPlant>(c.id);
        ASSERT_TRUE(plant) << c.what;
        EXPECT_EQ(asked, std::vector<std::string>{c.path}) << c.what;
        EXPECT_EQ(plant->blueprint->type, c.type) << c.what;
        EXPECT_EQ(plant->saveData->baseType, c.type) << c.what;
        EXPECT_EQ(plant->saveData, data.GetDataForPlantId(data.GetPlantIdForType(c.type))) << "the live record";
        std::vector<engine::GameObject*> stack{plant->gameObject().get()};
        while (!stack.empty()) {
            auto* go = stack.back();
            stack.pop_back();
            EXPECT_EQ(go->layer(), PlantManager::PLANT_LAYER()) << c.what << ": " << go->name();
            for (const auto& child : go->transform()->childObjects()) stack.push_back(child.get());
        }
        auto renderers = plant->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty()) << c.what;
        for (const auto& r : renderers) {
            const bool drawnMagenta = r->sharedMaterials().size() == 1 &&
                                      r->sharedMaterial()->GetColor("_Color") == engine::Color(1, 0, 1, 1);
            EXPECT_EQ(drawnMagenta, c.magenta) << c.what;
        }
    }
    EXPECT_EQ(data.plantSaveData().size(), records) << "no record was lost or reset";
    EXPECT_EQ(data.GetCurrentPlantId(), 1);

    // Placed under an attach point, the plant sits at its origin, unrotated and unscaled.
    auto shelf = engine::GameObject::Create("Shelf");
    shelf->transform()->SetPosition({3, 1, 0});
    shelf->transform()->SetLocalScale(engine::Vector3(2.0f));
    auto placed = plants.InstantiatePlant<BoundPlant>(2, shelf->transform());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform()->parent(), shelf->transform());
    EXPECT_EQ(placed->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(placed->transform()->localScale(), engine::Vector3(1.0f));
}

TEST_F(PlantLabGame, AProgressRunsFromItsStartOverItsDuration) {
    const struct {
        float start, duration, now, progress;
    } cases[] = {{10, 0, 0, 1}, {10, 4, 12, 0.5f}, {10, 4, 20, 1}, {10, 4, 9, 0}, {10, 4, 11, 0.25f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AnimationCurveManager::CurrentProgressFromStartAndDuration(c.start, c.duration, c.now),
                        c.progress)
            << c.start << " + " << c.duration << " at " << c.now;
}

TEST_F(PlantLabGame, APlantsCurvesAreTheScenesDefaultsWithItsOverrides) {
    auto manager = Wake();
    auto go = engine::GameObject::Create("AnimationCurveManager");
    auto curves = go->AddComponent<AnimationCurveManager>();
    ASSERT_EQ(AnimationCurveManager::Instance(), curves);
    curves->defaultCharacterAnimationBlueprint = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
    curves->defaultCharacterAnimationBlueprint->footRaiseCurve = engine::AnimationCurve::Linear(0, 0, 2, 1);
    curves->defaultCharacterAnimationBlueprint->idleVerticalOffset = engine::AnimationCurve::Linear(0, 0, 1, 1);
    auto lily = manager->plantHub->IDToBlueprint(PlantTypeID::FlowerLily, false);
    lily->animationCurveBlueprint = engine::MakeRef<CharacterAnimationCurvesBlueprint>();
    lily->animationCurveBlueprint->footRaiseCurve = engine::AnimationCurve::Linear(0, 0, 4, 1);
    auto merged = manager->plantManager->GetPlantAnimationCurves(PlantTypeID::FlowerLily);
    EXPECT_FLOAT_EQ(merged->footRaiseCurveDuration, 4.0f) << "the lily's own foot";
    EXPECT_FLOAT_EQ(merged->idleVerticalOffset.Evaluate(0.5f), 0.5f) << "the scene's idle";
    auto alga = manager->plantManager->GetPlantAnimationCurves(PlantTypeID::AlgaeWaterMelonSnow);
    EXPECT_FLOAT_EQ(alga->footRaiseCurveDuration, 2.0f);
}

} // namespace
} // namespace Gruvio
