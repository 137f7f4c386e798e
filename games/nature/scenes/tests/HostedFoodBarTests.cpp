// The zoom view's food bar on the game's real "Main", entered from the game's tile and touched as
// a child touches it: the bar slides up with its five boxes; a blueberry dragged out of its box
// onto the grass lands there with its dust and sound, and an animal nearby may come for it; a
// blueberry dragged out and back over its box goes back into the stock and the finger holds the
// box; an empty box pressed puffs its dust with its sound, at most once per 0.3 s; hares by a
// dropped blueberry look up in surprise, run to it and chew it in a spray.
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/gui/FoodBar.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/effects/Effects.h"
#include "games/nature/world/effects/Popup.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace Feldra {
namespace {

namespace Cam = Runtime::Camera;
namespace Gui = Runtime::Gui;
namespace Nat = Runtime::Nature;

// How many times a clip whose name matches `clip` started since the trace started.
int TimesHeard(const std::string& clip) {
    const std::regex name(clip);
    int n = 0;
    for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
        if (r.volume > 0.0f && std::regex_match(r.clip, name)) ++n;
    return n;
}

class FoodBarOnMain : public NatureHostedFixture {
protected:
    // Into the zoom view over land near the island's middle, the food bar up and still.
    void EnterZoomView() {
        EnterIsland();
        if (HasFatalFailure()) return;
        Frames(10 * 60);
        world = Nat::NatureController::Instance();
        cameras = Cam::CameraController::Instance();
        ASSERT_TRUE(world && cameras);
        engine::Vector2 land(50, 50);
        for (float r = 0; r < 40; r += 1.5f)
            for (float a = 0; a < 6.3f; a += 0.4f) {
                const engine::Vector2 p(50 + r * std::cos(a), 50 + r * std::sin(a));
                if (NatureLib::GetDepth(p.x, p.y) > world->WaterLevel + 0.3f) {
                    land = p;
                    r = 99;
                    break;
                }
            }
        cameras->SwitchToZoomView({land.x, NatureLib::GetDepth(land.x, land.y), land.y});
        Frames(4 * 60);
        ASSERT_EQ(world->ViewMode, NatureViewMode::ZoomView);
        gui = Gui::GuiController::Instance().get();
        ASSERT_TRUE(gui && gui->zoomInToolBar && gui->zoomInToolBar->FoodBar);
        bar = gui->zoomInToolBar->FoodBar.get();
        ASSERT_TRUE(bar->view);
        tool = dynamic_cast<Nat::FoodTool*>(bar->foodTool.get());
        stock = Nat::FoodInventoryController::Instance();
        ASSERT_TRUE(tool && stock);
    }
    engine::Vector2 OnScreen(const Gui::Button* box) const {
        const engine::Vector3 p = gui->GuiCamera->WorldToScreenPoint(box->transform()->position());
        return {p.x, p.y};
    }
    void Slide(int finger, engine::Vector2 from, engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(finger, engine::TouchPhase::Moved,
                                       from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
    }
    // Drags a blueberry out of its box onto the grass and lets go there. A spot already taken (an
    // animal or a bush walked onto it, or water under it) sends the berry back into its box, as it
    // does for a child, and the next spot is tried. Returns the berry lying on the grass, and in
    // `spot` where the finger let go of it; null when no spot took it.
    engine::Ref<Nat::FoodGameObject> DropOnGrass(int finger, engine::Vector2 box, engine::Vector2& spot) {
        static const engine::Vector2 spots[] = {{0.5f, 0.55f}, {0.35f, 0.55f}, {0.65f, 0.55f},
                                                {0.5f, 0.42f}, {0.35f, 0.42f}, {0.65f, 0.42f}};
        for (const engine::Vector2& share : spots) {
            spot = {engine::Screen::width() * share.x, engine::Screen::height() * share.y};
            const int before = stock->Count(FoodCategory::BlueBerry);
            engine::Input::InjectTouch(finger, engine::TouchPhase::Began, box);
            Frames(3);
            Slide(finger, box, spot, 20);
            engine::Ref<Nat::FoodGameObject> food = tool->dragFood;
            EXPECT_TRUE(food) << "a blueberry hangs under the finger";
            if (!food) {
                engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, spot);
                Frames(2);
                return nullptr;
            }
            EXPECT_EQ(food->FoodCategory, FoodCategory::BlueBerry);
            EXPECT_EQ(stock->Count(FoodCategory::BlueBerry), before - 1) << "out of its box";
            engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, spot);
            FramesUntil(
                [&] {
                    return !food || food->Dying() || food->state == Nat::FoodState::Droped ||
                           food->state == Nat::FoodState::Absorbing;
                },
                2.0);
            if (food && !food->Dying() && food->state == Nat::FoodState::Droped) return food;
            FramesUntil([&] { return !food; }, 3.0);
        }
        return nullptr;
    }
    Nat::NatureController* world = nullptr;
    Cam::CameraController* cameras = nullptr;
    Gui::GuiController* gui = nullptr;
    Gui::FoodBar* bar = nullptr;
    Nat::FoodTool* tool = nullptr;
    Nat::FoodInventoryController* stock = nullptr;
};

