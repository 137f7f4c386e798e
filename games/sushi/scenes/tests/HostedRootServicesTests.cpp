// The system's low-memory notice in the hosted restaurant: the platform's event (through the real
// window) and the desktop's direct call both reach the live root once each, the unused assets go
// and the restaurant plays on under a finger; the leave takes the root's subscription with it, so
// a notice after the visit reaches nothing, and the next visit subscribes once again; the notice
// gives back the food outline tracer's picture and tracing goes on. The game's
// layer map reads the content description's names, as the engine's table does in the restaurant,
// and the tray's condiments stand on their own layer there, a held bottle on the held objects' one.
#include "games/sushi/scenes/tests/SushiHostedFixture.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/Condiments.h"
#include "games/sushi/food/CondimentsTray.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/LayerMask.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Maroki {
namespace {

using SushiLowMemory = sushi_testing::SushiHostedFixture;

void RaiseThroughTheWindow() {
    SDL_Event event{};
    event.type = SDL_APP_LOWMEMORY;
    ASSERT_TRUE(engine::Window::main()) << "the app's window";
    engine::Window::main()->HandleEvent(event);
}

TEST_F(SushiLowMemory, TheNoticeReachesTheLiveRootOnlyAndTheRestaurantPlaysOn) {
    const size_t before = engine::Application::lowMemory.Count();
    engine::WeakRef<Game> lastVisit;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        Enter();
        auto game = Game::Instance();
        ASSERT_TRUE(game);
        EXPECT_FALSE(lastVisit.Lock()) << "the last visit's root is gone";
        EXPECT_EQ(engine::Application::lowMemory.Count(), before + 1) << "one subscription, whatever the visits";

        RaiseThroughTheWindow();
        EXPECT_EQ(game->lowMemoryNotices, 1) << "the platform's notice";
        engine::Engine::LowMemory();
        EXPECT_EQ(game->lowMemoryNotices, 2) << "the direct call";

        // The unused assets are released the next frame; what the restaurant holds stays.
        Frames(3);
        SlideLeft();
        EXPECT_EQ(Manager()->type(), StationType::Fridge) << "the view still slides after the notice";

        lastVisit = game;
        game = nullptr;
        Leave();
        EXPECT_EQ(engine::Application::lowMemory.Count(), before) << "the leave took the subscription";
        engine::Engine::LowMemory();
        Frames(2);
        EXPECT_FALSE(Game::Instance());
    }
}

// A food with no outline of its own is traced from its look; the notice gives back the tracer's
// picture, and the next such food is traced again all the same.
TEST_F(SushiLowMemory, TheNoticeGivesBackTheOutlineTracersPictureAndTracingGoesOn) {
    Enter();
    FoodManager* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto unOutlined = std::make_shared<FoodBlueprint>(*foods->Blueprint(FoodType::CUCUMBER));
    unOutlined->HullData = nullptr;
    auto spawn = [&] {
        auto instance = foods->CreateFoodInstance(unOutlined);
        EXPECT_TRUE(instance && instance->hullPaths.empty()) << "no outline of its own";
        auto food = instance ? foods->SpawnSceneFood(instance, Manager()->station()->transform()->position() +
                                                                   engine::Vector3(0.0f, 1.0f, 0.0f))
                             : nullptr;
        return std::make_pair(instance, food);
    };
    auto [first, firstFood] = spawn();
    ASSERT_TRUE(firstFood);
    EXPECT_FALSE(first->hullPaths.empty()) << "traced from its look";
    ASSERT_TRUE(foods->outlines() && foods->outlines()->HasTexture()) << "the tracer's picture, kept for the next";
    RaiseThroughTheWindow();
    EXPECT_FALSE(foods->outlines()->HasTexture()) << "given back on the notice";
    auto [second, secondFood] = spawn();
    ASSERT_TRUE(secondFood);
    EXPECT_FALSE(second->hullPaths.empty()) << "traced again";
    EXPECT_TRUE(foods->outlines()->HasTexture());
    Leave();
}

TEST_F(SushiLowMemory, TheGamesLayerMapNamesTheLayersTheEngineUsesInTheRestaurant) {
    Enter();
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"Vumo8", 8}, Case{"Vumo17", 17}, Case{"Vumo29", 29},
                          Case{"Nothing", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(engine::LayerMask::NameToLayer(c.name), c.layer) << "the engine's table agrees";
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(40), "") << "beyond the map";
    EXPECT_EQ(LayerMask::GetMask({"Vumo8", "Vumo17", "Nothing", ""}), (1 << 8) | (1 << 17));
    Leave();
}

// In the restaurant the tray's condiments shelf, its bottles and every part of them stand on the
// condiments' own layer of the tray; a bottle a finger holds is on the tray's layer for held
// objects, all of it, and back on the condiments' layer once let go.
TEST_F(SushiLowMemory, TheTraysCondimentsStandOnTheirLayerAndAHeldBottleOnTheHeldObjectsLayer) {
    Enter();
    const int shelfLayer = LayerMask::NameToLayer(TrayManager::kCondimentsLayer);
    const int heldLayer = LayerMask::NameToLayer(TrayManager::kOverlayLayer);
    ASSERT_EQ(shelfLayer, 13);
    ASSERT_EQ(heldLayer, 14);
    const auto shelves = engine::Object::FindObjectsOfType<CondimentsTray>();
    ASSERT_EQ(shelves.size(), 1u);
    CondimentsTray& shelf = *shelves.front();
    ASSERT_FALSE(shelf.condiments().empty());
    // Every object under `root` on the layer; how many there are.
    auto allOn = [](engine::Transform& root, int layer) {
        std::vector<engine::Transform*> open{&root};
        size_t seen = 0;
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            ++seen;
            EXPECT_EQ(t->gameObject()->layer(), layer) << t->gameObject()->name();
            for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i).get());
        }
        return seen;
    };
    EXPECT_GT(allOn(*shelf.transform(), shelfLayer), shelf.condiments().size()) << "the bottles and their parts";

    ASSERT_TRUE(Manager()->Select(StationType::FoodPreparation, false));
    ASSERT_TRUE(FramesUntil(
        [] { return Manager()->type() == StationType::FoodPreparation && Manager()->station()->stationStarted(); },
        10.0));
    TrayManager* tray = FoodManager::Instance()->tray;
    ASSERT_TRUE(tray && tray->trayCamera);
    tray->Open(false, false);
    if (!shelf.showing) tray->ToggleTrayType();
    ASSERT_TRUE(FramesUntil([&] { return shelf.showing && shelf.shownAmount() >= 1.0f; }, 3.0));
    CondimentBottle& bottle = *shelf.condiments().front();
    const engine::Vector2 at = ScreenOf(*tray->trayCamera, bottle.touchCollider->bounds().center);
    FingerDown(at);
    ASSERT_TRUE(bottle.HasTouch());
    allOn(*bottle.transform(), heldLayer);
    FingerUp(at, 2);
    EXPECT_FALSE(bottle.HasTouch());
    allOn(*bottle.transform(), shelfLayer);
    Leave();
}

} // namespace
} // namespace Maroki
