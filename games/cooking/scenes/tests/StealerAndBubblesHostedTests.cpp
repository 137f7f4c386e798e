// Two parts of the kitchen as the app places them, entered as the app enters them. Each tool's
// camera carries a touch stealer pinned by its depth anchor over the interface's back button: it
// sits where the button shows at the top-left, and a food under it is not taken by a press. The
// boiler's bubble groups are borrowed from the bubbles pool of "Game": twenty visits to the pot
// lend and take back the same two groups and add no particle system to the kitchen. The salt
// carried off the tray and shaken straight over a food on the table salts it, and the log says so.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kit/ViewportAnchors.h"
#include "games/cooking/scenes/Buttons.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/Placements.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayItem.h"

#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

using engine::Vector3;

// Shared steps for the three tests below, which drive the hosted app with injected touches and
// counted frames. A touch or a tool request takes effect only as frames run, so each is followed
// by a wait before anything is checked.
class StealerAndBubbles : public testing::KitchenHostedFixture {
protected:
    // Load only asks for the tool, so frames are run until InTool reports it. A failed wait
    // returns from this helper alone; the calling test goes on to its next line.
    void Open(const char* scene, ToolType tool) {
        ToolLoader::Instance()->Load(scene);
        ASSERT_TRUE(FramesUntil([tool] { return InTool(tool); }, 60.0)) << scene;
    }
    // Looked up by name on each call. Null when there is no such object or it has no Camera, so
    // callers assert the result before projecting with it.
    static engine::Ref<engine::Camera> ToolCamera() {
        auto go = engine::GameObject::Find("GameCamera");
        return go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    static int ParticleSystems() {
        return static_cast<int>(engine::Object::FindObjectsOfType<engine::ParticleSystem>(true).size());
    }
};

TEST_F(StealerAndBubbles, TheToolCamerasStealerSitsOverTheBackButtonAndKeepsAPressFromTheFood) {
    EnterTheCharacterView();
    auto camera = ToolCamera();
    ASSERT_TRUE(camera);
    // Searched for under the camera's own transform, not in the whole scene, so finding it also
    // proves that this camera carries it.
    auto stealerObject = camera->transform()->Find("TouchStealer");
    ASSERT_TRUE(stealerObject) << "the character view's camera carries the stealer";
    auto stealer = stealerObject->gameObject()->GetComponent<TouchStealer>();
    ASSERT_TRUE(stealer);
    ASSERT_TRUE(stealerObject->gameObject()->GetComponent<ViewportAnchor3D>());
    // Pinned by its anchor where the back button shows, whatever the view's shape.
    auto back = engine::GameObject::Find("BackButton");
    auto gui = GuiCamera::Instance();
    ASSERT_TRUE(back && gui && gui->Cam);
    // The button is seen by the interface's camera and the stealer by the tool's, so their world
    // positions can't be compared. Each is projected by its own camera and the two are matched on
    // screen, to within 2 units on each axis.
    const engine::Vector2 button = Screen(back->transform()->position(), *gui->Cam);
    const engine::Vector2 patch = Screen(stealerObject->position(), *camera);
    EXPECT_NEAR(patch.x, button.x, 2.0f);
    EXPECT_NEAR(patch.y, button.y, 2.0f);

    // A food on the table: a press takes it; with the stealer over it, the same press does not.
    auto fc = FoodController::Instance();
    auto blueprint = FoodBlueprint::Load("Food/Carrot.asset");
    ASSERT_TRUE(fc && blueprint);
    auto ground = GroundMarker::Instance();
    // Dropped from two units above the ground marker: with the ground at -3 it starts at y = -1.
    // Without a marker it starts at y = 2.
    auto* food =
        fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr, {-3.0f, (ground ? ground->Y : 0.0f) + 2.0f, 0.0f},
                       engine::Quat::identity, false, true, fc->FoodLayer);
    ASSERT_TRUE(food);
    // Time to fall and settle. The press is aimed at the position read after this, and would miss
    // a food still moving.
    Frames(90);
    auto drag = food->gameObject()->GetComponent<FoodDrag>();
    ASSERT_TRUE(drag);
    const Vector3 at = food->transform()->position();
    // The control for the check further down: this shows that such a press does take the food, so
    // a later refusal can't be put down to a bad aim.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(at, *camera));
    Frames(3);
    EXPECT_TRUE(drag->Dragging()) << "away from the stealer the press takes the food";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(at, *camera));
    Frames(30);
    // Read again, since the press and release may have shifted the food.
    const Vector3 rest = food->transform()->position();
    // Only x and y change; the stealer keeps its own z, and so its place in depth.
    stealerObject->SetPosition({rest.x, rest.y, stealerObject->position().z});
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Screen(rest, *camera));
    Frames(3);
    EXPECT_FALSE(drag->Dragging()) << "under the stealer the press is kept from the food";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Screen(rest, *camera));
    Frames(2);
}

