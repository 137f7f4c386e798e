// Food items on the real world root and terrain library, seen by a zoom view camera: where a
// dragged food ends up when it is let go (lying, swimming, back in the stock, shrunk away), how
// far a drag may take it, unattended food out of sight, a stuck fish, a tap on a growing
// mushroom, ground edits that flood or dry food, the feedable cap, and an eater that goes.
#include "games/nature/ecosystem/QuarryFoodGameObject.h"
#include "games/nature/ecosystem/tests/FoodIsland.h"

namespace Feldra::Runtime::Nature::FoodTesting {
namespace {

// Each row drags one food to a chosen spot, lets it go and waits 90 frames. How it ended is then
// read from three things: whether the reference still holds an object, the food's state, and the
// stock's count.
TEST_F(FoodOnTheIsland, AFoodLetGoLiesSwimsShrinksAwayOrGoesBackToTheStock) {
    enum class Where { Land, Deep, Shallow, Blocked };
    enum class End { Lies, Swims, Vanishes, BackInStock };
    const struct {
        const char* name;
        bool isFish;
        Where where;
        End end;
    } cases[] = {
        {"a mushroom on land lies there", false, Where::Land, End::Lies},
        {"a mushroom over water splashes and shrinks away", false, Where::Deep, End::Vanishes},
        {"a fish over deep water keeps swimming", true, Where::Deep, End::Swims},
        {"a fish over shallow water returns", true, Where::Shallow, End::BackInStock},
        {"a mushroom by a tree stem returns", false, Where::Blocked, End::BackInStock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A blocked row starts from ordinary land; the stem placed below is the only thing that
        // sets it apart from the row where the mushroom lies.
        engine::Vector2 at = c.where == Where::Deep      ? DeepSpot()
                             : c.where == Where::Shallow ? ShallowSpot()
                                                         : LandSpot();
        // 0 means that this row placed no stem, and the clean-up at the end of the row relies on
        // it.
        CollisionKey stem = 0;
        if (c.where == Where::Blocked) {
            int segment = 0;
            // The stem has to stand before the drag, since the spot is judged when the food is let
            // go.
            stem = root->vegetationWorld()->PlaceCollision(at, 0.5f, CollisionMask::TreeStem, segment);
        }
        LookAt(at);
        const FoodCategory kind = c.isFish ? FoodCategory::Fish : FoodCategory::Mushroom;
        // Read before the drag, so the comparison below covers the whole trip of the food and not
        // only its return.
        const int before = stock->Count(kind);
        auto food = DragAndDrop(c.isFish ? fish : mushroom);
        ASSERT_TRUE(food);
        Frames(90);
        switch (c.end) {
        case End::Lies:
            ASSERT_TRUE(food);
            EXPECT_EQ(food->state, FoodState::Droped);
            EXPECT_NEAR(food->transform()->position().x, at.x, 0.3f);
            EXPECT_NEAR(food->transform()->position().z, at.y, 0.3f);
            EXPECT_GE(food->transform()->position().y, Ground(at) - 0.2f);
            EXPECT_EQ(registry->GetFoodInRadius(at, 1).size(), 1u) << "its circle is in the index";
            break;
        case End::Swims:
            ASSERT_TRUE(food);
            // A fish let go over deep water does not end in Droped as land food does: it is in
            // Grow, with DropedFish set, and lies below the water level.
            EXPECT_EQ(food->state, FoodState::Grow);
            EXPECT_TRUE(food->DropedFish);
            EXPECT_FALSE(food->Dying());
            EXPECT_LT(food->transform()->position().y, Water());
            break;
        case End::Vanishes: EXPECT_FALSE(food) << "shrunk away"; break;
        case End::BackInStock: EXPECT_FALSE(food) << "flown into the stock"; break;
        }
        // The count may rise by one for a food that flew back and must be unchanged for the other
        // ends, so a food that shrinks away gives nothing back.
        EXPECT_EQ(stock->Count(kind), before + (c.end == End::BackInStock ? 1 : 0));
        // What the row left behind has to go: a later row may use the same spot, and the check
        // after the loop wants an empty registry.
        if (food) food->DestroyMe();
        if (stem) root->vegetationWorld()->RemoveCollision(stem);
        Frames(1);
    }
    EXPECT_TRUE(registry->foodGameObjects.empty()) << "every food gone is forgotten";
}

TEST_F(FoodOnTheIsland, ADraggedFoodStaysAboveGroundAndWaterAndNearTheCamera) {
    const engine::Vector2 at = LandSpot();
    // Low over the ground and nearly level, so that rays through the screen reach far and low.
    camera->transform()->SetPosition({at.x, Ground(at) + 1.5f, at.y});
    // A positive pitch looks down, so at 10 degrees the rays meet the ground far off and the
    // limits on the target come into play.
    camera->transform()->SetEulerAngles({10, 30, 0});
    auto food = registry->SpawnFeedFood(mushroom, Middle());
    ASSERT_TRUE(food);
    const engine::Vector3 eye = camera->transform()->position();
    for (engine::Vector2 px : {engine::Vector2(100, 100), engine::Vector2(0, 0), engine::Vector2(200, 0),
                               engine::Vector2(100, 2), engine::Vector2(10, 60), engine::Vector2(190, 199)}) {
        SCOPED_TRACE(::testing::Message() << "finger at " << px.x << ", " << px.y);
        auto finger = Finger(px);
        // Continue sets the target and the frame moves the food towards it. The limits are
        // therefore checked on the target in each step, and the food's own position only after 40
        // of them.
        for (int i = 0; i < 40; ++i) {
            food->Continue(finger);
            Frames(1);
            const engine::Vector3 p = food->transform()->position();
            const engine::Vector3 t = food->targetP;
            // Asked first because an infinite height would pass the two lower bounds that follow.
            ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z));
            // Both bounds hold at once, so the higher surface decides: with ground at 1.2 and
            // water at 2, the target may not sink below 2.5. The 1e-3 allows for float rounding.
            EXPECT_GE(t.y, Ground({t.x, t.z}) + 0.5f - 1e-3f);
            EXPECT_GE(t.y, Water() + 0.5f - 1e-3f);
            // The reach of 10 is measured level, without the height. The eye was read once before
            // the loop, which is enough as the camera does not move during the drag.
            EXPECT_LE(glm::length(engine::Vector2(t.x - eye.x, t.z - eye.z)), 10 + 1e-3f);
            (void)p;
        }
        EXPECT_LT(glm::distance(food->transform()->position(), food->targetP), 0.05f) << "it reaches the target";
    }
    // A ray along the drag plane (the camera level) keeps the last target.
    camera->transform()->SetEulerAngles({0, 0, 0});
    const engine::Vector3 last = food->targetP;
    // Compared exactly: with no usable cut the old target has to come back as it was, not a value
    // worked out anew.
    EXPECT_EQ(food->TouchTarget(Middle()), last);
    camera->transform()->SetEulerAngles({-60, 0, 0});
    EXPECT_EQ(food->TouchTarget(Middle()), last) << "a cut behind the camera";
}

TEST_F(FoodOnTheIsland, FoodLeftAloneTenSecondsStaysInSightAndGoesOutOfIt) {
    const struct {
        const char* name;
        bool lookAway;
        bool overview;
        bool chosen;
        bool stays;
    } cases[] = {
        {"in sight of the zoom view", false, false, false, true},
        {"out of sight", true, false, false, false},
        {"in the overview", false, true, false, false},
        {"chosen by an animal, out of sight", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector2 at = LandSpot();
        LookAt(at);
        auto food = DragAndDrop(mushroom);
        Frames(30);
        ASSERT_TRUE(food);
        ASSERT_EQ(food->state, FoodState::Droped);
        engine::Ref<EatingMind> mind;
        // Only the chosen row gets an eater. It differs from the out of sight row in nothing else,
        // so the eater alone is what keeps the food.
        if (c.chosen) {
            mind = engine::GameObject::Create("Hare")->AddComponent<EatingMind>();
            food->Eater = mind;
        }
        // The camera turns and the view changes only once the food lies there, as the drop itself
        // needs the spot in view.
        if (c.lookAway) camera->transform()->SetEulerAngles({-90, 0, 0});
        if (c.overview) root->ViewMode = NatureViewMode::OverView;
        // At 60 frames a second this is 9 s. Even counted from the drop, 0.5 s earlier, the food
        // has waited 9.5 s, still under ten; the 2 s that follow take it to 11.5 s, past the
        // limit.
        Frames(9 * 60);
        EXPECT_TRUE(food) << "nine seconds is not yet unattended";
        Frames(2 * 60);
        EXPECT_EQ(static_cast<bool>(food), c.stays);
        if (food) food->DestroyMe();
        if (mind) engine::Object::Destroy(mind->gameObject());
        // The view mode belongs to the world root and would carry over into the next row, so it is
        // put back here.
        root->ViewMode = NatureViewMode::ZoomView;
        Frames(1);
    }
}

TEST_F(FoodOnTheIsland, AFishThatCannotMoveForMoreThanTenFramesVanishes) {
    const engine::Vector2 at = DeepSpot();
    LookAt(at);
    auto free = registry->SpawnFood(fish, at, nullptr, nullptr);
    ASSERT_TRUE(free);
    // Set 1.5 to the side because a food does not spawn where another already has its place.
    auto stuck = registry->SpawnFood(fish, at + engine::Vector2(1.5f, 0), nullptr, nullptr);
    ASSERT_TRUE(stuck);
    // Its home is far away: every step would take it more than 10 from it.
    stuck->spawnPos += engine::Vector3(30, 0, 0);
    // Exactly ten frames, one stuck frame counted in each: the limit is passed at the eleventh, so
    // the single frame below is what tips it.
    Frames(10);
    EXPECT_EQ(stuck->stuckFrames, 10);
    EXPECT_FALSE(stuck->Dying()) << "ten stuck frames are not yet too many";
    Frames(1);
    EXPECT_TRUE(stuck->Dying());
    Frames(60);
    EXPECT_FALSE(stuck) << "shrunk away";
    ASSERT_TRUE(free) << "a fish in open water swims on";
    EXPECT_FALSE(free->Dying());
    // A swimming fish may be held up for a frame now and then, so the count is only kept under 10
    // rather than required to be 0.
    EXPECT_LT(free->stuckFrames, 10);
    EXPECT_LE(glm::distance(free->transform()->position(), free->spawnPos), 10.0f);
}

TEST_F(FoodOnTheIsland, TappingAGrowingMushroomFillsTheStockAndFreesItsPlace) {
    const engine::Vector2 at = LandSpot();
    LookAt(at);
    auto food = registry->SpawnFood(mushroom, at, nullptr, nullptr);
    ASSERT_TRUE(food);
    EXPECT_EQ(food->state, FoodState::Grow);
    EXPECT_FALSE(registry->SpawnFood(mushroom, at, nullptr, nullptr)) << "its place is taken";
    Frames(60);
    EXPECT_TRUE(food->Feedable()) << "growing in sight";
    food->OnTouchRelease(STTouch{});
    // The state changes within the tap itself, before a frame has run.
    EXPECT_EQ(food->state, FoodState::Absorbing);
    // Read after the tap and before the frames, so the rise of one must come from the food's
    // arrival in the stock and not from the tap.
    const int before = stock->Count(FoodCategory::Mushroom);
    Frames(60);
    EXPECT_FALSE(food);
    EXPECT_EQ(stock->Count(FoodCategory::Mushroom), before + 1);
    EXPECT_TRUE(registry->GetFoodInRadius(at, 1).empty());
    auto next = registry->SpawnFood(mushroom, at, nullptr, nullptr);
    EXPECT_TRUE(next) << "another may grow there";
    // A food being eaten or on its way does not answer a tap.
    next->eatFlag = true;
    next->OnTouchRelease(STTouch{});
    EXPECT_EQ(next->state, FoodState::Grow);
}

TEST_F(FoodOnTheIsland, GroundEditsThatFloodLandFoodOrDryAFishMakeThemVanish) {
    const struct {
        const char* name;
        bool isFish;
        float strength;
    } cases[] = {
        {"digging floods a mushroom", false, -1.0f},
        {"raising dries a fish", true, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Water just deep enough for the fish, land just above the water: a few edits go past.
        auto spot = c.isFish ? Spot([this](float g) { return g < Water() - 0.65f && g > Water() - 1.4f; }, 0.5f)
                             : Spot([this](float g) { return g > Water() + 0.05f && g < Water() + 0.8f; }, 0.5f);
        // The map may offer no ground in so narrow a band; the test then ends here instead of
        // reading an empty result.
        ASSERT_TRUE(spot);
        const engine::Vector2 at = *spot;
        LookAt(at);
        auto food = registry->SpawnFood(c.isFish ? fish : mushroom, at, nullptr, nullptr);
        ASSERT_TRUE(food);
        // The fish holds still over the edit (a swimming one would leave for deeper water).
        food->speed = 0;
        food->RecalculateDir(food->baseRot);
        Frames(2);
        ASSERT_FALSE(food->Dying());
        // Until the ground there is past what the food can stand (the library smooths each edit).
        const auto past = [&] {
            // The 0.05 puts the ground clearly beyond the limit, so rounding does not decide. With
            // water at 2 and a MinWaterDepth of 0.6, the fish's ground must rise above 1.45.
            const float g = Ground(at);
            return c.isFish ? g > Water() - food->MinWaterDepth + 0.05f : g < Water() - 0.05f;
        };
        // No frame runs in this loop, so a food found dying right after it was told by the edit
        // and not by its own update. The bound of 600 keeps the loop from hanging if the ground
        // never gets there.
        for (int i = 0; i < 600 && !past(); ++i) NatureLib::ToolRaise(at, 1.5f, c.strength, 0.5f, 0.5f);
        ASSERT_TRUE(past()) << "the library edits the ground";
        EXPECT_TRUE(food->Dying()) << "its segment's update reached it inside the edit";
        Frames(60);
        EXPECT_FALSE(food);
    }
}

TEST_F(FoodOnTheIsland, SixteenFeedableFoodsLoseTheFirstToTheCap) {
    const engine::Vector2 at = LandSpot();
    LookAt(at);
    std::vector<engine::Ref<FoodGameObject>> lying;
    for (int i = 0; i < 16; ++i) {
        auto food = registry->SpawnFeedFood(mushroom, Middle());
        ASSERT_TRUE(food);
        // The state is set by hand to spare sixteen real drops; what counts here is that the foods
        // are feedable and were spawned in a known order.
        food->state = FoodState::Droped;
        lying.push_back(food);
    }
    registry->CheckFoodAmount();
    EXPECT_TRUE(lying[0]->Dying());
    for (int i = 1; i < 16; ++i) EXPECT_FALSE(lying[static_cast<size_t>(i)]->Dying()) << i;
    // The second call shows that a dying food no longer counts: 16 less 1 leaves 15, and nothing
    // more is taken.
    registry->CheckFoodAmount();
    EXPECT_EQ(std::count_if(lying.begin(), lying.end(), [](auto& f) { return f->Dying(); }), 1)
        << "fifteen feedable ones are within the cap";
}

TEST_F(FoodOnTheIsland, AnEaterThatGoesMidMealLeavesTheFoodWhole) {
    const engine::Vector2 at = LandSpot();
    LookAt(at);
    auto food = DragAndDrop(mushroom);
    Frames(30);
    ASSERT_TRUE(food);
    auto mind = engine::GameObject::Create("Hare")->AddComponent<EatingMind>();
    food->Eater = mind;
    EXPECT_FALSE(food->Feedable()) << "its eater is eating";
    food->AnimateChew(0.1f, false);
    Frames(1);
    EXPECT_TRUE(food->eatFlag);
    EXPECT_LT(food->transform()->localScale().x, 1.0f);
    // The eater goes without a call to FinishEating, so the food has to notice the loss by itself
    // within the next two frames and drop its eatFlag.
    engine::Object::Destroy(mind->gameObject());
    Frames(2);
    ASSERT_TRUE(food);
    EXPECT_FALSE(food->eatFlag);
    EXPECT_TRUE(food->Feedable());
    // A meal that ends with progress takes the food away.
    food->AnimateChew(0.5f, true);
    // Here the meal is closed by the call, after a chew that reported progress, and this time the
    // food does not come back whole.
    food->FinishEating();
    Frames(1);
    EXPECT_FALSE(food);
}

TEST_F(FoodOnTheIsland, AQuarryFoodHandsItsRemovalToItsListener) {
    auto object = engine::GameObject::Create("Quarry");
    auto quarry = object->AddComponent<QuarryFoodGameObject>();
    // No listener is set yet, so this call must neither fail on the empty callback nor destroy the
    // object.
    quarry->DestroyMe();
    Frames(1);
    EXPECT_TRUE(quarry) << "without a listener nothing happens";
    int told = 0;
    quarry->OnDestroy = [&told] { ++told; };
    quarry->DestroyMe();
    Frames(1);
    // Told exactly once: the earlier call without a listener is not kept and delivered later.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(quarry) << "the object stays";
}

} // namespace
} // namespace Feldra::Runtime::Nature::FoodTesting
