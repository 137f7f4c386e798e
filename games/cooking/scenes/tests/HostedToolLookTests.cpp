// The look of the kitchen's tools as the app shows them: the shelf's buttons pop up with their
// clips when pressed and settle back when the finger leaves them; the open shelf covers the hose
// and the glass; a food kept on the tray lies on a soft shadow; the deep fryer's pot fills the view
// with the basket down in the oil, and its bubbles and drips are authored in the hub; the oven's
// door has a see-through window over the food inside.
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/kitchen/ToolButton.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/stations/DeepFryer.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TraySpot.h"

#include "menu/scene/MenuScene.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Brasko {
namespace {

using engine::Vector2;
using engine::Vector3;

// Each test drives the hosted kitchen with real frames and injected touches, then reads the live
// scene: objects found by tag, name or singleton, their clips, materials and world bounds. The
// helpers turn those bounds into screen points and sizes through the kitchen's camera, so a test
// must have entered the character view before using them. Entry steps that can fail are wrapped in
// ASSERT_NO_FATAL_FAILURE, because an ASSERT inside a helper returns from that helper alone and
// the test would otherwise run on against a kitchen that never came up.
class ToolLookHosted : public testing::KitchenHostedFixture {
protected:
    // Goes by way of the character view, since that leaves the loader ready for use. Waiting on
    // InTool means the right tool is up, the fade's alpha is exactly 0 and touch is running, so a
    // tap made straight afterwards is taken.
    void EnterTool(ToolType tool) {
        ASSERT_NO_FATAL_FAILURE(EnterTheCharacterView());
        ToolLoader::Instance()->Load(tool);
        ASSERT_TRUE(FramesUntil([tool] { return InTool(tool); }, 60.0)) << "the tool came up";
    }
    static Vector2 OnKitchen(Vector3 world) { return Screen(world, *GameCamera::Instance()->cam); }
    // Takes the first mesh renderer on the named object or below it. A missing object or renderer
    // gives default bounds instead of a failure, so callers check that extents.x is above zero
    // before trusting a comparison.
    static engine::Bounds BoundsOf(const std::string& name) {
        auto go = engine::GameObject::Find(name);
        auto renderer = go ? go->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
        return renderer ? renderer->bounds() : engine::Bounds{};
    }
    // The share of the screen's height that a world box's height takes, seen at its middle.
    static float ScreenHeightShare(const engine::Bounds& b) {
        const auto& camera = *GameCamera::Instance()->cam;
        // Top and bottom are both taken at the centre's depth, so the box's own thickness does not
        // enlarge the result. With the top at y 900 and the bottom at 300 in a view 1000 pixels
        // high, the share is 0.6.
        const Vector2 top = Screen(b.center + Vector3(0.0f, b.extents.y, 0.0f), camera);
        const Vector2 bottom = Screen(b.center - Vector3(0.0f, b.extents.y, 0.0f), camera);
        return std::abs(top.y - bottom.y) / static_cast<float>(std::max(1, camera.pixelHeight()));
    }
};

TEST_F(ToolLookHosted, AShelfButtonPopsUpWhenPressedAndSettlesWhenTheFingerLeavesItAndTheShelfCoversTheHose) {
    ASSERT_NO_FATAL_FAILURE(EnterTheCharacterView());
    auto shelf = ShelfController::Instance();
    ASSERT_TRUE(shelf);
    const auto buttons = shelf->gameObject()->GetComponentsInChildren<ToolButton>();
    // The count is exact, so adding or removing a shelf button means changing it here.
    ASSERT_EQ(buttons.size(), 7u);
    for (const auto& b : buttons) {
        ASSERT_TRUE(b->IconAnimation) << b->ToolScene << ": the rigged button's clips";
        for (const char* clip : {"Activate", "ActiveIdle", "Deactivate"})
            EXPECT_TRUE(b->IconAnimation->GetState(clip)) << b->ToolScene << " " << clip;
        // The idle clip has to loop, as it plays for as long as the finger stays down.
        EXPECT_EQ(b->IconAnimation->GetState("ActiveIdle")->wrapMode(), engine::WrapMode::Loop);
    }
    // The fridge opens by itself first; then the shelf is opened.
    auto fridge = FridgeController::Instance();
    ASSERT_TRUE(FramesUntil([&] { return fridge->lastProg >= 0.99f; }, 20.0));
    shelf->QuickOpen();
    // The button's screen point is worked out once below, so the shelf must have stopped moving
    // first or the touch could miss.
    ASSERT_TRUE(FramesUntil([&] { return !shelf->IsClosed && !shelf->Animating(); }, 10.0)) << "the shelf opened";

    auto oven = engine::GameObject::FindWithTag("ToolButtonOven");
    ASSERT_TRUE(oven);
    auto button = oven->GetComponent<ToolButton>();
    const Vector2 on = OnKitchen(oven->transform()->position());
    // The touch is injected phase by phase instead of through Tap, because the checks look at the
    // button between press, slide and release.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, on);
    Frames(2);
    EXPECT_TRUE(button->animationActive);
    EXPECT_TRUE(button->IconAnimation->IsPlaying("Activate")) << "chosen, it pops up";
    ASSERT_TRUE(FramesUntil([&] { return button->IconAnimation->IsPlaying("ActiveIdle"); }, 2.0))
        << "then it keeps breathing while held";
    // Slid off onto the shelf beside the buttons: it settles back, and letting go there loads nothing.
    const Vector2 between = OnKitchen(oven->transform()->position() + Vector3(1.5f, 0.0f, 0.0f));
    // The same finger, 0, moves without lifting. The point must lie outside the oven button, or
    // the button would stay active.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, between);
    Frames(2);
    EXPECT_FALSE(button->animationActive);
    EXPECT_TRUE(button->IconAnimation->IsPlaying("Deactivate")) << "off the button, it settles";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, between);
    Frames(2);
    EXPECT_FALSE(button->toolStarted);

