// The food manager on the built restaurant: the shelf of boxes beside the fridge gives pieces onto
// the tray and refills as the view comes back, the fridge station's quiet tool keeps the fridge's
// fresh presses from the view; a food out of the tray flies in, its look growing to rest, and
// the station is told once; the station's count and area limits send a food to the tray; a table
// food destroyed from outside takes its instance with it; sliding the view along the row parks the
// untouched foods and brings them back in their poses; and none of it writes a file.
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodBoxManager.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/HeatManager.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolFoodSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class FoodManagerSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        // With the game's content, as the app enters the restaurant: its curves among it.
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        fridge = sushi_testing::FindMaster<Fridge>();
        ASSERT_TRUE(foods && foods->tray && fridge && foods->audio);
        tray = foods->tray;
        camera = foods->mainCamera.get();
        auto play = foods->audio->play;
        foods->audio->play = [this, play](FoodSound kind, float pan, float volume, float pitch, float delay) {
            heard.push_back(kind);
            if (play) play(kind, pan, volume, pitch, delay);
        };
    }
    // A table food of the kind on the current station, left untouched since long ago.
    Food* Make(FoodType type, Vector3 at) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        if (!instance) return nullptr;
        auto food = foods->SpawnSceneFood(instance, at);
        instance->lastInteractionTime = -100.0f;
        return food.get();
    }
    Vector3 Spawn() const {
        engine::Transform* t = manager->station()->GetFoodSpawnTransform();
        return t ? t->position() : Vector3(0.0f);
    }

    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    Fridge* fridge = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<FoodSound> heard;
};

TEST_F(FoodManagerSceneTest, TheShelfBesideTheFridgeGivesPiecesAndRefillsAndTheFridgeToolKeepsItsPresses) {
    RestAt(StationType::Fridge);
    auto shelf = engine::Object::FindObjectOfType<FoodBoxManager>();
    ASSERT_TRUE(shelf);
    ASSERT_EQ(shelf->boxes().size(), 2u);
    for (FoodBox* box : shelf->boxes()) EXPECT_EQ(box->ingredientCount(), 3);

    // At the fridge its quiet tool is the one chosen, in the place of the empty one.
    auto* tools = sushi_testing::FindMaster<ToolManager>();
    ASSERT_TRUE(tools && tools->selectedTool());
    EXPECT_TRUE(dynamic_cast<ToolFoodSpawner*>(tools->selectedTool()));

    FoodBox* cucumbers = shelf->boxes()[0];
    Tap(ScreenOf(*camera, cucumbers->transform()->position()), {.moveFrames = 2});
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    EXPECT_EQ(foods->trayFoods[0]->type(), FoodType::CUCUMBER);
    EXPECT_EQ(cucumbers->ingredientCount(), 2);
    EXPECT_GE(std::count(heard.begin(), heard.end(), FoodSound::PickedUp), 1);

    // A fresh press the fridge holds goes to the tool, not to the view's slide.
    const Vector2 drum = ScreenOf(*camera, fridge->touchBounds.center);
    FingerDown(drum);
    bool asked = false;
    if (auto touches = DedozaZazad::Instance())
        for (const auto& touch : touches->ActiveTouches())
            if (touch && fridge->HasTouch(*touch)) asked = tools->IsInterestedInReceivingTouchFromStation(*touch);
    FingerUp(drum, 2);
    EXPECT_TRUE(asked);
    EXPECT_EQ(manager->type(), StationType::Fridge);

    // Emptied, then away and back: full again.
    const size_t onTray = foods->trayFoods.size();
    for (int i = 0; i < 2; ++i) Tap(ScreenOf(*camera, cucumbers->transform()->position()), {.moveFrames = 2});
    ASSERT_EQ(cucumbers->ingredientCount(), 0);
    EXPECT_EQ(foods->trayFoods.size(), onTray + 2);
    RestAt(StationType::Serving);
    RestAt(StationType::Fridge);
    EXPECT_EQ(cucumbers->ingredientCount(), 3);
}

