// The chair follows its customer's rig (a cross-fade reaches it after a second, a plain switch at
// once, a stand-up lets go); the daruma's eyes never change on screen and change every second time
// it comes back into view.
#include "games/sushi/counter/CounterFurniture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// A customer whose only meaningful answer is its id, by which the chair picks the rig to follow.
// The id can be changed, so one type serves for both customers of the cross-fade.
struct Sitter : CounterCustomer {
    CounterCharacterId id = CounterCharacterId::Character_A;
    void PlateEnterOnConveyorBelt(bool) override {}
    void CancelReactToPlateEneter() override {}
    engine::Vector3 GetCounterPosition() const override { return {}; }
    CounterCharacterId GetCounterCharacterId() const override { return id; }
};

class CounterFurnitureTest : public engine::testing::EngineFixture {
protected:
    // A chair-shaped hierarchy at x with its seat 0.5 above.
    static engine::Ref<engine::Transform> Rig(const std::string& name, float x) {
        auto base = engine::GameObject::Create(name);
        base->transform()->SetPosition({x, 0, 0});
        auto joint = engine::GameObject::Create("chairBase_JNT");
        // Passing false keeps the joint's local pose, so it moves to the base's x. Keeping the
        // world pose would leave joint and seat at x = 0 for each rig, and the rigs could not be
        // told apart.
        joint->transform()->SetParent(base->transform(), false);
        auto seat = engine::GameObject::Create("chairSeat_JNT");
        seat->transform()->SetParent(joint->transform(), false);
        seat->transform()->SetLocalPosition({0, 0.5f, 0});
        return base->transform();
    }
};

TEST_F(CounterFurnitureTest, TheChairCrossFadesOverASecondAndSwitchesAtOnceWithout) {
    auto chair = engine::GameObject::Create("Chair")->AddComponent<ServingChair>();
    chair->renderedChair = Rig("Rendered", 0.0f);
    chair->chairCharachter_a = Rig("A", 2.0f);
    chair->chairCharachter_b = Rig("B", 4.0f);
    // Reads the seat of the rendered chair, not of the rig it copies. The path must match the
    // joint names given in Rig.
    auto seat = [&] { return chair->renderedChair->Find("chairBase_JNT/chairSeat_JNT")->position().x; };
    Sitter a, b;
    b.id = CounterCharacterId::Character_B;
    chair->SwitchChair(&a, false);
    chair->Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(seat(), 2.0f) << "a switch without cross-fade is immediate";
    chair->SwitchChair(&b, true);
    chair->Step(0.5f);
    // Half of the one-second fade from A at 2 to B at 4: 2 + (4 - 2) * 0.5 = 3.
    EXPECT_NEAR(seat(), 3.0f, 1e-4f) << "half-way after half a second";
    chair->Step(0.5f);
    EXPECT_NEAR(seat(), 4.0f, 1e-4f) << "on the new rig after one second";
    // The chair now belongs to b, so a late call for a must not release it.
    chair->RemoveFromChair(&a);
    EXPECT_TRUE(chair->IsSyncedToCharacter()) << "only the sitting customer lets go";
    chair->RemoveFromChair(&b);
    EXPECT_FALSE(chair->IsSyncedToCharacter());
    EXPECT_FALSE(chair->GetAnimator(CounterCharacterId::None));
}

TEST_F(CounterFurnitureTest, TheDarumasEyesChangeOnlyOutOfViewEverySecondReturn) {
    auto daruma = engine::GameObject::Create("Daruma")->AddComponent<Daruma>();
    for (int i = 0; i < 3; ++i) daruma->eyes.push_back(engine::GameObject::Create("Eyes" + std::to_string(i)));
    daruma->startingEye = daruma->eyes[1];
    bool out = false;
    // The daruma asks for its visibility through this lambda, which reads the local flag by
    // reference, so flipping out takes effect at the next Step.
    daruma->outOfView = [&] { return out; };
    daruma->Start();
    daruma->Step(0.25f);
    EXPECT_EQ(daruma->shownEye(), 1);
    EXPECT_TRUE(daruma->eyes[1]->activeSelf());
    EXPECT_FALSE(daruma->eyes[0]->activeSelf());
    for (int i = 0; i < 20; ++i) daruma->Step(0.5f);
    EXPECT_EQ(daruma->shownEye(), 1) << "on screen nothing changes";
    std::vector<int> shown;
    // A trip needs one step out of view and one back in, since a change of the flag between two
    // steps would go unnoticed.
    for (int trip = 0; trip < 4; ++trip) {
        out = true;
        daruma->Step(0.5f);
        out = false;
        daruma->Step(0.5f);
        shown.push_back(daruma->shownEye());
    }
    // Starting from eye 1, the first return keeps it and the second moves on to 2. The third keeps
    // 2, and the fourth wraps round from the last of the three eyes to 0.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 2, 0}));
}

} // namespace
} // namespace Maroki