    // The open shelf's face stands in front of the hose and the glass where it covers them.
    const auto board = BoundsOf("ShelfBoard"), nozzle = BoundsOf("NozzleMesh"), glass = BoundsOf("DrinkingGlass");
    // These two guards catch a name that was not found, which would make the comparisons below
    // meaningless.
    ASSERT_GT(board.extents.x, 0.0f);
    ASSERT_GT(nozzle.extents.x, 0.0f);
    EXPECT_LT(board.center.x - board.extents.x, nozzle.center.x) << "the open shelf reaches over the hose";
    // Smaller z is nearer the camera, so the front face is the centre less half the depth: a
    // centre at 1.0 with a half depth of 0.2 puts it at 0.8.
    const float face = board.center.z - board.extents.z;
    EXPECT_LT(face, nozzle.center.z - nozzle.extents.z) << "nearer the camera";
    // The glass is optional here: when it is not found, its check is skipped.
    if (glass.extents.x > 0.0f) {
        EXPECT_LT(face, glass.center.z - glass.extents.z);
    }
    EXPECT_GT(face, -2.0f) << "behind a food floating over it";
}

TEST_F(ToolLookHosted, AFoodKeptOnATrayPlateLiesOnASoftShadowDrawnOverThePlateAndUnderTheFood) {
    ASSERT_NO_FATAL_FAILURE(EnterTheCharacterView());
    auto tray = TrayController::Instance();
    ASSERT_TRUE(tray && !tray->plates.empty());
    auto kept = FoodInstance::Create(engine::ScriptableObject::CreateInstance<FoodBlueprint>(), 998, false);
    // The blueprint is created blank, not loaded from content, so the food's size is given by hand
    // before it goes on the plate.
    kept->rootAABBSize = {2.0f, 2.0f, 1.0f};
    tray->plates[0]->AddFood(kept, 0.0f);
    // Time for the shadow to fade in; its alpha is checked further down.
    Frames(30);
    auto plateLook = tray->plates[0]->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(plateLook);
    auto shadows = tray->gameObject()->GetComponentsInChildren<TrayShadow>();
    // Counted over the whole tray, so food already lying on another plate would show up here too.
    ASSERT_EQ(shadows.size(), 1u) << "one food, one shadow";
    auto shadow = shadows[0];
    auto renderer = shadow->gameObject()->GetComponent<engine::MeshRenderer>();
    auto filter = shadow->gameObject()->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(renderer && filter && filter->sharedMesh()) << "it has something to draw";
    EXPECT_TRUE(renderer->enabled());
    EXPECT_GT(filter->sharedMesh()->vertexCount(), 3);
    ASSERT_TRUE(renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->renderQueue(), 2005) << "after the plates, before the food";
    EXPECT_GT(renderer->sharedMaterial()->color().a, 0.2f) << "faded in on the plate";
    const auto b = renderer->bounds();
    // The queue settles the drawing order; this settles the depth, with the shadow's centre nearer
    // the camera than the plate's front.
    EXPECT_LT(b.center.z, plateLook->bounds().center.z - plateLook->bounds().extents.z)
        << "in front of the plate's face";
    EXPECT_GT(b.extents.x, 0.3f) << "as wide as the food about";
    // No other check looks at the centre's x and y, so a NaN or infinity there would go unnoticed
    // without this one.
    EXPECT_TRUE(std::isfinite(b.center.x) && std::isfinite(b.center.y));
}

