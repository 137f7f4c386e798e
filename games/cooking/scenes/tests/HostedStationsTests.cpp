// The deep fryer, the oven and the juicer in the app: the kitchen entered from the home menu's tile
// as a child does, each tool loaded by the kitchen's tool loader as a tool button asks for it, food
// put in through the food controller, and the tools played with taps on the screen. The basket
// tapped goes down, the oil heats and the food deep-fries with the oil's and the heater's loops
// heard, and tapped again it comes up (the sounds as paired from the first); the oven's door
// tapped shuts, the egg clock winds and the food bakes; the juicer's button with food in it closes
// the lid, blends, and the stream pours the juice into the glass (0.16 at the first pour), the
// foods becoming the drink's taste, and that drink is the one the table's glass brings in when the
// character view comes back; pressed with nothing in, it blends empty and puffs. Pictures of
// each tool with its food are written to the folder in PIPKIN_STATION_PICTURES when it is set.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/stations/DeepFryer.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/stations/Oven.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Brasko {
namespace {

class StationsHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCookingScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool InTool(ToolType tool) {
        auto root = ToolRootController::Instance();
        auto gui = GUIController::Instance();
        auto loader = ToolLoader::Instance();
        return root && root->toolType == tool && gui && !gui->IsFadeing() && gui->fadeScript &&
               gui->fadeScript->color().a == 0.0f && loader && !loader->loading() && DedozaZazad::Instance() &&
               DedozaZazad::Instance()->IsRunning();
    }
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    // Where the interface camera (the one fingers are read through) shows a world point.
    static engine::Vector2 OnScreen(engine::Vector3 world) {
        auto gui = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
        const auto p = gui->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void IntoTheKitchen() {
        EnterGame("Brasko");
        ASSERT_TRUE(FramesUntil(
            [] {
                auto menu = StartMenuTest::Instance();
                return menu && !menu->IsFadeing() && menu->IsInCharacterSelect() && menu->newHomeButton &&
                       menu->newHomeButton->activeInHierarchy() && !GUIController::Instance();
            },
            60.0));
        auto plate = engine::GameObject::Find("Plate_Girl");
        ASSERT_TRUE(plate);
        const auto p = engine::Camera::main()->WorldToScreenPoint(plate->transform()->position() +
                                                                  engine::Vector3(0.0f, 2.0f, 0.0f));
        Tap({p.x, p.y});
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0)) << "the kitchen is open";
    }
    void LoadTool(const char* scene, ToolType tool) {
        ToolLoader::Instance()->Load(scene);
        ASSERT_TRUE(FramesUntil([tool] { return InTool(tool); }, 60.0)) << scene << " is shown";
    }
    static FoodGameObject* PutIn(const char* food, engine::Vector3 at) {
        auto fc = FoodController::Instance();
        auto blueprint = FoodBlueprint::Load(food);
        if (!fc || !blueprint) return nullptr;
        return fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr, at, engine::Quat::identity, false, true,
                              fc->FoodLayer);
    }
    static void Picture(const std::string& name) {
        if (const char* dir = std::getenv("PIPKIN_STATION_PICTURES"))
            engine::ScreenCapture::CaptureScreenshot(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(StationsHosted, TheBasketTappedDownFriesTheFoodInHotOilAndTappedAgainComesUp) {
    engine::AudioTrace::Start();
    IntoTheKitchen();
    LoadTool("Tools/DeepFryer", ToolType::DeepFryer);
    auto basket = DeepFryerBasket::Instance();
    auto fryer = DeepFryerController::Instance();
    ASSERT_TRUE(basket && fryer);
    EXPECT_TRUE(basket->StateUp) << "the basket starts up";
    auto food = PutIn("Food/Sausage.asset", {0.5f, 0.0f, 0.0f});
    auto potato = PutIn("Food/Potato.asset", {-0.8f, -0.5f, 0.0f});
    ASSERT_TRUE(food && potato);
    EXPECT_TRUE(food->GetComponent<DeepFryingFood>()) << "food entering the fryer rides in the basket";
    EXPECT_FLOAT_EQ(food->Scale.x, 1.0f) << "never shrunk";
    Frames(30);
    Tap(OnScreen(basket->transform()->position()));
    EXPECT_FALSE(basket->StateUp) << "a tap lowers it";
    EXPECT_EQ(basket->lastReleaseSound, "LiftDeepFryerBasket");
    ASSERT_TRUE(FramesUntil([&] { return fryer->HeatPercent() > 0.8f; }, 5.0));
    Frames(20);
    EXPECT_GT(food->Instance->DeepFryed, 0.0f) << "fried in hot oil";
    EXPECT_LE(food->Instance->DeepFryed, 1.0f);
    Picture("DeepFryer");
    Frames(60);
    Tap(OnScreen(basket->transform()->position() - engine::Vector3(0.0f, 0.0f, basket->GroundOffset)));
    EXPECT_TRUE(basket->StateUp) << "a second tap lifts it";
    EXPECT_EQ(basket->lastReleaseSound, "LowerDeepFryerBasket");
    const float fried = food->Instance->DeepFryed;
    Frames(10);
    EXPECT_FLOAT_EQ(food->Instance->DeepFryed, fried) << "lifted: frying stops at once";
    for (const char* sound :
         {"TouchDeepFryerBasket", "LiftDeepFryerBasket", "LowerDeepFryerBasket", "ElectricalHuming", "DeepFryingLoop"})
        EXPECT_TRUE(pipkin_test::Heard(sound)) << sound << "; heard: " << pipkin_test::HeardClips();
}

TEST_F(StationsHosted, TheOvenDoorTappedShutBakesTheFoodAndWindsTheEggClock) {
    engine::AudioTrace::Start();
    IntoTheKitchen();
    LoadTool("Tools/Oven", ToolType::Oven);
    auto oven = OvenController::Instance();
    ASSERT_TRUE(oven);
    auto bread = PutIn("Food/Bread.asset", {-1.0f, -1.0f, 0.0f});
    auto fish = PutIn("Food/Fish.asset", {1.5f, -1.0f, 0.0f});
    ASSERT_TRUE(bread && fish);
    Frames(60);
    EXPECT_FALSE(oven->isClosed) << "open as it comes in";
    EXPECT_NEAR(oven->doorAngle, OvenController::OPEN_ROTATION, 1.0f);
    Picture("Oven");
    auto door = engine::GameObject::Find("HatchCollider");
    ASSERT_TRUE(door);
    Tap(OnScreen(door->transform()->position()));
    ASSERT_TRUE(FramesUntil([&] { return oven->isClosed; }, 2.0)) << "a tap shuts the door";
    Frames(60);
    EXPECT_GT(bread->Instance->Baked, 0.0f);
    Picture("OvenShut");
    auto clock = engine::GameObject::Find("EggClockTransform")->GetComponent<EggClock>();
    ASSERT_TRUE(clock);
    EXPECT_NE(clock->phase, EggClock::Phase::Idle) << "the egg clock runs while it bakes";
    for (const char* sound : {"OvenOpen", "OvenClose", "EggClockWind"})
        EXPECT_TRUE(pipkin_test::Heard(sound)) << sound << "; heard: " << pipkin_test::HeardClips();
}

TEST_F(StationsHosted, TheJuicerBlendsItsFoodIntoTheGlassAndAnEmptyPressOnlyPuffs) {
    engine::AudioTrace::Start();
    IntoTheKitchen();
    LoadTool("Tools/Juicer", ToolType::Juicer);
    auto jc = JuicerController::Instance();
    auto glass = engine::GameObject::Find("JuicerGlass")->GetComponent<JuicerDrink>();
    auto fc = FoodController::Instance();
    ASSERT_TRUE(jc && glass && glass->drink && fc);
    // Pressed empty: half a second of empty blending, a puff just after.
    Tap(OnScreen(jc->ButtonTransform->position()));
    EXPECT_EQ(jc->state, JuicerController::State::EmptyMixing);
    Frames(40);
    EXPECT_EQ(jc->state, JuicerController::State::Default);
    EXPECT_EQ(jc->puffs, 1);
    EXPECT_FLOAT_EQ(glass->drink->state.filledPercent, 0.0f) << "nothing poured";

    // The orange settles on the jar's floor before the watermelon comes in clear above it: a food put
    // in over another sends that one to the tray.
    auto orange = PutIn("Food/Orange.asset", {-2.0f, 2.0f, 0.0f});
    Frames(60);
    auto melon = PutIn("Food/Watermelon.asset", {-2.0f, 4.0f, 0.0f});
    ASSERT_TRUE(orange && melon);
    EXPECT_FLOAT_EQ(melon->Scale.x, 0.95f) << "a watermelon enters at 0.95";
    Frames(60);
    EXPECT_EQ(fc->activeFood.size(), 2u) << "both foods in the jar, none sent to the tray";
    Picture("Juicer");
    Tap(OnScreen(jc->ButtonTransform->position()));
    ASSERT_TRUE(FramesUntil([&] { return glass->drink->state.filledPercent > 0.0f; }, 8.0)) << "the stream pours";
    EXPECT_GE(glass->drink->state.filledPercent, 0.16f);
    Frames(20);
    Picture("JuicerPouring");
    ASSERT_TRUE(FramesUntil([&] { return jc->state == JuicerController::State::Default; }, 10.0));
    // The foods the blades met are the drink's taste, each once (one left above them goes with the lid).
    EXPECT_GE(fc->liquidFood.size(), 1u);
    EXPECT_LE(fc->liquidFood.size(), 2u);
    // The jar-wide watermelon sinks into the blades where the sweep starts, and is juiced there too.
    EXPECT_TRUE(std::any_of(fc->liquidFood.begin(), fc->liquidFood.end(),
                            [](const auto& f) { return f && f->Kind() == FoodType::WATERMELON; }));
    EXPECT_TRUE(fc->activeFood.empty()) << "the rest is gone as the lid opens";
    for (const char* sound : {"JuicerButton", "PuffEffect", "BlendingEmptyLoop", "FoodInJuicer", "JuicerCloseLid",
                              "BlendingFoodLoop", "JuicerPourLoop"})
        EXPECT_TRUE(pipkin_test::Heard(sound)) << sound << "; heard: " << pipkin_test::HeardClips();

    // The juice is the kitchen's drink: back at the table the glass drops in with it.
    ASSERT_TRUE(FramesUntil([] { return LiquidStream::Instance() && !LiquidStream::Instance()->running; }, 3.0));
    const float poured = glass->drink->state.filledPercent;
    const auto juiced = fc->liquidFood.size();
    LoadTool("Tools/CharacterView", ToolType::CharacterView);
    EXPECT_NEAR(fc->LiquidState.filledPercent, poured, 1e-4f) << "the juicer's drink handed back as it went";
    auto table = DrinkingGlass::Instance();
    ASSERT_TRUE(table && table->liquid);
    EXPECT_TRUE(table->shown) << "a drink was poured: the glass is at the table";
    EXPECT_NEAR(table->liquid->state.filledPercent, poured, 1e-4f);
    EXPECT_EQ(table->liquid->state.waterPercent, 0.0f) << "juice, no water";
    EXPECT_FALSE(table->liquid->state.empty);
    EXPECT_EQ(fc->liquidFood.size(), juiced) << "the juiced foods are still its taste";
}

} // namespace
} // namespace Brasko
