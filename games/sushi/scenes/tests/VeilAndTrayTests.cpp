// The restaurant with its own art, looked at as a child sees it: while a zoom's colour veil covers
// the view, nothing of the interface shows through it (the corner arrows, the back button and the
// tray button are all the veil's colour); a tray food dragged straight onto a bench button goes into
// the kitchen and rides the zoom into its station; the tray button keeps away from the door and
// grows and shrinks as it comes and goes; the radio's marker crosses its display over the stations.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Maroki {
namespace {

class VeilAndTrayTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
    }
    void Open(StationType start) {
        ASSERT_NO_FATAL_FAILURE(OpenAt(start));
        foods = FoodManager::Instance();
        gui = sushi_testing::FindMaster<GUIManager>();
        trayButton = sushi_testing::FindMaster<TrayButton>();
        ASSERT_TRUE(foods && foods->tray && gui && trayButton);
    }
    // Screen pixels of a world point through a camera, in the captured picture's own pixels.
    static engine::Vector2 PictureOf(const engine::Camera& camera, const engine::Vector3& world, int pictureWidth) {
        const engine::Vector3 s = camera.WorldToScreenPoint(world);
        const float scale = static_cast<float>(pictureWidth) / static_cast<float>(engine::Screen::width());
        return {s.x * scale, s.y * scale};
    }
    // Waits for the veil at its full colour over the view (with `also` true), then reads the
    // captured frame at the middle of every interface piece that is showing. Returns the names of
    // the pieces read, each of which must be the veil's colour; fails when the veil never closed.
    std::vector<std::string> InterfaceUnderTheVeil(const std::function<bool()>& also) {
        auto* fade = FadeQuad::Instance();
        if (!FramesUntil([&] { return fade->IsDrawing() && fade->GetCurrentColor().a > 0.999f && also(); }, 5.0)) {
            ADD_FAILURE() << "the veil never covered the view";
            return {};
        }
        auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!picture) {
            ADD_FAILURE() << "no picture";
            return {};
        }
        const auto pixels = picture->GetPixels32();
        const int w = picture->width(), h = picture->height();
        auto at = [&](engine::Vector2 p) {
            const int x = std::clamp(static_cast<int>(std::lround(p.x)), 0, w - 1);
            const int y = std::clamp(static_cast<int>(std::lround(p.y)), 0, h - 1);
            return pixels[static_cast<size_t>(y * w + x)];
        };
        const engine::Color c = fade->GetCurrentColor();
        const engine::Color32 veil{static_cast<uint8_t>(std::lround(c.r * 255.0f)),
                                   static_cast<uint8_t>(std::lround(c.g * 255.0f)),
                                   static_cast<uint8_t>(std::lround(c.b * 255.0f)), 255};
        EXPECT_TRUE(Near(at({w * 0.5f, h * 0.5f}), veil)) << "the middle of the view is the veil's colour";
        std::vector<std::string> read;
        auto check = [&](const std::string& name, const engine::Camera& camera, const engine::Vector3& world) {
            const engine::Color32 got = at(PictureOf(camera, world, w));
            EXPECT_TRUE(Near(got, veil)) << name << " shows through the veil: " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << " against " << int(veil.r) << "," << int(veil.g) << ","
                                         << int(veil.b);
            read.push_back(name);
        };
        if (auto* bar = gui->stationNavigationCornerButtons.get())
            for (auto* arrow : {bar->leftButton.get(), bar->rightButton.get()})
                if (arrow && arrow->gameObject()->activeInHierarchy())
                    check(arrow->gameObject()->name(), *gui->guiCamera, arrow->transform()->position());
        if (gui->backButton && gui->backButton->gameObject()->activeInHierarchy())
            check("ButtonBack", *gui->guiCamera, gui->backButton->transform()->position());
        if (trayButton->IsShown() && trayButton->transform()->childCount() > 0 &&
            trayButton->transform()->GetChild(0)->gameObject()->activeInHierarchy())
            check("TrayButton", *foods->mainCamera, trayButton->transform()->position());
        return read;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    ToolGUISelectStation* BenchButton(StationType into) {
        for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
            if (b->station == StationType::FoodPreparation && b->stationType == into) return b.get();
        return nullptr;
    }

    FoodManager* foods = nullptr;
    GUIManager* gui = nullptr;
    TrayButton* trayButton = nullptr;
};

