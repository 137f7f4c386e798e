// A ground animal's meal on the real island in the close-up view, from the scan to the end of the
// reaction: the surprise, the run to the food, the reaction clip; a loved food makes a kid grow at
// its first chewing frame and counts a favourite meal; a disliked food is shaken once and is never
// chosen again while it stays the last eaten; a food taken by another animal, or gone, sends the
// animal back to idle; an animal stuck for more than 2 seconds on its way gives up.
#include "games/nature/behaviour/TerrestrialBehaviours.h"
#include "games/nature/behaviour/tests/GroundAnimalScene.h"

#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulation.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::ClipName;
using GroundTesting::GroundAnimalScene;

class GroundAnimalsEating : public GroundAnimalScene {
protected:
    void SetUp() override {
        GroundAnimalScene::SetUp();
        ZoomView();
    }
    // A hare whose meals fall due at once, with its loved and disliked food.
    engine::Ref<TerrestrialBehaviour> Hungry(GrowthState growth, FoodCategory loved, FoodCategory disliked,
                                             float speeds = 1) {
        auto templ = MakeTemplate();
        auto b = templ->GetComponent<TerrestrialBehaviour>();
        b->EatPeriodRange = {0.1f, 0.1f};
        b->LovedFood = 1 << static_cast<int>(loved);
        b->DislikedFood = 1 << static_cast<int>(disliked);
        auto m = templ->GetComponent<Movement>();
        m->WalkSpeedRange *= speeds;
        m->RunSpeedRange *= speeds;
        return Spawn(templ, {50, 50}, growth);
    }
    bool Eats(const engine::Ref<TerrestrialBehaviour>& hare) {
        return FramesUntil([&] { return hare->terrestrialState() == TerrestrialState::EAT; }, 2);
    }
};

TEST_F(GroundAnimalsEating, ALovedFoodMakesAKidGrowAtItsFirstChewAndCountsAFavouriteMeal) {
    auto berry = Grow(FoodCategory::BlueBerry, {53, 50});
    ASSERT_TRUE(berry);
    Frames(40);
    auto hare = Hungry(GrowthState::Kid, FoodCategory::BlueBerry, FoodCategory::Fish);
    ASSERT_TRUE(hare);
    ASSERT_TRUE(Eats(hare));
    EXPECT_EQ(hare->foodTarget, berry);
    EXPECT_EQ(berry->Eater.get(), static_cast<AnimalMind*>(hare.get()));
    auto* eating = hare->eatingBehaviour.get();
    EXPECT_TRUE(eating->doingSurpriseFlag) << "the meal begins with the surprise";
    EXPECT_TRUE(hare->ActiveClipIs(ClipName("lookAround")));
    ASSERT_TRUE(FramesUntil([&] { return eating->IsEating(); }, 20)) << "it reached the berry";
    EXPECT_EQ(eating->currentEatingAnimationName, ClipName("eatVeryHappy"));
    EXPECT_TRUE(eating->lovingFood);
    // Growth comes with the first frame inside the chew window (0.3, 0.8], not before.
    engine::AnimationState* clip = hare->activeAnimation->GetState(ClipName("eatVeryHappy"));
    ASSERT_NE(clip, nullptr);
    bool grewInWindow = false;
    while (eating->IsEating() && berry) {
        const float before = clip->time();
        const GrowthState was = hare->animalGameObject->Growth;
        Frames(1);
        if (was != hare->animalGameObject->Growth) {
            // The frame the behaviour first sees the clip past 0.3 (it may read it before or after
            // the clip player moves it on in that frame).
            EXPECT_LE(before, 0.3f + 1.0f / 60 + 1e-4f);
            EXPECT_GT(clip->time(), 0.3f);
            grewInWindow = true;
        }
    }
    EXPECT_TRUE(grewInWindow);
    EXPECT_EQ(hare->animalGameObject->Growth, GrowthState::Teenager) << "one stage up, once";
    Frames(2);
    EXPECT_EQ(hare->numberTimesAteFavouriteFood, 1);
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::IDLE);
    EXPECT_FALSE(hare->foodTarget);
    EXPECT_FALSE(berry) << "a chewed food is eaten up";
}

