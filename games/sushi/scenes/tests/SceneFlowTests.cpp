// The restaurant's arrival and its built settings, on the real scene with the game's bundle: the
// restaurant opens under the title's colour and the interface uncovers it; the scene's
// configuration puts its grabbing settings into the food manager when it first runs; the zoom
// back to the bench fades in the hub's warm default colour; the configuration's reader keeps its
// defaults for damaged text.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/SceneConfiguration.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationHubs.h"
#include "games/sushi/stations/StationManager.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Drives the real restaurant scene frame by frame and reads back fade colours, food grabbing
// settings, the camera chosen for a layer and the speed of the clock. SetUp loads the game's
// bundle and asset scope before a test opens the scene. OpenAtBench loads the scene without
// running a frame, so a test can look at the state both before and after the first one. Some of
// the watched values are static and outlive a scene, so tests write marker values into them
// beforehand. The last test needs no scene and calls the configuration's reader directly.
class SceneFlowTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        pipkin_test::RenderTest::SetUp();
        window->SetSize(1024, 640);
        engine::Input::ResetForTesting();
        engine::Input::Install();
        RegisterSushiScenes();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("maroki");
        // The load finishes over several frames, so frames must run before the bundle can be read.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Maroki");
        hub = bundle->assetBundle()->LoadAsset<TransitionsHub>(
            "Assets/Games/Maroki/Content/_Resources_/TransitionsHub.asset");
        ASSERT_TRUE(hub) << "the built transitions hub";
    }
    // Undoes SetUp in reverse: the scope, then the bundle, then the base fixture. It also runs
    // when SetUp failed, hence the check on bundle.
    void TearDown() override {
        VumoScopedAssetMaps::ScopedAssetMap::UnloadAssetScope("Maroki");
        if (bundle) bundle->Dispose();
        pipkin_test::RenderTest::TearDown();
    }
    void OpenAtBench() {
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
        // Set after the load has created the manager but before any frame has run, so the scene's
        // first frame already sees the bench as its starting station.
        engine::Object::FindObjectOfType<StationManager>()->startingStation = StationType::FoodPreparation;
    }
    // Compares red, green and blue within 1e-4 and leaves alpha out, so a colour still matches
    // while it fades.
    static bool SameHue(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    engine::Ref<TransitionsHub> hub;
};

TEST_F(SceneFlowTest, TheRestaurantComesOutFromUnderTheTitleColour) {
    const engine::Color title = hub->toRestaurantFromTitleColor;
    // A green marker that no fade here uses. Finding it unchanged at the end shows that fading out
    // does not write lastFadeColor.
    FadeQuad::lastFadeColor = {0.2f, 0.9f, 0.1f, 1.0f};
    OpenAtBench();
    Frames(1);
    auto* fade = FadeQuad::Instance();
    ASSERT_TRUE(fade);
    EXPECT_TRUE(fade->IsFading()) << "the interface's set-up began the fade out";
    EXPECT_TRUE(SameHue(fade->GetCurrentColor(), title)) << "the first frames show the title's colour";
    EXPECT_FLOAT_EQ(fade->GetCurrentColor().a, title.a);
    float lastAlpha = title.a;
    bool falls = true;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const float a = fade->GetCurrentColor().a;
            // Once false, falls stays false, so a single frame with rising alpha or a different
            // colour is remembered after the loop ends.
            falls = falls && a <= lastAlpha + 1e-6f && SameHue(fade->GetCurrentColor(), title);
            lastAlpha = a;
            return !fade->IsFading();
        },
        5.0));
    EXPECT_TRUE(falls) << "the title's colour only thins";
    EXPECT_FLOAT_EQ(fade->GetCurrentColor().a, 0.0f);
    EXPECT_FALSE(fade->IsDrawing()) << "uncovered, the quad is no longer drawn";
    EXPECT_EQ(FadeQuad::lastFadeColor, (engine::Color{0.2f, 0.9f, 0.1f, 1.0f})) << "a fade out leaves it";
}