TEST_F(FoodBarOnMain, ABlueberryDraggedOutLandsOnTheGrassAndOneBroughtBackGoesIntoItsBox) {
    ASSERT_NO_FATAL_FAILURE(EnterZoomView());
    engine::AudioTrace::Start();
    Gui::FoodButton* blue = bar->view->BlueBerryToolButton;
    ASSERT_TRUE(blue);
    const engine::Vector2 box = OnScreen(blue);
    EXPECT_GT(box.y, 0.0f);
    EXPECT_LT(box.y, engine::Screen::height() * 0.25f) << "the bar stands along the screen's bottom";
    ASSERT_GT(stock->Count(FoodCategory::BlueBerry), 0);

    // Out onto the grass and let go there: it drops in an arc and lands (an animal nearby may come
    // for it afterwards).
    engine::Vector2 grass;
    engine::Ref<Nat::FoodGameObject> food = DropOnGrass(5, box, grass);
    ASSERT_TRUE(food) << "lying on the grass";
    Frames(3);
    auto dust = Nat::DropFoodEffect::Instance();
    ASSERT_TRUE(dust);
    int puffs = 0;
    for (const auto& system : dust->parts) puffs += system ? system->particleCount() : 0;
    EXPECT_GT(puffs, 0) << "the drop's dust";
    EXPECT_TRUE(pipkin_test::Heard("FoodLanded[0-9]*")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(tool->HasFinished);

    // Out and back over its box: the food flies back into the stock, the finger holds the box.
    const int left = stock->Count(FoodCategory::BlueBerry);
    engine::Input::InjectTouch(6, engine::TouchPhase::Began, box);
    Frames(3);
    Slide(6, box, grass, 12);
    ASSERT_TRUE(tool->dragFood);
    EXPECT_EQ(stock->Count(FoodCategory::BlueBerry), left - 1);
    Slide(6, grass, box, 12);
    Frames(1);
    EXPECT_FALSE(tool->dragFood) << "put back";
    EXPECT_TRUE(tool->HasFinished);
    ASSERT_TRUE(blue->touch);
    // Marked 42 by the bar as it hands the finger over; the box's capture marks it as its own.
    EXPECT_EQ(blue->touch->HolderLayer, blue->gameObject()->layer());
    EXPECT_NE(blue->touch->HolderLayer, kToolsLayer) << "no longer the tools'";
    EXPECT_TRUE(blue->Pressed() || blue->OnPress()) << "the finger holds the box";
    Frames(60);
    EXPECT_EQ(stock->Count(FoodCategory::BlueBerry), left) << "back in the stock";
    engine::Input::InjectTouch(6, engine::TouchPhase::Ended, box);
    Frames(10);
}

TEST_F(FoodBarOnMain, AnEmptyBoxPressedPuffsDustWithItsSoundAtMostOncePerRumble) {
    ASSERT_NO_FATAL_FAILURE(EnterZoomView());
    while (stock->Remove(FoodCategory::RedBerry)) {}
    Frames(30);
    Gui::FoodButton* red = bar->view->RedBerryToolButton;
    ASSERT_TRUE(red);
    EXPECT_EQ(red->prevValue, 0);
    auto dust = Nat::FoodBoxDust::Instance();
    ASSERT_TRUE(dust && dust->part) << "the dust's particles";
    engine::AudioTrace::Start();
    const engine::Vector2 box = OnScreen(red);
    // Taps 6 frames apart (within one rumble), then one after it.
    const struct {
        int framesBefore;
        int heard;
    } taps[] = {{0, 1}, {6, 1}, {30, 2}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.framesBefore);
        Frames(t.framesBefore);
        engine::Input::InjectTouch(7, engine::TouchPhase::Began, box);
        Frames(1);
        engine::Input::InjectTouch(7, engine::TouchPhase::Ended, box);
        Frames(4);
        EXPECT_EQ(TimesHeard("NoFoodLeft[0-9]*"), t.heard) << "heard: " << pipkin_test::HeardClips();
    }
    EXPECT_GT(dust->part->particleCount(), 0) << "dust in front of the interface's camera";
    const engine::Vector3 at = dust->transform()->position();
    EXPECT_NEAR(at.y, red->transform()->position().y + 0.25f, 1e-3f);
    EXPECT_FALSE(tool->dragFood) << "nothing to drag out of it";
}

