// What "Game" gives the kitchen's food and what it carries, entered as the app enters it: the
// device settings read from the authored filters (the limiter with its list, the anti-aliasing
// switch, the texture controller, the 60 fps cap, the developer readouts), the food's curves, eating
// time, shadow and small-screen filter, the tool's inner-collision rule reaching the contact filter;
// on the table a dropped food is heard hitting it, a picked-up one pops with its sound, lies with
// its shadow on the table and, hot, smokes and cools. When character select cannot be reached the
// kitchen stays and comes back on. Twenty round trips with food leave no object, body, fixture or
// joint behind; leaving mid-drag lets the food go; the visit writes nothing to the writable folders.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodBodies.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodCounter.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/food/PlateDrag.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/Diagnostics.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Brasko {
namespace {

using engine::Vector3;
using NativeBox2D::B2D;

class KitchenParts : public testing::KitchenHostedFixture {
protected:
    // Into the kitchen with the girl, on to the character view.
    void ToTheTable() {
        EnterTheCharacterView();
        if (HasFatalFailure()) return;
        auto loader = ToolLoader::Instance();
        loader->Load(SceneNames::CharacterView);
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0));
    }
    static engine::Ref<engine::Camera> ToolCamera() {
        auto go = engine::GameObject::Find("GameCamera");
        return go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    // A food of the built content dropped onto the table at `x` from `height` above it.
    static FoodGameObject* Drop(const char* key, float x, float height = 6.0f) {
        auto fc = FoodController::Instance();
        auto blueprint = FoodBlueprint::Load(key);
        if (!fc || !blueprint) return nullptr;
        auto ground = GroundMarker::Instance();
        const float y = (ground ? ground->Y : 0.0f) + height;
        return fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr, {x, y, 0.0f}, engine::Quat::identity, false,
                              true, fc->FoodLayer);
    }
    struct Trail {
        int objects, bodies, fixtures, joints;
    };
    static Trail Count() {
        B2Handle world = B2DWorld::Instance() ? B2DWorld::Instance()->World() : nullptr;
        return {static_cast<int>(engine::Object::FindObjectsOfType<engine::GameObject>(true).size()),
                world ? B2D::GetBodyCount(world) : -1, world ? B2D::GetProxyCount(world) : -1,
                world ? B2D::GetJointCount(world) : -1};
    }
};

