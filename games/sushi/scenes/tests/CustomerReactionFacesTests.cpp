// The faces a customer pulls in the real restaurant: after each bite the face of the bite's kind
// (a too-hot one the spicy face, with smoke from the ears), and the plate's face as it arrives.
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/SeatedCustomerFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Maroki {
namespace {

// The bite kind's face is its first or its second by the bite's drawn variation.
std::string BiteFace(CharacterFoodNormalReaction n, CharacterFoodPhysicallReaction p, int variation) {
    // Heat is looked at first and has no second face, so a Love bite that is Spicy with variation
    // 1 still gives react_food_spicy.
    if (p == CharacterFoodPhysicallReaction::Spicy) return "react_food_spicy";
    // Only exactly 1 adds the ending: Hate with 1 gives react_food_hate_b, while 0 or any other
    // number gives react_food_hate.
    const std::string second = variation == 1 ? "_b" : "";
    switch (n) {
    case CharacterFoodNormalReaction::Hate: return "react_food_hate" + second;
    case CharacterFoodNormalReaction::Dislike: return "react_food_dislike" + second;
    case CharacterFoodNormalReaction::Like: return "react_food_like" + second;
    case CharacterFoodNormalReaction::Love: return "react_food_love" + second;
    // An empty name means that no face is expected, and the test then skips its check.
    default: return "";
    }
}

// Turns a plate reaction into the name of the animator state that shows it. The names are compared
// with CurrentState letter for letter, so the spelling "indiffrent" has to stay. Other reactions
// give an empty name, which the caller skips.
std::string PlateFace(CharacterPlateReaction r) {
    switch (r) {
    case CharacterPlateReaction::Empty: return "react_plate_empty";
    case CharacterPlateReaction::Unsure: return "react_plate_unsure";
    case CharacterPlateReaction::Indiffrent: return "react_plate_indiffrent";
    case CharacterPlateReaction::Happy: return "react_plate_happy";
    default: return "";
    }
}

using CustomerReactionFacesTest = sushi_testing::SeatedCustomerTest;

// Serves both plates to the same customer in one scene, so each pass compares the pile and the
// bite count with what it found at its own start. States, smoke and the distance from hand to
// plate are gathered while the meal runs and judged after the plate is on the pile.
TEST_F(CustomerReactionFacesTest, EachBiteAndThePlateShowTheFaceOfTheirKindAndAHotBiteSmokes) {
    // A plain tuna, then one with hot sauce shaken over it (more than any customer takes); the
    // customer's own taste gives the kind, and its face must match.
    const struct {
        const char* what;
        float spicy;
    } cases[] = {{"plain tuna", 0.0f}, {"tuna with hot sauce", 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& anim = *customer->characterAnimator;
        ASSERT_TRUE(FramesUntil([&] { return anim.IsIdeling(); }, 10.0)) << anim.CurrentState();
        RestAt(StationType::PlatePresentation);
        auto* foods = FoodManager::Instance();
        ASSERT_TRUE(foods);
        auto* plating = manager->GetStation(StationType::PlatePresentation);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        ASSERT_TRUE(instance);
        // The heat is written onto this one instance before it is spawned, in the slot indexed by
        // the effect; 0 leaves the tuna plain.
        instance->condimentsAffectances[static_cast<int>(FoodEffect::Spicy)].amount = c.spicy;
        ASSERT_TRUE(
            foods->SpawnSceneFood(instance, plating->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f)));
        RestAt(StationType::Serving);
        auto* stack = sushi_testing::FindMaster<PlateStack>();
        ASSERT_TRUE(stack);
        const size_t platesBefore = stack->plates().size();
        const int reactionsBefore = anim.FoodReactionNumber();
        std::set<std::string> seen;
        bool smoked = false;
        int carriedFrames = 0;
        // A distance cannot be negative, so -1 marks that the grab has not been measured yet.
        float handToPlateAtGrab = -1.0f, handToPlateFarthest = 0.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                seen.insert(anim.CurrentState());
                // Checks without a plate in the hand, or without a hand pivot, are left out of the
                // measuring.
                if (const auto& plate = anim.PickedUpPlate(); plate && anim.platePivot) {
                    const float d = glm::length(plate->position() - anim.platePivot->position());
                    // The first carried check sets the base, as the plate need not sit exactly on
                    // the pivot. With 0.10 at the grab and 0.18 at the farthest, the drift is 0.08
                    // and passes; a plate left behind would exceed 0.15.
                    if (handToPlateAtGrab < 0.0f) handToPlateAtGrab = d;
                    handToPlateFarthest = std::max(handToPlateFarthest, d);
                    ++carriedFrames;
                }
                // Smoke seen once stays noted, because it may be over before the plate reaches the
                // pile. Empty pivots and children without a particle system are passed over.
                for (const auto& pivot : anim.earSmokePivots)
                    for (int i = 0; pivot && i < pivot->childCount(); ++i)
                        if (auto s = pivot->GetChild(i)->GetComponent<engine::ParticleSystem>())
                            smoked = smoked || s->isPlaying();
                return stack->plates().size() == platesBefore + 1;
            },
            40.0))
            << anim.CurrentState();
        // Stops here if no bite was judged, since the reactions read below would then not belong
        // to this plate.
        ASSERT_GT(anim.FoodReactionNumber(), reactionsBefore) << "it bit";
        // Between the grab and the drop the plate stays in the hand (allowing one frame's move).
        EXPECT_GT(carriedFrames, 1) << "the plate was carried in the hand";
        EXPECT_LT(handToPlateFarthest - handToPlateAtGrab, 0.15f) << "and did not stay behind";
        EXPECT_FALSE(anim.PickedUpPlate()) << "put down on the pile";
        const std::string face =
            BiteFace(anim.FoodNormalReaction(), anim.FoodPhysicalReaction(), anim.FoodReactionVariation());
        if (!face.empty()) {
            EXPECT_TRUE(seen.count(face)) << "the bite's face " << face;
        }
        // The checks below compare with this flag, so they work both ways: plain tuna must show no
        // spicy reaction, face or smoke, and the hot one must show all three.
        const bool hot = c.spicy > 0.0f;
        EXPECT_EQ(anim.FoodPhysicalReaction() == CharacterFoodPhysicallReaction::Spicy, hot);
        EXPECT_EQ(seen.count("react_food_spicy") > 0, hot) << "the spicy face only after a hot bite";
        EXPECT_EQ(smoked, hot) << "smoke comes out of the ears only after a hot bite";
        const std::string plateFace = PlateFace(anim.PlateReaction());
        if (!plateFace.empty()) {
            EXPECT_TRUE(seen.count(plateFace)) << "the plate's face " << plateFace;
        }
        // The next pass serves this same customer, so it must still be in its seat.
        ASSERT_TRUE(customer->IsAtServing()) << "one tuna does not fill it";
    }
}

} // namespace
} // namespace Maroki