TEST_F(FoodManagerSceneTest, AFoodOutOfTheTrayFliesInGrowingToRestAndTheStationIsToldOnce) {
    RestAt(StationType::FoodPreparation);
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
    Frames(2);
    int told = 0;
    auto was = foods->station.onFinishFoodLerp;
    foods->station.onFinishFoodLerp = [&](Food& f) {
        ++told;
        if (was) was(f);
    };
    auto food = foods->PassTrayFoodToScene(*instance->trayFood.Lock(), true, false, false, false);
    ASSERT_TRUE(food);
    ASSERT_TRUE(food->IsLerpingGraphics());
    engine::Transform* look = food->GetRenderTransform();
    ASSERT_TRUE(look);
    EXPECT_NEAR(look->localScale().x, food->GetEndScale().x * 0.1f, 1.0e-4f) << "it starts small";
    ASSERT_TRUE(FramesUntil([&] { return !food->IsLerpingGraphics(); }, 3.0));
    EXPECT_NEAR(look->localScale().x, food->GetEndScale().x, 1.0e-3f);
    EXPECT_LT(glm::length(look->localPosition() - food->GetEndPosition()), 0.05f) << "at rest on the food";
    EXPECT_EQ(told, 1);

    // A curve of no length puts the look at rest at once; the station hears nothing more of it.
    const NormalizedVector3AnimationCurve none;
    food->LerpGraphicsIntoScene(look->position(), look->rotation(), food->GetEndScale() * 0.1f, &none);
    EXPECT_FALSE(food->IsLerpingGraphics());
    EXPECT_NEAR(look->localScale().x, food->GetEndScale().x, 1.0e-6f);
    Frames(3);
    EXPECT_EQ(told, 1);
}

TEST_F(FoodManagerSceneTest, TheStationsCountAndAreaLimitsSendTheFirstUntouchedFoodToTheTray) {
    RestAt(StationType::FoodPreparation);
    Station* bench = manager->station();
    struct Case {
        const char* what;
        int countLimit;
        float areaLimit; // a share of the screen
        int onTable;     // of four made
    } cases[] = {
        {"no limits", 0, 0.0f, 4},
        {"three at most", 3, 0.0f, 3},
        {"a share of the screen three foods fill", 0, 1.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench->sceneFoodCountLimit = c.countLimit;
        std::vector<Food*> made;
        for (int i = 0; i < 3; ++i) made.push_back(Make(FoodType::TUNA, Spawn() + Vector3(0.6f * i, 0.5f, 0.0f)));
        ASSERT_TRUE(made[0] && made[1] && made[2]);
        // The area of three foods and a bit fills the share.
        bench->sceneFoodAreaLimit =
            c.areaLimit > 0.0f ? foods->foodAreaCoverage * 1.1f / manager->fullScreenAreaCoverage : 0.0f;
        auto first = made[0]->foodInstance;
        Make(FoodType::TUNA, Spawn() + Vector3(-0.6f, 0.5f, 0.0f));
        EXPECT_EQ(static_cast<int>(foods->sceneFoods.size()), c.onTable);
        if (c.onTable < 4) {
            EXPECT_FALSE(first->sceneFood.Lock()) << "the first listed, untouched";
            EXPECT_TRUE(first->trayFood.Lock());
        }
        float area = 0.0f;
        for (const auto& f : foods->sceneFoods) area += f->polygonArea;
        EXPECT_NEAR(foods->foodAreaCoverage, area, 1.0e-4f);
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        EXPECT_EQ(foods->foodAreaCoverage, 0.0f);
        EXPECT_EQ(foods->GetFoodCount(), 0);
        Frames(2);
    }
}

TEST_F(FoodManagerSceneTest, ATableFoodDestroyedFromOutsideTakesItsInstanceButOneSentToTheTrayLivesOn) {
    RestAt(StationType::FoodPreparation);
    Food* lost = Make(FoodType::SALMON, Spawn() + Vector3(0.0f, 0.5f, 0.0f));
    Food* kept = Make(FoodType::TUNA, Spawn() + Vector3(0.8f, 0.5f, 0.0f));
    ASSERT_TRUE(lost && kept);
    auto keptInstance = kept->foodInstance;
    ASSERT_EQ(foods->GetFoodCount(), 2);
    engine::Object::DestroyImmediate(lost->gameObject());
    EXPECT_EQ(foods->GetFoodCount(), 1);
    EXPECT_EQ(foods->sceneFoods.size(), 1u);
    ASSERT_TRUE(foods->MoveSceneFoodToTray(*kept));
    Frames(3);
    EXPECT_EQ(foods->GetFoodCount(), 1) << "the manager's own destruction does not call back";
    EXPECT_TRUE(keptInstance->trayFood.Lock());
}

TEST_F(FoodManagerSceneTest, SlidingAlongTheRowParksTheUntouchedFoodsAndBringsThemBackInTheirPoses) {
    RestAt(StationType::FoodPreparation);
    Food* left = Make(FoodType::TUNA, Spawn() + Vector3(-0.5f, 0.5f, 0.0f));
    ASSERT_TRUE(left);
    Frames(40);
    auto instance = left->foodInstance;
    instance->lastInteractionTime = -100.0f;
    const Vector3 pose = left->transform()->position();
    ASSERT_TRUE(manager->stationGroup() == manager->GetStation(StationType::Fridge)->stationGroup)
        << "the row is one group: the view slides, no transition";
    RestAt(StationType::Fridge);
    auto waiting = instance->trayFood.Lock();
    ASSERT_TRUE(waiting) << "parked on the tray";
    EXPECT_EQ(waiting->originalStation, static_cast<int>(StationType::FoodPreparation));
    EXPECT_FALSE(instance->sceneFood.Lock());
    RestAt(StationType::FoodPreparation);
    auto back = instance->sceneFood.Lock();
    ASSERT_TRUE(back) << "back on its table";
    EXPECT_EQ(waiting->originalStation, 0);
    EXPECT_LT(glm::length(Vector2(back->transform()->position() - pose)), 0.6f) << "where it lay";
}

// Each food given a place in the tray counts as a use of its kind for the play statistics.
TEST_F(FoodManagerSceneTest, AFoodPutInTheTrayCountsAUseOfItsKind) {
    RestAt(StationType::FoodPreparation);
    auto& uses = Tracking::TrackedFoodUses;
    uses.erase(FoodType::CUCUMBER);
    uses.erase(FoodType::SHRIMP);
    auto first = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
    ASSERT_TRUE(first);
    EXPECT_EQ(uses.count(FoodType::CUCUMBER), 0u) << "made, not yet used";
    ASSERT_TRUE(tray->AddFood(first, TrayPlateType::Normal, false));
    ASSERT_EQ(uses.count(FoodType::CUCUMBER), 1u) << "counted as it comes on the tray";
    const int once = uses[FoodType::CUCUMBER];
    ASSERT_TRUE(
        tray->AddFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER)), TrayPlateType::Normal, false));
    EXPECT_EQ(uses[FoodType::CUCUMBER], once + 1) << "each food on the tray counts";
    EXPECT_EQ(uses.count(FoodType::SHRIMP), 0u) << "a kind never on the tray is not counted";
}