TEST_F(SceneFlowTest, TheSceneConfigurationSetsTheFoodGrabbingWhenItFirstRuns) {
    // Static values may remain from an earlier test. Starting from 9 and -9, far from the expected
    // 0.5 and 2, shows that this scene did the writing.
    FoodManager::grabbingRadius = FoodManager::defaultGrabbingRadius = 9.0f;
    FoodManager::grabbingVerticalOffset = -9.0f;
    OpenAtBench();
    auto configuration = engine::Object::FindObjectOfType<SceneConfiguration>();
    ASSERT_TRUE(configuration) << "the restaurant carries its configuration";
    EXPECT_EQ(FoodManager::grabbingRadius, 9.0f) << "nothing is copied before it first runs";
    Frames(2);
    EXPECT_FLOAT_EQ(FoodManager::grabbingRadius, 0.5f);
    EXPECT_FLOAT_EQ(FoodManager::defaultGrabbingRadius, 0.5f);
    EXPECT_FLOAT_EQ(FoodManager::grabbingVerticalOffset, 2.0f);
}

TEST_F(SceneFlowTest, TheZoomBackToTheBenchFadesInTheWarmDefaultColour) {
    OpenAtBench();
    // Waits until the bench has started and the arrival fade is gone, so the colours read below
    // belong to the new transitions. The game may not exist in the first frames, hence the null
    // checks.
    ASSERT_TRUE(FramesUntil(
        [] {
            auto game = Game::Instance();
            return game && game->stationManager && game->stationManager->station() &&
                   game->stationManager->station()->stationStarted() && !FadeQuad::Instance()->IsDrawing();
        },
        10.0));
    auto* manager = Game::Instance()->stationManager;
    auto* fade = FadeQuad::Instance();
    const engine::Color fallback = hub->defaultColor;
    // Weighted brightness: the weights add up to 1, so white gives 1. A colour of (1.0, 0.9, 0.8)
    // would give 0.3 + 0.531 + 0.088 = 0.919.
    EXPECT_GT(0.3f * fallback.r + 0.59f * fallback.g + 0.11f * fallback.b, 0.7f) << "a light, warm colour";
    EXPECT_GE(fallback.r, fallback.b) << "warm, not cold";

    // The order matters: the trip to the hot plate gives the second leg a previous station to
    // return to. Going there uses that station's own colour, coming back uses the default.
    struct Leg {
        StationType to;
        engine::Color colour;
    } legs[] = {{StationType::HotPlate, hub->GetStationColor(StationType::HotPlate)},
                {StationType::FoodPreparation, fallback}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(static_cast<int>(leg.to));
        if (leg.to == StationType::FoodPreparation) manager->TransitionToPreviousStation();
        else manager->TransitionTo(leg.to, {}, true);
        ASSERT_TRUE(manager->IsTransitioning());
        EXPECT_TRUE(SameHue(fade->GetCurrentColor(), leg.colour)) << "the fade is in the station's colour";
        // Unlike the fade out on arrival, covering the view does record its colour, here compared
        // with alpha included.
        EXPECT_EQ(FadeQuad::lastFadeColor, leg.colour);
        ASSERT_TRUE(FramesUntil(
            [&] { return manager->type() == leg.to && manager->station()->stationStarted() && !fade->IsDrawing(); },
            8.0));
    }
}

TEST_F(SceneFlowTest, EachLayerIsAnsweredWithTheCameraThatDrawsIt) {
    OpenAtBench();
    Frames(2);
    auto* cameras = CameraManager::Instance();
    ASSERT_TRUE(cameras && cameras->mainCamera);
    // Fetched before the masks change, so the cases can show that the same camera still answers
    // for layer 30 afterwards.
    auto tray = cameras->GetCamera(30);
    constexpr int kFood = 8, kTrayOnly = 30;
    // Each bit stands for a layer: the main camera now draws all but layer 30, while the photo
    // camera's mask 1 << 8 holds the food layer alone.
    cameras->mainCamera->SetCullingMask(~(1 << kTrayOnly));
    auto photoObject = engine::GameObject::Create("PhotoCamera");
    auto photo = photoObject->AddComponent<engine::Camera>();
    photo->SetCullingMask(1 << kFood);

    // A photo camera wins only for a layer in its mask. For layer 0 or 30 the answer is the same
    // as with no photo.
    struct Case {
        const char* name;
        bool photoTaken;
        int layer;
        engine::Ref<engine::Camera> expected;
    } cases[] = {
        {"the main camera draws the food", false, kFood, cameras->mainCamera},
        {"a layer only the tray draws", false, kTrayOnly, tray},
        {"a photo draws the food", true, kFood, photo},
        {"a photo that does not draw the layer", true, 0, cameras->mainCamera},
        {"nor does a photo draw the tray's layer", true, kTrayOnly, tray},
    };
    ASSERT_TRUE(tray) << "the tray has its camera";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cameras->SetPhotoCamera(c.photoTaken ? photo : engine::Ref<engine::Camera>());
        EXPECT_EQ(cameras->GetCamera(c.layer), c.expected);
    }
    // Cleared before its object is destroyed, so the manager is not left holding a destroyed
    // camera.
    cameras->SetPhotoCamera({});
    engine::Object::Destroy(photoObject);
}