TEST_F(FoodBarOnMain, HaresByADroppedBlueberryLookUpInSurpriseRunToItAndChewItInASpray) {
    ASSERT_NO_FATAL_FAILURE(EnterZoomView());
    auto animals = Nat::AnimalController::Instance();
    auto hare = Nat::AnimalTemplates::Get("Animals/Hare");
    auto pool = Nat::PopupPool::Instance();
    auto spray = Nat::EatEffect::Instance();
    auto keenSpray = Nat::EatIntenceEffect::Instance();
    ASSERT_TRUE(animals && hare && pool && spray && keenSpray);
    engine::AudioTrace::Start();
    // A blueberry out of the bar onto the grass in the middle of the view.
    Gui::FoodButton* blue = bar->view->BlueBerryToolButton;
    const engine::Vector2 box = OnScreen(blue);
    engine::Vector2 grass;
    engine::Ref<Nat::FoodGameObject> food = DropOnGrass(5, box, grass);
    ASSERT_TRUE(food) << "on the grass";
    // Hares around it, a few steps away.
    const engine::Vector3 at = food->transform()->position();
    int spawned = 0;
    for (float a = 0; a < 6.2f && spawned < 4; a += 0.8f)
        spawned += animals->SpawnAnimal({at.x + 4 * std::cos(a), at.z + 4 * std::sin(a)}, hare, nullptr, nullptr, {}) !=
                   nullptr;
    ASSERT_GT(spawned, 0);
    bool surprised = false;
    bool chewed = false;
    int sprayed = 0;
    for (int i = 0; i < 60 * 60 && !(chewed && sprayed > 0) && food; ++i) {
        Frames(1);
        surprised = surprised || pool->AnyShowsTexture(pool->Picture("Surprise"));
        chewed = chewed || (food && food->eatFlag);
        sprayed = std::max(sprayed, spray->part->particleCount() + keenSpray->part->particleCount());
    }
    EXPECT_TRUE(chewed) << "a hare chews the blueberry";
    EXPECT_GT(sprayed, 0) << "in a spray of its colour";
    EXPECT_TRUE(surprised) << "after the surprise sign over its head";
    EXPECT_TRUE(pipkin_test::Heard("AnimalSuprised[0-9]*")) << "heard: " << pipkin_test::HeardClips();
}

} // namespace
} // namespace Feldra