TEST_F(VeilAndTrayTest, NothingOfTheInterfaceShowsThroughAZoomsVeil) {
    Open(StationType::FoodPreparation);
    auto* hotPlate = BenchButton(StationType::HotPlate);
    ASSERT_TRUE(hotPlate);
    // In: from the bench towards the hot plate, the tray button still up.
    Tap(ScreenOf(*foods->mainCamera, hotPlate->zoomTargetPivot->position()));
    ASSERT_TRUE(manager->IsTransitioning());
    const auto in = InterfaceUnderTheVeil([] { return true; });
    EXPECT_TRUE(Has(in, "TrayButton")) << "read the tray button";
    ASSERT_TRUE(
        FramesUntil([&] { return manager->type() == StationType::HotPlate && !manager->IsTransitioning(); }, 5.0));
    ASSERT_TRUE(FramesUntil([] { return !FadeQuad::Instance()->IsDrawing(); }, 5.0));

    // Out: the back key takes the view to the bench, whose arrows are back at once behind the veil.
    ASSERT_TRUE(FramesUntil([&] { return gui->backButton->gameObject()->activeInHierarchy(); }, 2.0));
    BackKey();
    ASSERT_TRUE(manager->IsTransitioning());
    const auto out = InterfaceUnderTheVeil([&] { return manager->type() == StationType::FoodPreparation; });
    EXPECT_TRUE(Has(out, "CornerArrowLeft") || Has(out, "CornerArrowRight")) << "read the bench's arrows";
}

TEST_F(VeilAndTrayTest, ATrayFoodDroppedOnABenchButtonRidesTheZoomIntoItsStation) {
    Open(StationType::FoodPreparation);
    RestAt(StationType::Fridge);
    auto* fridge = sushi_testing::FindMaster<Fridge>();
    ASSERT_TRUE(fridge);
    Tap(ScreenOf(*foods->mainCamera, fridge->touchBounds.center));
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    auto instance = foods->trayFoods[0];
    RestAt(StationType::FoodPreparation);
    TrayManager* tray = foods->tray;
    ASSERT_TRUE(FramesUntil([&] { return !tray->isOpen; }, 2.0));
    Tap(ScreenOf(*foods->mainCamera, trayButton->transform()->position()));
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0)) << "its button opened the tray";

    // From its tray spot straight onto the hot plate's button, never let go over the table.
    auto* hotPlate = BenchButton(StationType::HotPlate);
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(hotPlate && onTray);
    Drag(ScreenOf(*foods->mainCamera, onTray->transform()->position()),
         ScreenOf(*foods->mainCamera, hotPlate->transform()->position()),
         {.steps = 12, .framesPerMove = 1, .holdFrames = 0});
    ASSERT_TRUE(manager->IsTransitioning()) << "the button zooms in with the food";
    EXPECT_EQ(manager->transitionStation(), StationType::HotPlate);
    EXPECT_TRUE(foods->trayFoods.empty()) << "the food left the tray";
    ASSERT_EQ(foods->sceneFoods.size(), 1u) << "into the kitchen first";
    engine::WeakRef<Food> food(foods->sceneFoods[0]);
    EXPECT_EQ(food.Lock()->foodInstance, instance);
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::HotPlate && manager->station()->stationStarted(); }, 5.0));
    auto* pan = sushi_testing::FindMaster<FryingPan>();
    ASSERT_TRUE(pan && food.Lock());
    ASSERT_TRUE(FramesUntil([&] { return food.Lock() && pan->Holds(*food.Lock()); }, 3.0)) << "dropped into the pan";
}