// The food left alone the longest is the one whose last touch, or its making when untouched, lies
// furthest back: a finger on the oldest makes the next one the oldest.
TEST_F(FoodManagerSceneTest, TheOldestInteractedFoodIsTheOneLeftAloneTheLongest) {
    RestAt(StationType::FoodPreparation);
    EXPECT_EQ(foods->GetOldestInteractedFood(), nullptr) << "no table food, none";
    std::vector<Food*> made;
    for (float x : {-1.2f, 0.0f, 1.2f}) {
        made.push_back(Make(FoodType::TUNA, Spawn() + Vector3(x, 0.3f, 0.0f)));
        ASSERT_TRUE(made.back());
        Frames(3);
    }
    ASSERT_TRUE(FramesUntil([&] { return made[0]->body && glm::length(made[0]->body->velocity()) < 0.01f; }, 5.0));
    EXPECT_EQ(foods->GetOldestInteractedFood(), made[0]) << "made first, touched never";
    // Held for a moment and let go: now the first is fresh and the second is the oldest.
    const Vector2 at = ScreenOf(*camera, made[0]->transform()->position());
    FingerDown(at);
    FingerMove(at + Vector2(0.0f, 6.0f), 6);
    FingerUp(at + Vector2(0.0f, 6.0f), 2);
    EXPECT_GT(made[0]->GetLastInteractionTime(), made[2]->creationTime) << "the finger held it";
    EXPECT_EQ(foods->GetOldestInteractedFood(), made[1]);
}

