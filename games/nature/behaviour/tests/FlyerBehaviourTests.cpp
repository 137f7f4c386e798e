// The bird with the real tree controller on the real map: it heads for the nearest tree with a free
// perch, lands over the approach point 5 units behind the perch, pecks one frame after it begins
// to idle, and flies off 5 away and 2 to its left when its tree is cut; and the game's own bird,
// built from the content and spawned by the registry, does all that on its own.
#include "games/nature/behaviour/FlyerBehaviour.h"

#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/ecosystem/AnimalController.h"

#include "games/nature/behaviour/Movement.h"

#include "games/nature/behaviour/tests/AnimalTestWorld.h"

#include "games/nature/world/TreeBrush.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST_F(FlyerTest, WithoutATreeABirdFliesToARandomPointAndThenDecidesAgain) {
    auto bird = MakeAnimal<FlyerBehaviour>("Bird", land, AnimalCategory::Bird);
    bird->FlyToTreeProbability = 0;
    Frames(1);
    EXPECT_EQ(bird->targetTree(), nullptr);
    EXPECT_EQ(bird->flyingState, FlyingState::FLYING);
    const engine::Vector3 first = bird->movement->target;
    int frames = 0;
    while (bird->movement->target == first && frames < 1200) {
        Frames(1, 0.05);
        ++frames;
    }
    EXPECT_NE(bird->movement->target, first) << "near its point it chose another";
    EXPECT_EQ(bird->flyingState, FlyingState::FLYING);
    EXPECT_EQ(bird->state(), AnimationState::MOVE);
    EXPECT_LT(Flat(bird->movement->position, first), 5.0f) << "it had come within 5 of the first";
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
        SCOPED_TRACE(::testing::Message() << c.offset.x << ", " << c.offset.y << " yaw " << c.yaw);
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

namespace Feldra::Runtime::Nature::BehaviourTesting {
namespace {

using BirdFromContent = ContentIsland;

TEST_F(BirdFromContent, ASpawnedBirdPerchesPecksAndFliesOffWhenItsTreeIsCut) {
    auto brush = std::make_shared<TreeBrush>();
    brush->BrushId = TreeCategory::Pine;
    auto model = std::make_shared<NatureObject>();
    model->Radius = 1;
    model->StemRadius = 0.3f;
    model->BirdPlacements = {{{0, 3, 0.5f}, {1, 0, 0, 0}}};
    brush->Trees.push_back(model);
    TreeObjectInstance* tree = trees->PlaceTree({50, 50}, brush.get(), model, true);
    ASSERT_NE(tree, nullptr);
    tree->GrowTo(1);

    const engine::Ref<engine::GameObject> templ = AnimalTemplates::Get("Animals/Bird");
    ASSERT_TRUE(templ) << "the content has the bird";
    AnimalObjectInstance* record = registry->SpawnAnimal({58, 50}, templ, nullptr, nullptr, {0, 0, 0});
    ASSERT_NE(record, nullptr);
    Frames(1);
    auto bird = record->animalGameObject->GetComponent<FlyerBehaviour>();
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->targetTree(), tree);
    ASSERT_FALSE(bird->PeckAnimations.empty()) << "its pecks are its model's clips";

    // A minute of game time at 30 frames a second is ample to fly 8 units and come in.
    int frames = 0;
    while (bird->flyingState != FlyingState::PECKING && frames < 1800) {
        Frames(1, 1.0 / 30);
        ++frames;
    }
    ASSERT_EQ(bird->flyingState, FlyingState::PECKING) << "perched";
    EXPECT_EQ(bird->state(), AnimationState::IDLE);
    EXPECT_LT(glm::length(bird->movement->position - bird->PerchPoint()), 3.0f);
    bool pecked = false;
    for (int i = 0; i < 30 && !pecked; ++i) {
        Frames(1, 1.0 / 30);
        pecked = !bird->activeAnimationName.empty();
    }
    EXPECT_TRUE(pecked) << "the first peck comes at once";

    const engine::Vector3 at = bird->transform()->position();
    const engine::Vector3 away = glm::normalize(engine::Vector3(at.x - 50, 0, at.z - 50));
    engine::Vector3 right = bird->transform()->right();
    right.y = 0;
    const engine::Vector3 expected = at + 5.0f * away - 2.0f * right;
    trees->RemoveTree(tree);
    EXPECT_EQ(bird->state(), AnimationState::MOVE);
    EXPECT_EQ(bird->flyingState, FlyingState::FLYING);
    EXPECT_NEAR(Flat(bird->movement->target, expected), 0, 1e-3f) << "5 away and 2 to the left";
    Frames(60, 1.0 / 30);
    EXPECT_GT(Flat(bird->transform()->position(), at), 1) << "and off it goes";
    for (float v : {bird->movement->position.x, bird->movement->position.y, bird->movement->position.z})
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
} // namespace Feldra::Runtime::Nature::BehaviourTesting
