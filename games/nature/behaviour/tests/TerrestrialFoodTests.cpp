// How a ground animal chooses its food, on the real island in the close-up view with food grown
// by the food registry and food dropped as the child drops it: loved food wins over near food and
// disliked food comes last, a hungry young animal with its bubble up (and a sleeping one) takes
// only dropped food, the food eaten last and food an animal at least as near already has are
// left alone.
#include "games/nature/behaviour/tests/GroundAnimalScene.h"

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::GroundAnimalScene;

// Loved and disliked foods are bit masks with one bit per category, so the category whose value is
// 3 gives 1 << 3 = 8. A mask of 0 names no food at all.
int Bit(FoodCategory kind) { return 1 << static_cast<int>(kind); }

class GroundAnimalsChoosingFood : public GroundAnimalScene {
protected:
    void SetUp() override {
        GroundAnimalScene::SetUp();
        ZoomView();
    }
};

// Each case lays out its foods, spawns one animal at `here`, sets one rule on it by hand and asks
// CheckForFood once. The lowest score wins: the distance, less 100 for a loved food, plus 100 for
// a disliked one, so 9 - 100 = -91 beats 1.
TEST_F(GroundAnimalsChoosingFood, TheScoreDecidesAndTheRulesLeaveSomeFoodAlone) {
    enum class Rule { None, HungryWithBubble, HungryWithoutBubble, Asleep, LastEatenIsFirstFood };
    struct FoodAt {
        FoodCategory kind;
        // Offset along x from the animal. The other offset is 0, so its size is also the distance
        // that enters the score.
        float dx;
        bool dropped;
    };
    struct Case {
        const char* what;
        std::vector<FoodAt> foods;
        int loved, disliked;
        Rule rule;
        GrowthState growth;
        int chosen; // index into foods, -1: none
    };
    // In the rule cases the food that must lose has the better score, so only the rule can explain
    // the result. With the bubble up, the berry scores 1 - 100 = -99 and still loses to the
    // dropped mushroom at 6; the next case keeps the same foods and takes the bubble away.
    const Case cases[] = {
        {"a loved food 9 away (-91) beats an ordinary one 1 away (1)",
         {{FoodCategory::Mushroom, 1, false}, {FoodCategory::BlueBerry, 9, false}},
         Bit(FoodCategory::BlueBerry),
         0,
         Rule::None,
         GrowthState::Adult,
         1},
        {"a disliked food 1 away (101) loses to an ordinary one 9 away (9)",
         {{FoodCategory::Acorn, 1, false}, {FoodCategory::Mushroom, 9, false}},
         0,
         Bit(FoodCategory::Acorn),
         Rule::None,
         GrowthState::Adult,
         1},
        {"a disliked food alone is still taken",
         {{FoodCategory::Acorn, 3, false}},
         0,
         Bit(FoodCategory::Acorn),
         Rule::None,
         GrowthState::Adult,
         0},
        {"a hungry kid with its bubble up takes only the food the child dropped",
         {{FoodCategory::BlueBerry, 1, false}, {FoodCategory::Mushroom, 6, true}},
         Bit(FoodCategory::BlueBerry),
         0,
         Rule::HungryWithBubble,
         GrowthState::Kid,
         1},
        {"without its bubble the hungry kid takes the loved berry on the bush",
         {{FoodCategory::BlueBerry, 1, false}, {FoodCategory::Mushroom, 6, true}},
         Bit(FoodCategory::BlueBerry),
         0,
         Rule::HungryWithoutBubble,
         GrowthState::Kid,
         0},
        {"a sleeping animal takes only dropped food",
         {{FoodCategory::Mushroom, 1, false}, {FoodCategory::RedBerry, 6, true}},
         0,
         0,
         Rule::Asleep,
         GrowthState::Adult,
         1},
        {"the food eaten last is never chosen while it stays last",
         {{FoodCategory::BlueBerry, 9, false}, {FoodCategory::Mushroom, 1, false}},
         Bit(FoodCategory::BlueBerry),
         0,
         Rule::LastEatenIsFirstFood,
         GrowthState::Adult,
         1},
    };
    auto templ = MakeTemplate();
    // No meal falls due while a case runs: the scan alone is asked.
    templ->GetComponent<TerrestrialBehaviour>()->EatPeriodRange = {1000, 1000};
    const engine::Vector2 here(50, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sized up front because it is filled in two passes: made[i] must stay the food of
        // foods[i], since `chosen` and the last-eaten rule both use that index.
        std::vector<engine::Ref<FoodGameObject>> made;
        // The dropped ones first: dropping takes two seconds.
        made.resize(c.foods.size());
        for (size_t i = 0; i < c.foods.size(); ++i)
            if (c.foods[i].dropped) made[i] = Drop(c.foods[i].kind, here + engine::Vector2(c.foods[i].dx, 0));
        for (size_t i = 0; i < c.foods.size(); ++i)
            if (!c.foods[i].dropped) made[i] = Grow(c.foods[i].kind, here + engine::Vector2(c.foods[i].dx, 0));
        // A food that did not appear, or appeared as the wrong sort, would make the choice below
        // meaningless, so the test stops here and prints its index.
        for (size_t i = 0; i < made.size(); ++i) {
            ASSERT_TRUE(made[i]) << i;
            ASSERT_EQ(made[i]->IsDroped(), c.foods[i].dropped) << i;
        }
        Frames(40); // the wild food has popped out
        // Spawned only after the 40 frames, so the animal has no time to act on the foods while
        // they grow.
        auto hare = Spawn(templ, here, c.growth);
        ASSERT_TRUE(hare);
        // The masks are set on the spawned animal and not on the template, which all the cases
        // share.
        hare->LovedFood = c.loved;
        hare->DislikedFood = c.disliked;
        // Cleared so that a choice found below can only come from the call of CheckForFood.
        hare->candidateFood = nullptr;
        switch (c.rule) {
        case Rule::None: break;
        case Rule::HungryWithBubble:
            hare->Hungry = true;
            hare->thoughtShown = true;
            break;
        case Rule::HungryWithoutBubble:
            hare->Hungry = true;
            hare->thoughtShown = false;
            break;
        case Rule::Asleep: hare->SwitchState(AnimationState::SLEEP); break;
        // made[0] is the loved berry, which would win with -91 against 1 if it were not the last
        // eaten.
        case Rule::LastEatenIsFirstFood: hare->lastEatenFood = made[0]; break;
        }
        // No frame runs between setting the rule and this call, so no update can change the state
        // first.
        hare->CheckForFood();
        if (c.chosen < 0) EXPECT_FALSE(hare->candidateFood);
        else EXPECT_EQ(hare->candidateFood, made[static_cast<size_t>(c.chosen)]);
        // Hunger alone must not set this: the hungry kid without its bubble expects false, as do
        // the sleeping animal and the plain cases.
        EXPECT_EQ(hare->WasHungry, c.rule == Rule::HungryWithBubble);
        engine::Object::Destroy(hare->gameObject());
        for (auto& food : made)
            if (food) food->DestroyMe();
        // Destroyed objects go at the end of a frame. The next case uses the same spot, so it must
        // not start with these still there.
        Frames(2);
    }
}

