// The frying pan and the boiler hosted by the app as a child meets them: in from the tile, a plate
// chosen, the kitchen up; a carrot from the table is carried into "Tools/FryingPan": it gets its
// frying part, fries by a fifth of the frame time each frame, the butter melts and the pan's loops
// are heard; the loader opens "Tools/Boiler" and a carrot comes in: it gets its boiling part and
// boils twice as fast, the water warms up, tints toward the carrot's boil colour and its loop is
// heard; back to the character view neither scene's parts are left. With PIPKIN_TOOL_PICTURES set
// to a folder the two tools are pictured there with their food in them.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/stations/PanButter.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Brasko {
namespace {

class PanAndBoilerHosted : public testing::KitchenHostedFixture {
protected:
    void OpenTool(const char* scene, ToolType tool) {
        ToolLoader::Instance()->Load(scene);
        ASSERT_TRUE(FramesUntil([tool] { return ToolUp(tool); }, 60.0)) << scene;
    }
    // A carrot comes into the tool shown, as the tool's spawner brings one.
    FoodGameObject* Carrot(engine::Vector3 at) {
        auto fc = FoodController::Instance();
        auto kind = FoodBlueprint::Load("Food/Carrot.asset");
        if (!fc || !kind) return nullptr;
        return fc->CreateFood(fc->CreateFoodInstance(kind), nullptr, at, engine::Quat::identity, false, false,
                              fc->FoodLayer);
    }
    void Picture(const char* name) {
        if (const char* dir = std::getenv("PIPKIN_TOOL_PICTURES"))
            engine::ScreenCapture::CaptureScreenshot(std::string(dir) + "/" + name + ".png");
    }
    using Vector3 = engine::Vector3;
};

TEST_F(PanAndBoilerHosted, FoodFriesInThePanAndBoilsInThePotWithTheirButterWaterAndSounds) {
    engine::AudioTrace::Start();
    EnterTheKitchen();

    // The pan: a carrot on the character view's table is carried along, as a tool button does once
    // the screen is black, and the pan's spawner lays it out.
    OpenTool("Tools/CharacterView", ToolType::CharacterView);
    auto fc = FoodController::Instance();
    ASSERT_TRUE(fc);
    auto kind = FoodBlueprint::Load("Food/Carrot.asset");
    ASSERT_TRUE(kind);
    ASSERT_TRUE(fc->CreateTableFood(fc->CreateFoodInstance(kind), nullptr, {0.0f, -1.0f, 0.0f}, 0.0f, fc->FoodLayer));
    Frames(10);
    fc->ForceSelectFood();
    fc->RemoveSelectedFoodFromTable();
    OpenTool(kFryingPanScene, ToolType::FryingPan);
    auto pan = FryingPanController::Instance();
    ASSERT_TRUE(pan);
    EXPECT_FALSE(engine::Ref<BoilerController>(std::dynamic_pointer_cast<BoilerController>(pan.shared())));
    EXPECT_NEAR(pan->PanRadius, 4.2f, 0.05f) << "from the model's container bone";
    auto butter = engine::GameObject::Find("Butter");
    ASSERT_TRUE(butter) << "the butter knob is in the pan";
    Frames(2);
    ASSERT_EQ(fc->activeFood.size(), 1u) << "the carrot came along";
    FoodGameObject* fried = fc->activeFood.front()->Object;
    ASSERT_TRUE(fried);
    ASSERT_TRUE(fried->GetComponent<FryingFood>()) << "the pan's part is added to the food";
    EXPECT_LE(glm::length(engine::Vector2(fried->transform()->position()) - pan->PanCenter()), pan->PanRadius);
    const float before = fried->Instance->Fryed;
    Frames(30);
    const float after = fried->Instance->Fryed;
    EXPECT_GT(after, before);
    EXPECT_NEAR(after - before, 30.0f / 60.0f / 5.0f, 0.03f) << "a fifth of the frame time a frame";
    Picture("FryingPan");
    Frames(60);
    EXPECT_GT(butter->GetComponent<Butter>()->butterTime, 0.3f) << "the butter melts";
    EXPECT_GT(ButterColor::Instance()->LerpTime, 0.0f);
    EXPECT_TRUE(pipkin_test::Heard(".*FryingLoop.*")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard(".*MovementInPan.*")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard(".*FoodHitsPan.*")) << "the carrot lands: " << pipkin_test::HeardClips();
    Frames(120);
    EXPECT_FALSE(engine::GameObject::Find("Butter")) << "melted away in 3 s";

    // The pot.
    OpenTool(kBoilerScene, ToolType::Boiler);
    EXPECT_FALSE(engine::GameObject::Find("FryingPan")) << "one tool scene at a time";
    auto pot = engine::Ref<BoilerController>(
        std::dynamic_pointer_cast<BoilerController>(FryingPanController::Instance().shared()));
    ASSERT_TRUE(pot);
    ASSERT_TRUE(pot->BoilWaterSurface);
    const engine::Color base = pot->WaterColor();
    FoodGameObject* boiled = Carrot({-1.0f, 0.5f, 0.0f});
    ASSERT_TRUE(boiled);
    Frames(2);
    ASSERT_TRUE(boiled->GetComponent<BoilingFood>());
    const float b0 = boiled->Instance->Boiled;
    Frames(30);
    EXPECT_NEAR(boiled->Instance->Boiled - b0, 2.0f * 30.0f / 60.0f / 5.0f, 0.05f) << "twice dt / 5 a frame";
    Frames(90);
    EXPECT_GT(pot->BoillingPercentage, 0.9f) << "warmed up";
    const engine::Color tint = pot->WaterColor();
    const engine::Color target = boiled->Instance->OriginBlueprint->BoilColor;
    EXPECT_LT(std::abs(tint.r - target.r) + std::abs(tint.g - target.g) + std::abs(tint.b - target.b),
              std::abs(base.r - target.r) + std::abs(base.g - target.g) + std::abs(base.b - target.b) + 1e-4f)
        << "the water tints toward the carrot";
    Picture("Boiler");
    EXPECT_TRUE(pipkin_test::Heard(".*BoilingWaterLoop.*")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard(".*WaterSplash.*")) << "the carrot lands: " << pipkin_test::HeardClips();

    // Back to the character view: neither tool's parts are left.
    OpenTool("Tools/CharacterView", ToolType::CharacterView);
    EXPECT_FALSE(FryingPanController::Instance());
    EXPECT_FALSE(ButterColor::Instance());
    EXPECT_FALSE(engine::GameObject::Find("PotWater"));
}

} // namespace
} // namespace Brasko