TEST_F(KitchenParts, GameCarriesTheDeviceSettingsAndTheFoodsSettingsReadFromTheContent) {
    ToTheTable();
    auto limiter = SimplyLimiter::Instance();
    ASSERT_TRUE(limiter) << "the limiter is in Game";
    EXPECT_EQ(limiter->DeviceLockFilters.size(), 2u) << "Filters/Limiter.json lists the strong and modest limits";
    ASSERT_TRUE(limiter->DefaultDeviceLockFilter);
    EXPECT_EQ(limiter->DefaultDeviceLockFilter->MaxFoodAmount, 30);
    EXPECT_EQ(limiter->DefaultDeviceLockFilter->MaxSlices, 6);
    ASSERT_TRUE(limiter->CurrentDeviceLockFilter);
    auto fc = FoodController::Instance();
    ASSERT_TRUE(fc);
    EXPECT_EQ(fc->MaxTableFood, limiter->CurrentDeviceLockFilter->MaxFoodAmount) << "the food takes the chosen limits";
    auto quality = engine::Object::FindObjectOfType<QualitySet>();
    ASSERT_TRUE(quality && quality->AntialiasingFilter);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "AntialisingFilter NOT passed") +
                  CountLogs(engine::LogType::Log, "AntialisingFilter passed"),
              1);
    ASSERT_TRUE(engine::Object::FindObjectOfType<FrameRate>());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    auto textures = TextureController::Instance();
    ASSERT_TRUE(textures);
    ASSERT_FALSE(textures->Textures.empty());
    EXPECT_TRUE(textures->Textures[0]->HighResFilter && textures->Textures[0]->MediumResFilter);
    EXPECT_GT(textures->Load(), 0) << "the pictures it lists exist";
    auto label = engine::Object::FindObjectOfType<Version>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Label().rfind(" Build cooking: ", 0), 0u);
    ASSERT_TRUE(engine::Object::FindObjectOfType<FPSCounter>());
    auto counter = engine::Object::FindObjectOfType<FoodCounter>();
    ASSERT_TRUE(counter);

    // The food's settings.
    EXPECT_FALSE(fc->FoodEatCurve.keys().empty());
    EXPECT_FLOAT_EQ(fc->FoodEatCurve.Evaluate(0.65f), 1.0f) << "in the mouth before the food goes";
    EXPECT_FLOAT_EQ(fc->FoodEatScaleCurve.Evaluate(0.65f), 1.0f) << "shrunk away before the food goes";
    EXPECT_NEAR(fc->FoodSelectPopScaleCurve.Evaluate(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(fc->FoodSelectPopScaleCurve.Evaluate(1.0f), 0.0f, 1e-6f);
    EXPECT_GT(fc->FoodSelectPopScaleCurve.Evaluate(0.3f), 0.9f);
    EXPECT_GT(fc->FoodEatTime, 0.0f);
    EXPECT_TRUE(fc->ShadowMesh && fc->ShadowMaterial);
    ASSERT_TRUE(fc->SmallScreenFilter) << "Filters/SmallScreen.json";

    // The tool's inner-collision rule reaches the contact filter.
    auto root = ToolRootController::Instance();
    EXPECT_FALSE(AllowFoodInnerCollision());
    root->AllowFoodInnerCollision = true;
    root->Settings();
    EXPECT_TRUE(AllowFoodInnerCollision());
    root->AllowFoodInnerCollision = false;
    root->Settings();
    EXPECT_FALSE(AllowFoodInnerCollision());

    // Two foods counted by the developer's counter.
    ASSERT_TRUE(Drop("Food/Carrot.asset", -2.0f));
    ASSERT_TRUE(Drop("Food/Potato.asset", 2.0f));
    Frames(5);
    EXPECT_EQ(counter->foodObjects, 2);
    EXPECT_EQ(counter->foodOrigins, 2);
    EXPECT_EQ(counter->Text().find("2 food objects \n") != std::string::npos, true) << counter->Text();
}

TEST_F(KitchenParts, OnTheTableAFoodIsHeardPopsLiesInItsShadowAndSmokesWhenHot) {
    ToTheTable();
    engine::AudioTrace::Start();
    FoodGameObject* carrot = Drop("Food/Carrot.asset", -1.5f);
    FoodGameObject* potato = Drop("Food/Potato.asset", 2.5f, 3.0f);
    ASSERT_TRUE(carrot && potato);
    Frames(90);
    EXPECT_TRUE(pipkin_test::Heard("FoodHitWall.*")) << "dropped onto the table: " << pipkin_test::HeardClips();

    // The shadow on the table under the food, drawn while it lies there.
    ASSERT_TRUE(carrot->shadow) << "the character view lets food cast shadows";
    engine::Matrix4x4 m(1.0f);
    float alpha = 0.0f;
    EXPECT_TRUE(carrot->shadow->Placement(carrot->Instance->rootAABB, m, alpha));
    EXPECT_GT(alpha, 0.1f);
    const Vector3 blob = engine::Vector3(m * engine::Vector4(0.0f, -0.78f, 0.0f, 1.0f));
    EXPECT_NEAR(blob.y, GroundMarker::Instance()->Y, 0.6f) << "the shadow sits on the table top";
    EXPECT_NEAR(blob.x, carrot->transform()->position().x, 1.0f);
    if (const char* dir = std::getenv("LEFT49_PICTURES")) {
        engine::ScreenCapture::CaptureScreenshot(std::string(dir) + "/table-shadow.png");
    }

    // A finger on it: the pick-up pop, heard, squashes it and it comes back to its size.
    auto camera = ToolCamera();
    ASSERT_TRUE(camera);
    const Vector3 at = carrot->GetCenterInWorld();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(at, *camera));
    float smallest = 1.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        smallest = std::min(smallest, carrot->renderScale.x);
    }
    EXPECT_TRUE(carrot->GetComponent<FoodDrag>() && carrot->GetComponent<FoodDrag>()->Dragging())
        << "the finger carries the food";
    EXPECT_LT(smallest, 0.9f) << "popped";
    EXPECT_NEAR(carrot->renderScale.x, 1.0f, 0.02f) << "and back";
    EXPECT_TRUE(pipkin_test::Heard("FoodSelectPop.*")) << pipkin_test::HeardClips();
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(at, *camera));
    Frames(30);

    // Hot from a tool, it smokes on the table and cools.
    auto hub = ParticleHub::Instance();
    ASSERT_TRUE(hub && hub->FoodSmoke);
    potato->Instance->Heat = 1.0f;
    Frames(30);
    EXPECT_TRUE(hub->FoodSmoke->started) << "the smoke's template was copied out and fired";
    EXPECT_LT(potato->Instance->Heat, 1.0f);
}

