// The seated customer's second faces and its special face in the real restaurant, asked for through
// the marketing panel's reactions and reached by eating; and the plate's sounds by its kind, from
// the counter into the hand and down onto the pile.
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/customers/CharacterTaste.h"
#include "games/sushi/developer/Marketing.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/SeatedCustomerFixture.h"

#include "app/startup/tests/HeardSounds.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Maroki {
namespace {

// Plays a seated customer frame by frame and watches which face states its animator passes through
// and which clips the audio trace records. The first test forces faces through the marketing
// hooks, while the other two put a tuna on the plating table with ServeTuna and let the customer
// take and eat it. Short-lived states are caught by sampling on each check inside FramesUntil, not
// by looking once at the end. The tests share the fixture's customer and manager, and the audio
// trace is static state that must be stopped after use.
class CustomerFaceVariationsTest : public sushi_testing::SeatedCustomerTest {
protected:
    // Stops the trace before emptying it, so nothing is recorded in between, and does both before
    // the base class takes the scene down. It also runs for tests that never started the trace, so
    // records cannot leak into the next test.
    void TearDown() override {
        engine::AudioTrace::Stop();
        engine::AudioTrace::ClearRecords();
        SeatedCustomerTest::TearDown();
    }

    // A plain tuna put on the plating table and sent to the counter.
    void ServeTuna() {
        // The order matters: the plating station first, then the food above it, then the serving
        // station, which sends the plate on. A failed ASSERT leaves only this helper, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        RestAt(StationType::PlatePresentation);
        auto* foods = FoodManager::Instance();
        ASSERT_TRUE(foods);
        auto* plating = manager->GetStation(StationType::PlatePresentation);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        ASSERT_TRUE(instance);
        ASSERT_TRUE(
            foods->SpawnSceneFood(instance, plating->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f)));
        RestAt(StationType::Serving);
    }
};