// A food's bits take its own colours at random, every one of them in turn; a food without any
// takes the game's default bit colours.
TEST_F(FoodManagerSceneTest, AFoodsBitsTakeItsOwnColoursAtRandomElseTheDefaultOnes) {
    auto plain = std::make_shared<FoodBlueprint>(*foods->Blueprint(FoodType::SALMON));
    plain->particleColors.clear();
    struct Case {
        const char* what;
        std::shared_ptr<const FoodBlueprint> blueprint;
        std::vector<engine::Color> colours;
    } cases[] = {{"salmon, with its own", foods->Blueprint(FoodType::SALMON), {}},
                 {"a food without any", plain, foods->defaultFoodBitColors}};
    cases[0].colours = cases[0].blueprint->particleColors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.colours.size(), 2u);
        auto instance = foods->CreateFoodInstance(c.blueprint);
        ASSERT_TRUE(instance);
        std::vector<int> seen(c.colours.size(), 0);
        for (int i = 0; i < 200; ++i) {
            const engine::Color got = foods->GetParticleBitColor(*instance);
            const auto it = std::find(c.colours.begin(), c.colours.end(), got);
            ASSERT_NE(it, c.colours.end()) << "one of its colours";
            ++seen[static_cast<std::size_t>(it - c.colours.begin())];
        }
        for (int n : seen) EXPECT_GT(n, 20) << "each colour comes up";
        foods->DestroyFoodInstance(instance, true);
    }
}

// The foods' warmth fades, steams and bubbles along the game's own heat curves.
TEST_F(FoodManagerSceneTest, TheHeatFollowsTheGamesHeatCurves) {
    auto* heat = sushi_testing::FindMaster<HeatManager>();
    ASSERT_TRUE(heat);
    ASSERT_TRUE(foods->curves);
    const auto& authored = foods->curves->heat;
    struct Curve {
        const char* what;
        const engine::AnimationCurve& authored;
        const engine::AnimationCurve& used;
    } curves[] = {
        {"fading", authored.heatToDissipationSpeedCurve, heat->heatToDissipationSpeedCurve},
        {"steam", authored.heatToSteamFrequencyCurve, heat->heatToSteamFrequencyCurve},
        {"bubbles", authored.heatToOilBublesFrequencyCurve, heat->heatToOilBubblesFrequencyCurve},
        {"bubble speed", authored.heatToOilBublesSpeedCurve, heat->heatToOilBubblesSpeedCurve},
    };
    for (const Curve& c : curves) {
        ASSERT_FALSE(c.authored.keys().empty()) << c.what;
        for (float w : {0.0f, 0.75f, 5.0f, 12.0f, 20.0f})
            EXPECT_FLOAT_EQ(c.used.Evaluate(w), c.authored.Evaluate(w)) << c.what << " at warmth " << w;
    }
    // A cold food neither steams nor bubbles; a hot one does both.
    EXPECT_EQ(heat->heatToSteamFrequencyCurve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(heat->heatToOilBubblesFrequencyCurve.Evaluate(0.0f), 0.0f);
    EXPECT_GT(heat->heatToSteamFrequencyCurve.Evaluate(20.0f), 1.0f);
    EXPECT_GT(heat->heatToOilBubblesFrequencyCurve.Evaluate(20.0f), 1.0f);
}

TEST_F(FoodManagerSceneTest, PlayingWithTheFoodWritesNothing) {
    namespace fs = std::filesystem;
    const fs::path data = engine::Paths::persistentDataPath();
    auto snapshot = [&] {
        std::map<std::string, std::uintmax_t> files;
        std::error_code ec;
        if (!fs::exists(data, ec)) return files;
        for (const auto& e : fs::recursive_directory_iterator(data, ec))
            if (e.is_regular_file(ec)) files[e.path().string()] = e.file_size(ec);
        return files;
    };
    // Leaving the door counts a visit towards the tutorial (that is the game's, not the food's).
    RestAt(StationType::Fridge);
    const auto before = snapshot();
    auto shelf = engine::Object::FindObjectOfType<FoodBoxManager>();
    ASSERT_TRUE(shelf && !shelf->boxes().empty());
    Tap(ScreenOf(*camera, shelf->boxes()[1]->transform()->position()), {.moveFrames = 2});
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    RestAt(StationType::FoodPreparation);
    auto food = foods->PassTrayFoodToScene(*foods->trayFoods[0]->trayFood.Lock(), true, true, false, true);
    ASSERT_TRUE(food);
    Frames(30);
    foods->MoveFoodToTray();
    Frames(10);
    EXPECT_EQ(snapshot(), before);
}

} // namespace
} // namespace Maroki