TEST_F(KitchenParts, WhenCharacterSelectCannotBeReachedTheKitchenStaysAndComesBackOn) {
    ToTheTable();
    auto gui = GUIController::Instance();
    ASSERT_TRUE(gui);
    gui->ReturnWaitFrames = 0;
    // The navigator is busy with a tool's scene as the way back is asked for.
    ToolLoader::Instance()->Load(SceneNames::CuttingBoard);
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    ASSERT_TRUE(FramesUntil([&] { return navigator->IsBusy(); }, 10.0));
    gui->LoadCharacterSelect();
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Character select could not be reached; the kitchen stays"), 1);
    Frames(5);
    ASSERT_TRUE(GUIController::Instance()) << "Game is still loaded";
    EXPECT_TRUE(navigator->SceneIsLoaded(ScopedScene(SceneNames::Game)));
    for (const auto& part : gui->kitchenParts) EXPECT_TRUE(part->activeSelf()) << part->name();
    EXPECT_TRUE(FramesUntil([] { return InTool(ToolType::CuttingBoard); }, 60.0)) << "faded in, touch on";
}

TEST_F(KitchenParts, TwentyRoundTripsWithFoodLeaveNothingBehindAndTheVisitWritesNothing) {
    Frames(10);
    const auto before = WritableFolders();
    ToTheTable();
    for (const char* key : {"Food/Carrot.asset", "Food/Potato.asset", "Food/Broccoli.asset"}) ASSERT_TRUE(Drop(key, 0));
    Frames(120);
    auto loader = ToolLoader::Instance();
    const auto roundTrip = [&] {
        // Each food on the table borrows a trail as a frying food does; it is given back as the
        // food's object goes with the swap.
        if (auto pool = Pool::Instance())
            for (const auto& f : FoodController::Instance()->GetActiveFood())
                if (f->Object) pool->GetInstance(f->Object->gameObject());
        loader->Load(SceneNames::CuttingBoard);
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CuttingBoard); }, 60.0));
        loader->Load(SceneNames::CharacterView);
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0));
        Frames(30); // the table's food back in its place
    };
    roundTrip();
    const Trail first = Count();
    for (int trip = 1; trip < 20; ++trip) {
        SCOPED_TRACE(trip);
        roundTrip();
    }
    const Trail last = Count();
    EXPECT_EQ(last.objects, first.objects) << "scene objects";
    EXPECT_EQ(last.bodies, first.bodies) << "bodies";
    EXPECT_EQ(last.fixtures, first.fixtures) << "fixtures";
    EXPECT_EQ(last.joints, first.joints) << "joints";
    ASSERT_TRUE(Pool::Instance()) << "Game's trail pool";
    EXPECT_EQ(Pool::Instance()->LentCount(), 0) << "no trail left lent";
    EXPECT_EQ(FoodController::Instance()->GetActiveFood().size(), 3u);
    EXPECT_EQ(FoodController::Instance()->GetTableFood().size(), 3u);

    // Leaving mid-drag: a finger holding a food as the kitchen goes back to character select.
    FoodGameObject* food = FoodController::Instance()->GetActiveFood().back()->Object; // (drawn on top)
    ASSERT_TRUE(food);
    auto camera = ToolCamera();
    const Vector3 at = food->GetCenterInWorld();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(at, *camera));
    Frames(5);
    ASSERT_TRUE(food->GetComponent<FoodDrag>()->Dragging());
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen(at + Vector3(1.0f, 2.0f, 0.0f), *camera));
    Frames(2);
    auto back = engine::GameObject::Find("BackButton");
    back->GetComponent<BackButton>()->TriggerOnRelease();
    ASSERT_TRUE(FramesUntil(
        [] {
            return StartMenuTest::Instance() && StartMenuTest::Instance()->IsInCharacterSelect() &&
                   !GUIController::Instance();
        },
        60.0))
        << "character select, the kitchen gone with the food under the finger";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(at, *camera));
    Frames(5);
    EXPECT_FALSE(FoodController::Instance());
    EXPECT_EQ(CountLogs(engine::LogType::Error, ""), 0);
    ASSERT_TRUE(FramesUntil(
        [] {
            auto menu = StartMenuTest::Instance();
            return menu && !menu->IsFadeing() && menu->newHomeButton && menu->newHomeButton->activeInHierarchy();
        },
        60.0));
    auto menu = StartMenuTest::Instance();
    Tap(Screen(menu->newHomeButton->transform()->position(), *engine::Camera::main()), 2);
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(10);
    ExpectUnchanged(before);
}