TEST_F(ToolLookHosted, TheDeepFryersPotFillsTheViewWithTheBasketDownAndItsBubblesAndDripsAreAuthored) {
    ASSERT_NO_FATAL_FAILURE(EnterTool(ToolType::DeepFryer));
    auto basket = DeepFryerBasket::Instance();
    ASSERT_TRUE(basket);
    auto grip = engine::GameObject::FindWithTag("DeepFryerBasket");
    ASSERT_TRUE(grip);
    // Measured before the tap, as the lowered basket is compared with it later.
    const float basketUp = ScreenHeightShare(BoundsOf("BasketModel"));
    EXPECT_GT(basketUp, 0.45f) << "the lifted basket fills much of the view";
    Tap(OnKitchen(grip->transform()->position()));
    ASSERT_TRUE(FramesUntil([&] { return !basket->StateUp; }, 5.0)) << "the basket went down";
    // StateUp tells that the basket's state has changed; the extra frames let the picture settle
    // before sizes are read.
    Frames(90);
    EXPECT_GT(ScreenHeightShare(BoundsOf("DeepFryer")), 0.6f) << "the pot fills the view as the other tools do";
    // A lifted share of 0.50 allows 0.40 to 0.60 once the basket is down.
    EXPECT_NEAR(ScreenHeightShare(BoundsOf("BasketModel")), basketUp, 0.1f) << "the camera keeps the basket's size";

    auto hub = ParticleHub::Instance();
    ASSERT_TRUE(hub);
    // The loop holds the addresses of the hub's fields, so that after FireEffect it reads what
    // each field holds then, not the reference it held before.
    for (auto* field : {&hub->DeepFryerBubbels, &hub->DeepFryerDripping}) {
        ASSERT_TRUE(*field) << "authored in the hub";
        hub->FireEffect(*field, grip->transform()->position(), 1);
        ASSERT_TRUE(*field && (*field)->started) << "fired as a live copy";
        ASSERT_FALSE((*field)->parts.empty());
        EXPECT_GE((*field)->parts[0]->particleCount(), 1);
    }
}

TEST_F(ToolLookHosted, TheOvensDoorHasASeeThroughWindowDrawnAfterTheFoodInside) {
    ASSERT_NO_FATAL_FAILURE(EnterTool(ToolType::Oven));
    auto window = engine::GameObject::Find("Window");
    ASSERT_TRUE(window);
    auto door = engine::GameObject::Find("Door");
    ASSERT_TRUE(door);
    // The window must be a direct child of the door; one nested deeper would fail.
    EXPECT_EQ(window->transform()->parent(), door->transform()) << "it swings with the door";
    auto renderer = window->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    // 3000 is where the transparent queue starts. The window sits at or above it and the door's
    // frame below it, so the frame is drawn with the solid things and the window over them.
    EXPECT_GE(renderer->sharedMaterial()->renderQueue(), 3000) << "after the opaque food";
    EXPECT_LT(renderer->sharedMaterial()->color().a, 0.6f) << "see-through";
    // Asks for the door's own renderer, since a search through its children could return the
    // window's.
    auto doorRenderer = door->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(doorRenderer && doorRenderer->sharedMaterial());
    EXPECT_LT(doorRenderer->sharedMaterial()->renderQueue(), 3000) << "the frame stays solid";
}

} // namespace
} // namespace Brasko