TEST_F(SceneFlowTest, SlowTimePlaysItsCurveInRealSecondsAndLeavingPutsTheClockBack) {
    OpenAtBench();
    Frames(2);
    auto game = Game::Instance();
    ASSERT_TRUE(game && game->animationCurveHub);
    const auto& curve = game->animationCurveHub->general.slowTimeCurve;
    ASSERT_GT(curve.keyCount(), 0u) << "the built slow-time curve";
    // The last key's time is the curve's length; the key count is asserted first because back()
    // needs at least one key.
    const float length = curve.keys().back().time;

    // Two real seconds for the whole curve, whatever its length; a second request is ignored.
    game->SlowTime(2.0f);
    ASSERT_TRUE(game->IsSlowingTime());
    engine::AnimationCurve other = engine::AnimationCurve::Linear(0.0f, 0.0f, 50.0f, 0.0f);
    Frames(60);
    // This flat zero curve would stop the clock if it were accepted, so the time scale read next
    // must still follow the first curve at its middle.
    game->SlowTime(10.0f, &other);
    EXPECT_NEAR(engine::Time::timeScale(), curve.Evaluate(length * 0.5f), 0.05f) << "halfway after one second";
    // 60 + 58 = 118 frames is just short of two seconds at 60 frames a second, and four more make
    // 122, just past it. The margin of two frames on each side absorbs rounding.
    Frames(58);
    EXPECT_TRUE(game->IsSlowingTime());
    Frames(4);
    EXPECT_FALSE(game->IsSlowingTime()) << "done after two seconds";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // Left mid-way, the clock runs at its own pace again.
    game->SlowTime(2.0f);
    Frames(20);
    // Makes sure the clock really is slowed before leaving; otherwise the final check for 1 would
    // prove nothing.
    ASSERT_LT(engine::Time::timeScale(), 0.99f);
    engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(SceneConfigurationReaderTest, DamagedTextKeepsTheDefaults) {
    // Each field falls back by itself: the last case has no radius and keeps 0.5, yet its offset 3
    // is read. A negative radius is refused while a negative offset is accepted, and 1e300 is too
    // large for a float.
    struct Case {
        const char* text;
        float radius, offset;
    } cases[] = {
        {R"({"$type": "Maroki.SceneConfigurationData", "grabbingRadius": 0.75, "grabbingVerticalOffset": -1})", 0.75f,
         -1.0f},
        {"not json", 0.5f, 2.0f},
        {"[0.75, 3]", 0.5f, 2.0f},
        {R"({"grabbingRadius": "wide", "grabbingVerticalOffset": true})", 0.5f, 2.0f},
        {R"({"grabbingRadius": -0.1, "grabbingVerticalOffset": 1e300})", 0.5f, 2.0f},
        {R"({"grabbingVerticalOffset": 3})", 0.5f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto data = ReadSceneConfigurationText(c.text, "test");
        // Even text that is not JSON gives an object holding the defaults, not null.
        ASSERT_TRUE(data);
        EXPECT_FLOAT_EQ(data->grabbingRadius, c.radius);
        EXPECT_FLOAT_EQ(data->grabbingVerticalOffset, c.offset);
    }
}

} // namespace
} // namespace Maroki
