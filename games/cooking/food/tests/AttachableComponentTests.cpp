// The tools' per-food components: a choice made by type adds that component to a food object and
// carries the overlaps of the spawn, taken once and only while they live; no choice adds nothing.
#include "games/cooking/food/AttachableComponent.h"

#include "games/cooking/food/FoodGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Brasko {
namespace {

class SizzlingFood : public AttachableComponent {};

using CookingAttachable = engine::testing::EngineFixture;

TEST_F(CookingAttachable, TheChosenTypeIsAddedToTheFood) {
    const ComponentToAttach choice = ComponentToAttach::Of<SizzlingFood>();
    ASSERT_TRUE(choice);
    auto food = engine::GameObject::Create("Food");
    auto added = choice.AttachTo(*food);
    ASSERT_TRUE(added);
    EXPECT_TRUE(std::dynamic_pointer_cast<SizzlingFood>(added.shared()));
    EXPECT_EQ(food->GetComponent<SizzlingFood>().get(), added.get());

    auto other = engine::GameObject::Create("Other")->AddComponent<FoodGameObject>();
    auto gone = engine::GameObject::Create("Gone")->AddComponent<FoodGameObject>();
    added->SetInitialOverlaps({other, gone});
    engine::Object::Destroy(gone->gameObject());
    Frames(1);
    const auto overlaps = added->TakeInitialOverlaps();
    ASSERT_EQ(overlaps.size(), 1u) << "only the overlaps still alive";
    EXPECT_EQ(overlaps[0].get(), other.get());
    EXPECT_TRUE(added->TakeInitialOverlaps().empty()) << "taken once";
}

TEST_F(CookingAttachable, NoChoiceOrANonFoodTypeAddsNothing) {
    auto food = engine::GameObject::Create("Food");
    EXPECT_FALSE(ComponentToAttach().AttachTo(*food));
    // A bare type the engine cannot make (no factory) adds nothing, and leaves nothing behind.
    const ComponentToAttach bare(&engine::Type::Of<SizzlingFood>());
    EXPECT_FALSE(bare.AttachTo(*food));
    EXPECT_FALSE(food->GetComponent<SizzlingFood>());
}

} // namespace
} // namespace Brasko