TEST_F(GroundAnimalsEating, ADislikedFoodIsShakenOnceAndNeverChosenAgainWhileItIsTheLastEaten) {
    auto acorn = Grow(FoodCategory::Acorn, {53, 50});
    ASSERT_TRUE(acorn);
    Frames(40);
    auto hare = Hungry(GrowthState::Kid, FoodCategory::BlueBerry, FoodCategory::Acorn);
    ASSERT_TRUE(hare);
    ASSERT_TRUE(Eats(hare));
    auto* eating = hare->eatingBehaviour.get();
    ASSERT_TRUE(FramesUntil([&] { return eating->IsEating(); }, 20));
    EXPECT_EQ(eating->currentEatingAnimationName, ClipName("eatSad"));
    int shakes = 0;
    float lastShake = 0;
    while (eating->IsEating()) {
        Frames(1);
        ASSERT_TRUE(acorn) << "a shaken food stays";
        if (acorn->shakeTimer > lastShake) ++shakes;
        lastShake = acorn->shakeTimer;
    }
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(hare->lastEatenFood, acorn);
    EXPECT_EQ(hare->animalGameObject->Growth, GrowthState::Kid) << "no growth from a disliked food";
    EXPECT_EQ(hare->numberTimesAteFavouriteFood, 0);
    // Three more seconds of meals falling due: the acorn is never chosen again.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        ASSERT_FALSE(hare->candidateFood == acorn);
        ASSERT_NE(hare->terrestrialState(), TerrestrialState::EAT);
    }
}

TEST_F(GroundAnimalsEating, AFoodTakenByAnotherOrGoneSendsTheAnimalBackToIdle) {
    enum class Then { TakenByAnother, Gone };
    for (Then then : {Then::TakenByAnother, Then::Gone}) {
        SCOPED_TRACE(then == Then::Gone ? "gone" : "taken");
        auto mushroom = Grow(FoodCategory::Mushroom, {53, 50});
        ASSERT_TRUE(mushroom);
        Frames(40);
        auto hare = Hungry(GrowthState::Adult, FoodCategory::BlueBerry, FoodCategory::Fish);
        auto other = Spawn(MakeTemplate(), {60, 60});
        ASSERT_TRUE(hare && other);
        ASSERT_TRUE(Eats(hare));
        Frames(10);
        if (then == Then::TakenByAnother) mushroom->Eater = engine::Ref<AnimalMind>(other);
        else mushroom->DestroyMe();
        // A destroyed object goes at the end of the frame; the animal sees it gone in the next.
        Frames(2);
        EXPECT_FALSE(hare->foodTarget);
        EXPECT_EQ(hare->terrestrialState(), TerrestrialState::IDLE);
        engine::Object::Destroy(hare->gameObject());
        engine::Object::Destroy(other->gameObject());
        if (mushroom) mushroom->DestroyMe();
        Frames(1);
    }
}

TEST_F(GroundAnimalsEating, AnAnimalStuckOnItsWayForMoreThanTwoSecondsGivesUp) {
    auto mushroom = Grow(FoodCategory::Mushroom, {56, 50});
    ASSERT_TRUE(mushroom);
    Frames(40);
    // An animal that cannot move at all: its speeds are 0 (never NaN for it either).
    auto hare = Hungry(GrowthState::Adult, FoodCategory::BlueBerry, FoodCategory::Fish, 0);
    ASSERT_TRUE(hare);
    ASSERT_TRUE(Eats(hare));
    auto* eating = hare->eatingBehaviour.get();
    ASSERT_TRUE(FramesUntil([&] { return !eating->doingSurpriseFlag; }, 5)) << "the surprise ends";
    const float began = eating->towardsFoodTime;
    ASSERT_TRUE(FramesUntil([&] { return hare->terrestrialState() != TerrestrialState::EAT; }, 10));
    EXPECT_EQ(hare->terrestrialState(), TerrestrialState::IDLE);
    EXPECT_GT(engine::Time::time() - began, TerrestrialEatingBehaviour::kGiveUpTime);
    EXPECT_LT(engine::Time::time() - began, TerrestrialEatingBehaviour::kGiveUpTime + 1.5f);
    EXPECT_TRUE(std::isfinite(hare->movement->position.x));
    EXPECT_TRUE(std::isfinite(hare->speed));
    EXPECT_EQ(hare->numberTimesAteFavouriteFood, 0);
}

