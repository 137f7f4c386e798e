// The physics toolkit's developer components: a still finger pulls with a zero impulse and a held
// touch is kept until its release, liquid taken shrinks the object to nothing, the soft body eases
// back to rest.
#include "games/cooking/physics/TestComponents.h"

#include "games/kit/tests/Physics2DFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brasko {
namespace {

using Components = GamesKit::testing::Physics2DFixture;

TEST_F(Components, ForceToMouseHoldsOnePressedTouchUntilItsRelease) {
    EXPECT_EQ(ForceToMouse::PullImpulse({2, 3, 5}, {2, 3, 10}), engine::Vector2(0, 0));
    EXPECT_EQ(ForceToMouse::PullImpulse({2, 3, 0}, {5, -1, 10}), engine::Vector2(3, -4));

    auto go = engine::GameObject::Create("pull");
    auto pull = go->AddComponent<ForceToMouse>();
    auto held = std::make_shared<GamesKit::Zuduze::STTouch>();
    auto other = std::make_shared<GamesKit::Zuduze::STTouch>();
    held->State = GamesKit::Zuduze::STTouchState::Hold;
    other->State = GamesKit::Zuduze::STTouchState::Press;
    other->Used = true;
    struct Step {
        GamesKit::Zuduze::STTouchState held, other;
        bool holdsOther;
    } steps[] = {
        {GamesKit::Zuduze::STTouchState::Hold, GamesKit::Zuduze::STTouchState::Press,
         true}, // a used press is taken too
        {GamesKit::Zuduze::STTouchState::Press, GamesKit::Zuduze::STTouchState::Hold, true}, // one at a time
        {GamesKit::Zuduze::STTouchState::Press, GamesKit::Zuduze::STTouchState::Release, false},
    };
    for (const Step& s : steps) {
        held->State = s.held;
        other->State = s.other;
        pull->OnTouch({held, other});
        EXPECT_EQ(pull->touch == other, s.holdsOther);
    }
}

TEST_F(Components, LiquidTakenShrinksTheFoodAndTheSoftBodyEasesToRest) {
    auto go = engine::GameObject::Create("food");
    auto food = go->AddComponent<FoodGameObjectTest>();
    food->LiquidAmount = 3.0f;
    food->Start();
    EXPECT_FLOAT_EQ(food->Liquidify(1.0f), 1.0f);
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(food->Liquidify(5.0f), 2.0f);
    EXPECT_FLOAT_EQ(food->LiquidAmount, 0.0f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(0.0f));
    EXPECT_FLOAT_EQ(food->Liquidify(5.0f), 0.0f);

    auto soft = go->AddComponent<SoftBody>();
    soft->strengthTarget = 1.0f;
    soft->strength = 0.5f;
    float last = 1.0f;
    for (int i = 0; i < 30; ++i) {
        soft->Ease(1.0f / 60.0f);
        EXPECT_LE(soft->strengthTarget, last);
        last = soft->strengthTarget;
    }
    EXPECT_LT(soft->strength, 0.05f);
    soft->Ease(1.0f); // a long frame lands at rest at once
    EXPECT_EQ(soft->strength, 0.0f);
}

} // namespace
} // namespace Brasko