TEST_F(CustomerFaceVariationsTest, AReactionAskedForShowsTheFaceOfItsKindVariationAndTheSpecialFaceOverIt) {
    auto& hooks = Marketing::hooks();
    // The hooks are tested for being set before any of them is called.
    ASSERT_TRUE(hooks.triggerAnimation && hooks.chewCompleted && hooks.hasCharacterManager)
        << "the customers fill the marketing panel's reactions";
    EXPECT_TRUE(hooks.hasCharacterManager());
    ASSERT_TRUE(hooks.characters);
    EXPECT_EQ(hooks.characters().size(), 3u);
    using N = CharacterFoodNormalReaction;
    using P = CharacterFoodPhysicallReaction;
    // Variation 1 picks the "_b" face and 0 the plain one; 7 is out of range and must fall back to
    // the plain face. The special face wins over the normal kind, so Love with variation 1 shows
    // react_food_sunset, but a Spicy bite wins over both and shows react_food_spicy.
    const struct {
        N normal;
        P physical;
        int variation;
        bool special;
        const char* face;
    } cases[] = {
        {N::Love, P::None, 0, false, "react_food_love"},   {N::Love, P::None, 1, false, "react_food_love_b"},
        {N::Like, P::None, 1, false, "react_food_like_b"}, {N::Dislike, P::None, 1, false, "react_food_dislike_b"},
        {N::Hate, P::None, 0, false, "react_food_hate"},   {N::Hate, P::None, 1, false, "react_food_hate_b"},
        {N::Like, P::None, 7, false, "react_food_like"},   {N::Love, P::None, 1, true, "react_food_sunset"},
        {N::Love, P::Spicy, 1, true, "react_food_spicy"},
    };
    auto& anim = *customer->characterAnimator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // The face of the previous case may still be playing, so each case starts from the normal
        // idle.
        ASSERT_TRUE(FramesUntil([&] { return anim.IsNormalIdeling(); }, 10.0)) << anim.CurrentState();
        hooks.triggerAnimation(static_cast<int>(c.normal), static_cast<int>(c.physical));
        // The animator draws the variation itself, so only its range can be checked, and it must
        // be read here, before the case overwrites it.
        EXPECT_GE(anim.FoodReactionVariation(), 0);
        EXPECT_LT(anim.FoodReactionVariation(), CharacterAnimator::NUMBER_OF_NORMAL_REACTIONS_VARIATIONS);
        EXPECT_EQ(anim.FoodSuperReaction(), CharacterFoodSuperReaction::None) << "the panel asks for no special face";
        // The overrides below have to land during the chew, before chewCompleted lets the animator
        // go on to a face.
        ASSERT_TRUE(FramesUntil([&] { return anim.IsChewing(); }, 2.0)) << anim.CurrentState();
        // The drawn variation (and the special face) set as the case needs, then the chew is over.
        anim.SetInteger("foodNormalReactionVariation", c.variation);
        if (c.special) anim.SetInteger("foodSuperReaction", static_cast<int>(CharacterFoodSuperReaction::Sunset));
        hooks.chewCompleted();
        std::set<std::string> seen;
        ASSERT_TRUE(FramesUntil(
            [&] {
                seen.insert(anim.CurrentState());
                return seen.count(c.face) > 0;
            },
            3.0))
            << anim.CurrentState();
        // Takes back the special face this case may have forced, so it does not carry over into
        // the next one.
        anim.SetInteger("foodSuperReaction", -1);
    }
    // A plate's face asked for plays once, not again from a trigger left behind.
    ASSERT_TRUE(hooks.triggerPlateAnimation);
    ASSERT_TRUE(FramesUntil([&] { return anim.IsNormalIdeling(); }, 10.0)) << anim.CurrentState();
    hooks.triggerPlateAnimation(static_cast<int>(CharacterPlateReaction::Happy));
    // Only a change into the face counts, so holding it for many frames is one entry: idle, happy,
    // happy, idle gives 1, and a further happy would give 2.
    int entries = 0;
    std::string last;
    // Runs a fixed number of frames instead of stopping at the first sight of the face, because a
    // repeat would come after it.
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        const std::string now = anim.CurrentState();
        if (now == "react_plate_happy" && last != now) ++entries;
        last = now;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(CustomerFaceVariationsTest, TheSpecialFaceShowsAfterABiteThatCallsForIt) {
    // The test taste calls for the special face on every bite.
    auto taste = std::make_shared<CharacterTastePreferencePlaceholder>();
    taste->debug_always_super = true;
    ASSERT_TRUE(customer->characterTasteReactions);
    // The taste is swapped before the food is served, so the coming bite is judged by it.
    customer->characterTasteReactions->characterTastePreference = taste;
    auto& anim = *customer->characterAnimator;
    // Read before serving, so the rise checked at the end shows that a new bite was judged.
    const int before = anim.FoodReactionNumber();
    ASSERT_NO_FATAL_FAILURE(ServeTuna());
    std::set<std::string> seen;
    ASSERT_TRUE(FramesUntil(
        [&] {
            seen.insert(anim.CurrentState());
            return seen.count("react_food_sunset") > 0;
        },
        40.0))
        << anim.CurrentState();
    EXPECT_GT(anim.FoodReactionNumber(), before);
    // Here the value comes out of the bite itself; nothing in this test sets it on the animator.
    EXPECT_EQ(anim.FoodSuperReaction(), CharacterFoodSuperReaction::Sunset);
}