TEST_F(GroundAnimalsEating, TheLovedFoodTheChildDropsForAHungryThinkingKidEndsItsPopulationsHunger) {
    // The berry dropped 2 beyond where the kid will stand.
    auto berry = Drop(FoodCategory::BlueBerry, {50, 52});
    ASSERT_TRUE(berry);
    ASSERT_TRUE(berry->IsDroped());
    // The close-up camera 10 before the kid, facing it and the berry.
    cameras->mainCamera = cameras->zoomviewCamera.get();
    camera->transform()->SetPosition({50, GroundHeight() + 1, 40});
    camera->transform()->SetEulerAngles({0, 0, 0});
    auto templ = MakeTemplate();
    auto b = templ->GetComponent<TerrestrialBehaviour>();
    b->LovedFood = 1 << static_cast<int>(FoodCategory::BlueBerry);
    // A kid's meal falls due after 12 s, once it has been thinking for a while.
    b->EatPeriodRange = {24, 24};
    templ->GetComponent<Movement>()->WalkSpeedRange = {0, 0};
    templ->GetComponent<Movement>()->RunSpeedRange = {0, 0};
    auto population = std::make_shared<AnimalPopulationInstance>(std::make_shared<AnimalPopulation>());
    auto kid = Spawn(templ, {50, 50}, GrowthState::Kid);
    ASSERT_TRUE(kid);
    AnimalObjectInstance record(root->vegetationWorld(), kid->animalGameObject, population.get(), nullptr, 0, {50, 50});
    const float lastFavourite = population->LastFavTime;
    ASSERT_TRUE(FramesUntil([&] { return kid->terrestrialState() == TerrestrialState::EAT; }, 20));
    EXPECT_TRUE(kid->WasHungry) << "it chose the berry hungry, thinking of it";
    EXPECT_EQ(kid->foodTarget, berry);
    EXPECT_GT(population->LastFavTime, lastFavourite);
    EXPECT_FLOAT_EQ(population->LastFavTime, engine::Time::time());
    Frames(1);
    EXPECT_FALSE(kid->Hungry);
}

TEST_F(GroundAnimalsEating, AnAnimalRemovedMidMealLeavesItsFoodToTheNext) {
    auto mushroom = Grow(FoodCategory::Mushroom, {53, 50});
    ASSERT_TRUE(mushroom);
    Frames(40);
    auto first = Hungry(GrowthState::Adult, FoodCategory::BlueBerry, FoodCategory::Fish);
    ASSERT_TRUE(first);
    ASSERT_TRUE(Eats(first));
    ASSERT_EQ(mushroom->Eater.get(), static_cast<AnimalMind*>(first.get()));
    engine::Object::Destroy(first->gameObject());
    Frames(2);
    ASSERT_TRUE(mushroom);
    EXPECT_FALSE(mushroom->Eater) << "the eater gone is never followed";
    EXPECT_TRUE(mushroom->Feedable());
    auto next = Hungry(GrowthState::Adult, FoodCategory::BlueBerry, FoodCategory::Fish);
    ASSERT_TRUE(next);
    ASSERT_TRUE(Eats(next));
    EXPECT_EQ(next->foodTarget, mushroom);
}

} // namespace
} // namespace Feldra::Runtime::Nature