TEST_F(KitchenParts, APlateIsCarriedUprightByAFingerAndLetGoWhenItGoesMidDrag) {
    ToTheTable();
    const Trail before = Count();
    auto plate = engine::GameObject::Create("Plate");
    plate->SetActive(false);
    plate->transform()->SetPosition({-4.0f, GroundMarker::Instance()->Y + 1.0f, 0.0f});
    plate->transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, 20.0f));
    auto body = plate->AddComponent<B2DBody>();
    body->type = B2_DYNAMIC_BODY;
    body->UserData = Box2DCollisionLayers::plate;
    auto box = plate->AddComponent<B2DBoxShape>();
    box->width = 1.5f;
    box->height = 0.2f;
    plate->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 0.6f, 1.0f});
    auto drag = plate->AddComponent<PlateDrag>();
    plate->SetActive(true);
    Frames(60);
    auto camera = ToolCamera();
    const Vector3 from = plate->transform()->position();
    const Vector3 to = from + Vector3(2.0f, 3.0f, 0.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(from, *camera));
    Frames(3);
    ASSERT_TRUE(drag->Dragging()) << "the finger on the plate takes it";
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen(from + (to - from) * (i / 20.0f), *camera));
        Frames(1);
    }
    Frames(30);
    EXPECT_LT(glm::length(engine::Vector2(plate->transform()->position() - to)), 0.5f) << "it follows the finger";
    EXPECT_NEAR(B2D::GetAngle(body->body), 0.0f, 0.05f) << "and rights itself";
    EXPECT_EQ(Count().joints, before.joints + 1);
    // The plate goes under the finger: its joint goes with it, the finger is let go.
    engine::Object::Destroy(plate);
    Frames(3);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(to, *camera));
    Frames(3);
    EXPECT_EQ(Count().joints, before.joints);
    EXPECT_EQ(Count().bodies, before.bodies);
}

TEST_F(KitchenParts, APlateWithoutItsReleaseSoundStillOpensTheKitchen) {
    EnterCharacterSelect();
    auto plate = engine::GameObject::Find("Plate_Boy");
    ASSERT_TRUE(plate);
    plate->GetComponent<CharacterSelectButton>()->releaseSoundFx = nullptr;
    engine::AudioTrace::Start();
    Tap(Screen(plate->transform()->position() + Vector3(0.0f, 2.0f, 0.0f), *engine::Camera::main()), 2);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "The Boy plate has no release sound"), 1);
    EXPECT_FALSE(pipkin_test::Heard("PlateReleaseBoy.*"));
    ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0)) << "the kitchen opens all the same";
    EXPECT_EQ(CharacterChoice::CharacterToLoad, Character::BOY);
}

} // namespace
} // namespace Brasko