TEST_F(CustomerFaceVariationsTest, ThePlateSoundsByItsKindAsItIsTakenUpPutDownAndLandsOnThePile) {
    auto* meal = sushi_testing::FindMaster<Meal>();
    auto* stack = sushi_testing::FindMaster<PlateStack>();
    ASSERT_TRUE(meal && stack);
    // The order of the rows matters, because both plates go onto the same pile: porcelain lands
    // first and wood lands on top of it. Swapping them would make both landing clips wrong.
    const struct {
        PresentationPlate::PlateType type;
        const char* kind;
        const char* other;
        const char* landing; // the first plate touches down on the tray, the second drops onto it
    } cases[] = {{PresentationPlate::PlateType::Porcelain, "Porcelain", "Wood", "plateStackTouchDownPorcelain"},
                 {PresentationPlate::PlateType::Wood, "Wood", "Porcelain", "plateWoodStackDropPlate"}};
    auto& anim = *customer->characterAnimator;
    engine::AudioTrace::Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(FramesUntil([&] { return anim.IsIdeling(); }, 10.0)) << anim.CurrentState();
        // The pile is kept between cases, so its growth is measured from here: the second case
        // waits for one plate more than the first left.
        const size_t platesBefore = stack->plates().size();
        ASSERT_NO_FATAL_FAILURE(ServeTuna());
        // The kind is changed once the plate is being served and before the hand takes it, so the
        // grab, impact and landing sounds that follow go by the new kind.
        ASSERT_TRUE(FramesUntil([&] { return meal->ServingPresentationPlate() != nullptr; }, 20.0));
        meal->ServingPresentationPlate()->plateType = c.type;
        // The plate brings its shadow from the plating table; the hand taking it up takes that away.
        const auto served = meal->ServingPresentationPlate();
        // Remembered before the grab, since afterwards the plate should no longer lead to its
        // shadow.
        auto* shadow = served->shadow();
        EXPECT_TRUE(shadow) << "the served plate casts its shadow on the counter";
        bool shadowGoneAtGrab = false;
        // Drops everything heard so far. Without this the porcelain clips of the first case would
        // still be there in the second and break its check that no porcelain is heard.
        engine::AudioTrace::ClearRecords();
        // A pan of 2 means not read yet. Once a real pan of at most 1 is stored, both conditions
        // below turn false, so they act on the first check that finds the plate in the hand.
        float panAtGrab = 2.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                // The shadow must be checked before the pan is stored, because storing the pan
                // closes the condition that both share.
                if (anim.PickedUpPlate() && panAtGrab > 1.0f)
                    shadowGoneAtGrab = !served->shadow() && shadow && shadow->IsFreeing();
                if (anim.PickedUpPlate() && panAtGrab > 1.0f) panAtGrab = customer->characterAudio->GetAudioPan();
                // The count alone is not enough: waiting for the adding to end as well gives the
                // landing sound time to be recorded.
                return stack->plates().size() == platesBefore + 1 && !stack->IsAddingPlate();
            },
            40.0))
            << anim.CurrentState();
        EXPECT_TRUE(shadowGoneAtGrab) << "the hand took the plate's shadow away";
        const std::string kind = c.kind;
        EXPECT_TRUE(pipkin_test::Heard("plateGrab" + kind)) << pipkin_test::HeardClips();
        EXPECT_TRUE(pipkin_test::Heard("plateImpact" + kind)) << pipkin_test::HeardClips();
        EXPECT_TRUE(pipkin_test::Heard(c.landing)) << pipkin_test::HeardClips();
        // The name is a pattern covering two clips: for the porcelain plate it rules out both
        // plateGrabWood and plateImpactWood.
        EXPECT_FALSE(pipkin_test::Heard("plate(Grab|Impact)" + std::string(c.other))) << pipkin_test::HeardClips();
        // The hands' sounds (the chopsticks taken up for the bite too) sit where the customer's
        // voice sits.
        int placed = 0;
        for (const auto& r : engine::AudioTrace::Records())
            if (r.event == engine::AudioTraceEvent::Start &&
                (r.clip == "plateGrab" + kind || r.clip == "chopsticksGrab")) {
                EXPECT_NEAR(r.pan, panAtGrab, 0.05f) << r.clip;
                ++placed;
            }
        // Keeps the loop from passing with nothing matched; the plate's grab and the chopsticks'
        // grab make two.
        EXPECT_GE(placed, 2) << pipkin_test::HeardClips();
    }
}

} // namespace
} // namespace Maroki
