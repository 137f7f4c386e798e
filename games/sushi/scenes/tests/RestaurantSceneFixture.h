// What the restaurant's scene tests share: the window and input as every one of them starts, the
// game's content opened as the shell opens it (and closed after the test), the restaurant scene
// opened at its first station, the look-up of a master by its type and of the stations' tool and
// bench buttons, a rest at a station, and a child's finger (RestaurantFingers.h).
#pragma once

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/StationToolsAssembly.h"
#include "games/sushi/scenes/tests/RestaurantFingers.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <memory>

namespace Maroki::sushi_testing {

// The first registered master of type T, or none.
template <class T>
T* FindMaster() {
    for (const auto& m : Root::MasterBehaviours())
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
}

class RestaurantSceneTest : public RestaurantFingers<pipkin_test::RenderTest> {
protected:
    // The render test's window at 1024 × 640 (a finger's slide is measured in density-independent
    // units), fresh input and the game's scenes registered.
    void PrepareRestaurant() {
        pipkin_test::RenderTest::SetUp();
        window->SetSize(1024, 640);
        engine::Input::ResetForTesting();
        engine::Input::Install();
        RegisterSushiScenes();
    }
    // The game's content, as the shell loads it: its built models, pictures and data.
    void OpenContent() {
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("maroki");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Maroki");
    }
    // The content opened by OpenContent closed again, then the render test's own tear-down.
    void TearDown() override {
        if (bundle) {
            VumoScopedAssetMaps::ScopedAssetMap::UnloadAssetScope("Maroki");
            bundle->Dispose();
        }
        pipkin_test::RenderTest::TearDown();
    }
    // The restaurant scene loaded and resting at its first station: `game` and `manager` set.
    void OpenRestaurantScene() {
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
        Frames(3);
        game = Game::Instance().get();
        ASSERT_TRUE(game && game->stationManager);
        manager = game->stationManager;
        ASSERT_TRUE(FramesUntil([&] { return manager->station() && manager->station()->stationStarted(); }, 10.0));
    }
    // The restaurant scene loaded to start at `start`, resting there once its arrival's cover has
    // gone: `game` and `manager` set.
    void OpenAt(StationType start) {
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
        engine::Object::FindObjectOfType<StationManager>()->startingStation = start;
        Frames(3);
        game = Game::Instance().get();
        ASSERT_TRUE(game && game->stationManager);
        manager = game->stationManager;
        ASSERT_TRUE(FramesUntil([&] { return manager->station() && manager->station()->stationStarted(); }, 10.0));
        ASSERT_TRUE(FramesUntil([] { return !FadeQuad::Instance()->IsDrawing(); }, 5.0)) << "the arrival's cover";
    }
    // The kitchen as the food tests start it: the content, the restaurant resting at its first
    // station (a rest at a station lasting 30 frames), and its food manager, tray and main camera.
    void OpenFoodKitchen() {
        PrepareRestaurant();
        restFrames = 30;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->tray && foods->mainCamera);
        tray = foods->tray;
        camera = foods->mainCamera.get();
    }
    // The tool button of a station's own tool, or none.
    static ToolGUI* ButtonOf(StationType station) {
        for (const auto& b : engine::Object::FindObjectsOfType<ToolGUI>())
            if (b && b->station == station && b->tool == StationToolType(station)) return b.get();
        return nullptr;
    }
    // The bench's select-station button into a sub-station, or none.
    static ToolGUISelectStation* BenchButton(StationType into) {
        for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
            if (b->stationType == into) return b.get();
        return nullptr;
    }
    // At `type` (selected unless the view is there already) once it has started, then `restFrames`
    // more frames, however long the fixture lets the interface settle.
    void RestAt(StationType type) {
        ASSERT_TRUE(manager->Select(type, false) || manager->type() == type);
        ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0));
        Frames(restFrames);
    }

    // From the food-preparation bench, a tap on its button into the sub-station `into`, once that
    // has started.
    void EnterFromBench(StationType into) {
        RestAt(StationType::FoodPreparation);
        ToolGUISelectStation* button = BenchButton(into);
        ASSERT_TRUE(button);
        Tap(ScreenOf(*camera, button->transform()->position()));
        ASSERT_TRUE(FramesUntil([&] { return manager->type() == into && manager->station()->stationStarted(); }, 5.0));
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    Game* game = nullptr;              // the restaurant's root, once a fixture has opened it
    StationManager* manager = nullptr; // the restaurant's, once a fixture has opened it
    int restFrames = 0;
    FoodManager* foods = nullptr;     // the kitchen's, once OpenFoodKitchen has opened it
    TrayManager* tray = nullptr;      // its tray
    engine::Camera* camera = nullptr; // its main camera
};

} // namespace Maroki::sushi_testing
