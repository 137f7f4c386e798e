// The bird with the real tree controller on the real map: it heads for the nearest tree with a free
// perch, lands over the approach point 5 units behind the perch, pecks one frame after it begins
// to idle, and flies off 5 away and 2 to its left when its tree is cut.
#include "games/nature/behaviour/FlyerBehaviour.h"

#include "games/nature/behaviour/Movement.h"

#include "games/nature/behaviour/tests/AnimalTestWorld.h"

#include "games/nature/world/TreeBrush.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Nature::BehaviourTesting {
namespace {

class FlyerTest : public AnimalWorld {
protected:
    TreeObjectInstance* PlantTree(engine::Vector2 at, int perches = 1) {
        auto brush = std::make_shared<TreeBrush>();
        brush->BrushId = TreeCategory::Pine;
        auto model = std::make_shared<NatureObject>();
        model->Radius = 1;
        model->StemRadius = 0.3f;
        for (int i = 0; i < perches; ++i) model->BirdPlacements.push_back({{0, 3, 0.5f}, {1, 0, 0, 0}});
        brushes.push_back(brush);
        brush->Trees.push_back(model);
        return trees->PlaceTree(at, brush.get(), model, true);
    }
    std::vector<std::shared_ptr<TreeBrush>> brushes;
};

TEST_F(FlyerTest, ABirdFliesToTheNearestFreePerchAndComesInFromBehindIt) {
    TreeObjectInstance* near = PlantTree(land + engine::Vector2(6, 0));
    TreeObjectInstance* far = PlantTree(land + engine::Vector2(-15, 0));
    ASSERT_TRUE(near && far);
    auto bird = MakeAnimal<FlyerBehaviour>("Bird", land, AnimalCategory::Bird);
    Frames(1);
    EXPECT_EQ(bird->targetTree(), near);
    EXPECT_EQ(bird->flyingState, FlyingState::FLYING);
    EXPECT_TRUE(bird->movement->isFlying);
    EXPECT_EQ(bird->state(), AnimationState::MOVE);
    const engine::Vector3 perch = bird->PerchPoint();
    // (The young tree grows a little each frame, and its perch with it.)
    EXPECT_NEAR(Flat(bird->movement->target, perch), 0, 0.05f) << "the steering heads for the perch";
    // Within 5 of it the bird lands: the approach point lies 5 back from the perch against its
    // facing.
    bird->StopInTree(near);
    EXPECT_EQ(bird->flyingState, FlyingState::FLYING_IN);
    EXPECT_NEAR(glm::length(bird->originalTarget - bird->PerchPoint()), 5, 1e-3f);
    EXPECT_EQ(bird->movement->StandingAltitude, bird->PerchAltitude());
    // A second bird finds the only perch of the near tree taken and goes for the far one.
    auto second = MakeAnimal<FlyerBehaviour>("Bird2", land + engine::Vector2(2, 0), AnimalCategory::Bird);
    Frames(1);
    EXPECT_EQ(second->targetTree(), far);
}

TEST_F(FlyerTest, ThePerchedBirdPecksOneFrameAfterItBeginsToIdle) {
    TreeObjectInstance* tree = PlantTree(land + engine::Vector2(6, 0));
    auto bird = MakeAnimal<FlyerBehaviour>("Bird", land, AnimalCategory::Bird);
    auto model = engine::GameObject::Create("ZoomModel");
    model->transform()->SetParent(bird->transform(), false);
    bird->AnimationComponent = model->AddComponent<engine::Animation>();
    bird->AnimationComponent->SetPlayAutomatically(false);
    auto peck = engine::MakeRef<engine::AnimationClip>();
    peck->SetCurve("Head", "localPosition.y", engine::AnimationCurve::Constant(0, 1, 0));
    peck->SetWrapMode(engine::WrapMode::Once);
    bird->AnimationComponent->AddClip(peck, "bird_peck1");
    bird->PeckAnimationNames = {"bird_peck1"};
    Frames(1);
    bird->StopInTree(tree);
    bird->movement->position = bird->PerchPoint();
    bird->transform()->SetPosition(bird->PerchPoint());
    bird->flyingState = FlyingState::PECKING;
    bird->SwitchState(AnimationState::IDLE);
    EXPECT_TRUE(bird->activeAnimationName.empty());
    Frames(1);
    EXPECT_EQ(bird->activeAnimationName, "bird_peck1");
}

TEST_F(FlyerTest, ABirdWhoseTreeIsCutFliesOffFiveAwayAndTwoToItsLeft) {
    struct Case {
        engine::Vector2 offset; // the bird from the tree
        float yaw;              // its heading
        engine::Vector2 flight; // where it flies, from where it sits
    };
    const Case cases[] = {
        {{0, 3}, 0, {-2, 5}},  // north of the tree, facing north: left is west
        {{3, 0}, 90, {5, 2}},  // east of it, facing east: left is north
        {{-3, 0}, 0, {-7, 0}}, // west of it, facing north: away is west, and so is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << " yaw " << c.yaw);
        TreeObjectInstance* tree = PlantTree(land);
        ASSERT_NE(tree, nullptr);
        auto bird = MakeAnimal<FlyerBehaviour>("Bird", land + c.offset, AnimalCategory::Bird);
        Frames(1);
        ASSERT_EQ(bird->targetTree(), tree);
        bird->StopInTree(tree);
        bird->flyingState = FlyingState::PECKING;
        bird->SwitchState(AnimationState::IDLE);
        // Where it sits and how it faces, exactly (its first frame moved and turned it a little).
        bird->movement->MoveTowards({land.x + c.offset.x, 0, land.y + c.offset.y}, 100);
        bird->transform()->SetEulerAngles({0, c.yaw, 0});
        const engine::Vector3 at = bird->transform()->position();

        trees->RemoveTree(tree);
        EXPECT_EQ(bird->targetTree(), nullptr);
        EXPECT_EQ(bird->birdPlacement, nullptr);
        EXPECT_EQ(bird->flyingState, FlyingState::FLYING);
        EXPECT_EQ(bird->state(), AnimationState::MOVE);
        const Movement& m = *bird->movement;
        EXPECT_EQ(m.MaxSpeed, m.runSpeed);
        EXPECT_NEAR(m.target.x - at.x, c.flight.x, 1e-3f);
        EXPECT_NEAR(m.target.z - at.z, c.flight.y, 1e-3f);
        Frames(1);
        for (auto& r : records) r->Forget();
        records.clear();
        engine::Object::Destroy(bird->gameObject());
        Frames(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature::BehaviourTesting