// One mushroom 3 away from the animal serves all the cases; only the place and the life of its
// eater change.
TEST_F(GroundAnimalsChoosingFood, AFoodWhoseEaterIsAtLeastAsNearIsLeftToIt) {
    auto templ = MakeTemplate();
    templ->GetComponent<TerrestrialBehaviour>()->EatPeriodRange = {1000, 1000};
    const engine::Vector2 here(50, 50);
    auto food = Grow(FoodCategory::Mushroom, here + engine::Vector2(3, 0));
    ASSERT_TRUE(food);
    Frames(40);
    struct Case {
        const char* what;
        // With 2 the eater stands at x 55, the food at 53 and the animal at 50: 2 against 3, so
        // the eater keeps it. With 4 it is 4 against 3 and the animal takes it.
        float eaterDx; // from the food
        bool eaterGone;
        bool taken;
    };
    const Case cases[] = {
        {"an eater nearer than the animal keeps it", 2, false, false},
        {"an eater exactly as near keeps it", 3, false, false},
        {"an eater farther away loses it", 4, false, true},
        {"an eater that is gone is never followed: the food is free", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto eater = Spawn(templ, here + engine::Vector2(3 + c.eaterDx, 0));
        auto hare = Spawn(templ, here);
        ASSERT_TRUE(eater && hare);
        // Both stand where they were put for the scan.
        eater->movement->position = {here.x + 3 + c.eaterDx, GroundHeight(), here.y};
        hare->movement->position = {here.x, GroundHeight(), here.y};
        // Set directly, so the scan meets an eater without a meal having to be played first.
        food->Eater = engine::Ref<AnimalMind>(eater);
        // The frame lets the destruction take effect while the test leaves food->Eater as it is.
        // The animal may have moved in that frame, so it is put back at distance 3.
        if (c.eaterGone) {
            engine::Object::Destroy(eater->gameObject());
            Frames(1);
            hare->movement->position = {here.x, GroundHeight(), here.y};
        }
        hare->candidateFood = nullptr;
        hare->CheckForFood();
        if (c.taken) EXPECT_EQ(hare->candidateFood, food);
        else EXPECT_FALSE(hare->candidateFood);
        // The same food goes on to the next case, which must start without an eater.
        food->Eater = nullptr;
        engine::Object::Destroy(hare->gameObject());
        if (eater) engine::Object::Destroy(eater->gameObject());
        Frames(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature
