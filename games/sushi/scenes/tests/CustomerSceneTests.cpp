// The customers in the real restaurant scene: the first one comes in by the back door, walks to
// the counter and sits; the counter sees it; the change-customer button sends it out and the next
// one of the rotation comes in; the poke button reaches the seated customer.
#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class CustomerSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
    }
};

TEST_F(CustomerSceneTest, TheFirstCustomerWalksInSitsAndTheButtonSendsTheNextOneIn) {
    ASSERT_NE(game->characterManager, nullptr);
    CharacterManager& customers = *game->characterManager;
    ASSERT_EQ(customers.characters.size(), 3u);
    ASSERT_TRUE(FramesUntil([&] { return customers.GetActiveCharacter() != nullptr; }, 2.0));
    auto first = customers.GetActiveCharacter();
    EXPECT_TRUE(first->IsInRestaurant());
    EXPECT_EQ(customers.GetNumverOfActiveCharacters(), 1) << "the others wait outside, switched off";
    const auto startedAt = first->transform()->position();
    EXPECT_EQ(GetCounterHooks().Active(), nullptr) << "nobody sits at the counter yet";

    RestAt(StationType::Serving);
    ASSERT_TRUE(FramesUntil([&] { return first->IsAtServing(); }, 20.0)) << ToString(first->characterBehavior->State());
    EXPECT_GT(glm::length(first->transform()->position() - startedAt), 1.0f) << "it walked to its seat";
    // It is seen: its body is drawn, in front of the view.
    auto body = first->GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(body) << "the customer has a body to draw";
    // Its rig is built: the walk in and the sitting down were played by its animator's clips, their
    // events moving the visit on.
    EXPECT_TRUE(first->GetComponentInChildren<engine::SkinnedMeshRenderer>()) << "drawn as its rig";
    EXPECT_FALSE(first->characterAnimator->CurrentState().empty()) << "its animator plays";
    auto cam = manager->gameObject()->GetComponentInChildren<engine::Camera>();
    ASSERT_TRUE(cam);
    const auto onScreen = cam->WorldToViewportPoint(body->transform()->position() + engine::Vector3(0, 1.5f, 0));
    EXPECT_GT(onScreen.x, 0.2f);
    EXPECT_LT(onScreen.x, 0.8f);
    EXPECT_GT(onScreen.y, 0.45f) << "its head shows above the counter";
    EXPECT_LT(onScreen.y, 1.0f);
    EXPECT_GT(onScreen.z, 0.0f);
    ASSERT_NE(GetCounterHooks().Active(), nullptr);
    EXPECT_EQ(static_cast<int>(GetCounterHooks().Active()->GetCounterCharacterId()),
              static_cast<int>(first->characterID));
    auto* serving = dynamic_cast<ServingStation*>(manager->GetStation(StationType::Serving));
    ASSERT_TRUE(serving && serving->customers.activeCustomerAtServing);
    EXPECT_TRUE(serving->customers.activeCustomerAtServing());

    // The counter's poke button reaches it.
    CharacterPokeTool* poke = nullptr;
    for (const auto& p : engine::Object::FindObjectsOfType<CharacterPokeTool>())
        if (p) poke = p.get();
    ASSERT_TRUE(poke && poke->pokeAtServingStation);
    EXPECT_TRUE(poke->pokeAtServingStation());

    // The change-customer button: it stands up, the next in the rotation comes in.
    GUIManager* gui = nullptr;
    for (const auto& g : engine::Object::FindObjectsOfType<GUIManager>())
        if (g) gui = g.get();
    ASSERT_TRUE(gui && gui->customerLeaves);
    gui->customerLeaves();
    ASSERT_TRUE(FramesUntil([&] { return customers.GetActiveCharacter() != first; }, 3.0))
        << ToString(first->characterBehavior->State()) << " " << first->characterAnimator->CurrentState();
    auto next = customers.GetActiveCharacter();
    EXPECT_EQ(static_cast<int>(next->characterID), static_cast<int>(first->characterID) % 3 + 1);
    EXPECT_TRUE(first->IsLeavingRestaurant());
    EXPECT_TRUE(next->IsInRestaurant());
    // The leaver walks out and switches off; the newcomer reaches the counter.
    ASSERT_TRUE(FramesUntil([&] { return !first->IsActive(); }, 20.0))
        << ToString(first->characterBehavior->State()) << " " << first->characterAnimator->CurrentState();
    ASSERT_TRUE(FramesUntil([&] { return next->IsAtServing(); }, 20.0));
}

// On its rig the customer greets by the fridge and waits there while the child looks at the
// fridge; once the child goes on to the bench it walks off on its own (its clip's event starts the
// walk) and sits at the counter, unseen.
TEST_F(CustomerSceneTest, TheCustomerWaitsByTheFridgeWhileLookedAtThenWalksToItsSeatUnseen) {
    ASSERT_NE(game->characterManager, nullptr);
    CharacterManager& customers = *game->characterManager;
    ASSERT_TRUE(FramesUntil([&] { return customers.GetActiveCharacter() != nullptr; }, 2.0));
    auto first = customers.GetActiveCharacter();
    const auto state = [&] {
        return std::string(ToString(first->characterBehavior->State())) + " " +
               first->characterAnimator->CurrentState();
    };
    RestAt(StationType::Fridge);
    ASSERT_TRUE(FramesUntil([&] { return first->characterBehavior->State() == CharacterSate::WaitingAtFridge; }, 20.0))
        << state();
    Frames(90);
    EXPECT_EQ(first->characterBehavior->State(), CharacterSate::WaitingAtFridge) << "held while the child looks";
    RestAt(StationType::FoodPreparation);
    ASSERT_TRUE(FramesUntil([&] { return first->IsAtServing(); }, 20.0)) << state();
    EXPECT_EQ(first->characterBehavior->State(), CharacterSate::WaitingForFood);
}

} // namespace
} // namespace Maroki