TEST_F(VeilAndTrayTest, TheTrayButtonKeepsAwayFromTheDoorAndGrowsAsItComesBack) {
    Open(StationType::Door);
    auto face = [&] { return trayButton->transform()->GetChild(0)->gameObject(); };
    ASSERT_TRUE(FramesUntil([&] { return !face()->activeInHierarchy(); }, 2.0));
    EXPECT_FALSE(trayButton->IsShown()) << "no tray button at the door";
    // A tap where it would be opens nothing.
    Tap(ScreenOf(*foods->mainCamera, trayButton->transform()->position()));
    EXPECT_FALSE(foods->tray->isOpen);

    // At the fridge it grows in along its curve, then stays at its full size.
    ASSERT_TRUE(manager->Select(StationType::Fridge, true));
    ASSERT_TRUE(FramesUntil([&] { return trayButton->IsShown(); }, 3.0));
    float first = -1.0f;
    bool between = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const float s = trayButton->transform()->localScale().x;
            if (first < 0.0f) first = s;
            between = between || (s > 0.05f && s < 0.95f * trayButton->ShownScale());
            return std::abs(s - trayButton->ShownScale()) < 1e-4f;
        },
        3.0));
    EXPECT_LT(first, 0.95f * trayButton->ShownScale()) << "it starts small";
    EXPECT_TRUE(between) << "and grows through the sizes between";
    EXPECT_TRUE(face()->activeInHierarchy());

    // Back at the door it shrinks away.
    ASSERT_TRUE(manager->Select(StationType::Door, true));
    ASSERT_TRUE(FramesUntil([&] { return !trayButton->IsShown(); }, 3.0));
    ASSERT_TRUE(FramesUntil([&] { return !face()->activeInHierarchy(); }, 3.0)) << "gone once shrunk";
}

TEST_F(VeilAndTrayTest, TheRadiosMarkerCrossesItsDisplayOverTheStations) {
    Open(StationType::FoodPreparation);
    auto* radio = sushi_testing::FindMaster<RadioGUI>();
    ASSERT_TRUE(radio && radio->channelTransform && radio->touchCollider);
    // The radio model's display window is 0.5 long along the marker's own x, its middle 0.12 from
    // the radio's, on the side where the marker rests.
    const float middle = std::copysign(0.12f, radio->stationMinMax.x);
    for (float end : {radio->stationMinMax.x, radio->stationMinMax.y})
        EXPECT_LE(std::abs(end - middle), 0.25f) << end << " lies inside the display's window";
    const float travel = std::abs(radio->stationMinMax.y - radio->stationMinMax.x);
    EXPECT_GT(travel, 0.3f) << "the band spans most of the display";
    auto arrived = [&] {
        return std::abs(radio->channelTransform->localPosition().x - radio->Target().markerX) < 1e-3f;
    };
    ASSERT_TRUE(FramesUntil(arrived, 3.0));
    // Four taps round the four stations: a third of the band each, and the wrap back the whole way.
    const engine::Vector2 c = ScreenOf(*foods->mainCamera, radio->touchCollider->bounds().center);
    float previous = radio->channelTransform->localPosition().x, widest = 0.0f;
    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        const int station = radio->CurrentStation();
        ASSERT_TRUE(FramesUntil(
            [&] {
                Tap(c);
                return radio->CurrentStation() != station;
            },
            20.0))
            << "the tap switched the station";
        ASSERT_TRUE(FramesUntil(arrived, 3.0));
        const float x = radio->channelTransform->localPosition().x;
        EXPECT_LE(std::abs(x - middle), 0.25f) << "in the window";
        widest = std::max(widest, std::abs(x - previous));
        previous = x;
    }
    EXPECT_NEAR(widest, travel, 1e-3f) << "the marker crossed the whole display at the wrap";
}

} // namespace
} // namespace Maroki