TEST_F(StealerAndBubbles, TwentyVisitsToThePotBorrowAndGiveBackTheSameTwoBubbleGroups) {
    EnterTheCharacterView();
    auto pool = BubblesPool::Instance();
    ASSERT_TRUE(pool);
    // The pool holds exactly what one visit borrows, so during a visit every instance is lent and
    // the loops below may check them all.
    ASSERT_EQ(pool->instances.size(), static_cast<size_t>(kBoilerBubbleGroups));
    EXPECT_NE(Pool::Instance().get(), pool.get()) << "the trail pool stays the Pool instance";
    // No count can be -1, so the last comparison can't pass unless the first visit recorded its
    // number.
    int systemsAfterFirst = -1;
    for (int visit = 0; visit < 20; ++visit) {
        SCOPED_TRACE(visit);
        Open(kBoilerScene, ToolType::Boiler);
        Frames(5);
        ASSERT_EQ(pool->LentCount(), kBoilerBubbleGroups) << "the pot's groups are borrowed";
        for (const auto& lent : pool->instances) {
            // The pool hands out its base type; the cast gives null for an instance of another
            // kind, which the assert then catches.
            auto bubbles = engine::Ref<PoolableParticles>(std::dynamic_pointer_cast<PoolableParticles>(lent.shared()));
            ASSERT_TRUE(bubbles && bubbles->particles);
            EXPECT_TRUE(bubbles->Playing());
            EXPECT_LT(glm::length(bubbles->transform()->position()), 20.0f) << "in the pot, not parked";
        }
        Open(SceneNames::CharacterView, ToolType::CharacterView);
        Frames(2);
        EXPECT_EQ(pool->LentCount(), 0) << "given back as the pot goes";
        for (const auto& lent : pool->instances) {
            auto bubbles = engine::Ref<PoolableParticles>(std::dynamic_pointer_cast<PoolableParticles>(lent.shared()));
            ASSERT_TRUE(bubbles);
            EXPECT_FALSE(bubbles->Playing());
            // Checked apart from Playing, because a system that has stopped emitting can still
            // have live particles on screen.
            EXPECT_EQ(bubbles->particles->particleCount(), 0) << "no bubbles left over the next tool";
        }
        // The baseline is taken after the first visit, so whatever that visit sets up once is not
        // counted as growth, while anything added by the other nineteen is. Both counts are made
        // in the character view, so like is compared with like.
        if (visit == 0) systemsAfterFirst = ParticleSystems();
    }
    EXPECT_EQ(pool->instances.size(), static_cast<size_t>(kBoilerBubbleGroups));
    EXPECT_EQ(ParticleSystems(), systemsAfterFirst) << "the visits add no particle system";
}

TEST_F(StealerAndBubbles, TheSaltShakenStraightOverAFoodOnTheTableSaltsItAndTheLogSaysSo) {
    EnterTheCharacterView();
    auto fc = FoodController::Instance();
    auto blueprint = FoodBlueprint::Load("Food/Bread.asset");
    ASSERT_TRUE(fc && blueprint);
    auto ground = GroundMarker::Instance();
    auto* food =
        fc->CreateFood(fc->CreateFoodInstance(blueprint), nullptr, {0.0f, (ground ? ground->Y : 0.0f) + 2.0f, 0.0f},
                       engine::Quat::identity, false, true, fc->FoodLayer);
    ASSERT_TRUE(food && food->Instance);
    Frames(90);
    auto tray = TrayController::Instance();
    ASSERT_TRUE(tray && !tray->trayItems.empty());
    tray->Open();
    Frames(60);
    auto salt = tray->trayItems[0];
    // The test relies on the first tray item being the salt; a reordered tray stops here instead
    // of shaking another spice.
    ASSERT_EQ(salt->taste, SpiceTaste::SALT);
    auto camera = ToolCamera();
    ASSERT_TRUE(camera && salt->particleSystem);
    // Carried off the tray to the food, then put so that its grains fall straight onto it.
    engine::Vector2 finger = Screen(salt->transform()->position() + Vector3(0, 0.7f, 0), *camera);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
    Frames(2);
    // Each pass measures the gap on screen between the grains' source and the food, and moves the
    // finger by that much. With the source at (300, 400), the food at (500, 250) and the finger at
    // (310, 380), the target is (510, 230). The salt need not follow the finger exactly: the next
    // pass takes out what is left.
    for (int pass = 0; pass < 3; ++pass) {
        const engine::Vector2 target = finger + (Screen(food->transform()->position(), *camera) -
                                                 Screen(salt->particleSystem->transform()->position(), *camera));
        // Ten moves, one a frame, make a drag instead of a jump; the last, at 10 / 10, lands on
        // the target itself.
        for (int i = 1; i <= 10; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, finger + (target - finger) * (i / 10.0f));
            Frames(1);
        }
        finger = target;
        // The salt gets time to catch up, or the next pass would measure a gap that is still
        // closing.
        Frames(20);
    }
    ASSERT_TRUE(salt->outsideTray);
    // Read after the carrying, so grains spilled on the way don't count towards the rise.
    const float before = food->Instance->SpiceLevelOf(SpiceTaste::SALT);
    // One shake takes y off by 0, 8, 16, 24 and then brings it back through 24, 16, 8, 0, a frame
    // each. Ending where it began keeps the four shakes from drifting off the food.
    for (int shake = 0; shake < 4; ++shake) {
        for (int i = 0; i < 4; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, finger - engine::Vector2(0, 8.0f * i));
            Frames(1);
        }
        for (int i = 0; i < 4; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, finger - engine::Vector2(0, 24.0f - 8.0f * i));
            Frames(1);
        }
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
    // Grains still in the air need these frames to land before the hits and the level are read.
    Frames(30);
    // One hit is enough: the test asks that shaking over the food salts it, not that all four
    // shakes land.
    EXPECT_GE(salt->directHits, 1) << "the shakes land on the bread";
    EXPECT_GT(food->Instance->SpiceLevelOf(SpiceTaste::SALT), before);
    EXPECT_GE(CountLogs(engine::LogType::Log, "A shake of SALT seasons a food: BREAD"), 1);
}

} // namespace
} // namespace Brasko
