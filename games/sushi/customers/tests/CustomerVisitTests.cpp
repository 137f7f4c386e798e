// The customers' visits on real characters in a scene: the rotation from any roster order, the
// wait by the fridge, the early move to the counter behind a leaver, chewing a stack, the change of
// customer, and a damaged controller that leaves the customer standing idle.
#include "games/sushi/customers/Character.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Maroki::visit_tests {

// Every walk a straight line 1 long along x; the spots are transforms at the walks' ends.
class LineRoutes : public CustomerRoutes {
public:
    bool HasWalk(CustomerWalk, CharacterID) const override { return true; }
    // The walk parameter grows by the step length and stops at exactly 1, so 0.95 plus 0.1 gives
    // 1. The length of a walk is thus 1 in the same unit as the step, which keeps the times in
    // these tests easy to work out.
    float NextT(CustomerWalk, CharacterID, float start, float length, float) override {
        return std::min(1.0f, start + length);
    }
    // The walk's enum value becomes z, so different walks lie on parallel lines and never share a
    // point.
    engine::Vector3 Position(CustomerWalk w, CharacterID, float t) override { return {t, 0.0f, static_cast<float>(w)}; }
    engine::Quaternion Rotation(CustomerWalk, CharacterID, float) override { return engine::Quaternion(1, 0, 0, 0); }
    engine::Ref<engine::Transform> Spot(CustomerSpot, CharacterID) override { return nullptr; }
};

// A queue of stacks standing in for the plate at the counter. Taking a stack shortens the queue,
// and the fixture's servingMeal hook stops offering the meal once the queue is empty.
class VisitMeal : public CustomerMeal {
public:
    std::deque<FoodStack> stacks;
    int GetFoodCount() const override { return static_cast<int>(stacks.size()); }
    std::vector<FoodStack> GetDeliveredStacks() const override { return {stacks.begin(), stacks.end()}; }
    FoodStack GetPlatingFoodStack() override {
        if (stacks.empty()) return {};
        FoodStack s = stacks.front();
        stacks.pop_front();
        return s;
    }
    void ClearMeal() override { stacks.clear(); }
};

// A controller with every state and parameter the code names, its states without clips.
std::string ControllerText() {
    // The names come from CharacterAnimator's own lists, so a parameter or state added there
    // appears here too and ReadController finds what it requires. Type letters other than b, t and
    // i become Float.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : CharacterAnimator::ParameterNames()) {
        const char* type = p.type == 'b' ? "Bool" : p.type == 't' ? "Trigger" : p.type == 'i' ? "Int" : "Float";
        params.push_back({{"name", p.name}, {"type", type}});
    }
    // With no clips in the states, no animation events are fired. Tests that use an animator call
    // the event handlers themselves and switch states with Play.
    nlohmann::json states = nlohmann::json::array();
    for (const char* s : CharacterAnimator::StateNames()) states.push_back({{"name", s}});
    return nlohmann::json{
        {"$type", "engine.AnimatorController"},
        {"parameters", params},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", "Idle_default_loop"}, {"states", states}}}}}
        .dump();
}

// Runs customers against a replaced CustomerWorld whose hooks read and write the fixture's fields.
// Tests steer a visit through station, meal and mealReady, and see its results in pileClears and
// the two reaction lists. Time passes only when a test steps it.
class CustomerVisitTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(7);
        auto& w = GetCustomerWorld();
        // The world is shared by all tests, so it is wiped before the hooks are set; the wipe has
        // to come first or it would erase them.
        w = CustomerWorld{};
        w.routes = std::make_shared<LineRoutes>();
        w.currentStation = [this] { return station; };
        // No meal is offered until the test sets mealReady, and an emptied plate counts as no
        // meal. A test can therefore fill the stacks early and serve them later.
        w.servingMeal = [this]() -> CustomerMeal* { return mealReady && meal.GetFoodCount() > 0 ? &meal : nullptr; };
        w.clearPile = [this] { ++pileClears; };
        w.registerReaction = [this](CharacterFoodNormalReaction n, CharacterFoodPhysicallReaction,
                                    CharacterPlateReaction p) {
            // A call may carry just one kind of reaction. None values are dropped so that the
            // lists hold only what the customer showed and their sizes can be compared directly.
            if (n != CharacterFoodNormalReaction::None) biteReactions.push_back(n);
            if (p != CharacterPlateReaction::None) plateReactions.push_back(p);
        };
        managerGo = engine::GameObject::Create("customers");
        manager = managerGo->AddComponent<CharacterManager>();
    }
    void TearDown() override {
        // The hooks capture this fixture by pointer. Resetting the world here keeps them from
        // being called after the fixture is gone.
        GetCustomerWorld() = CustomerWorld{};
        EngineFixture::TearDown();
    }

    engine::Ref<Character> AddCustomer(CharacterID id, bool withAnimator = false) {
        auto go = engine::GameObject::Create("customer" + std::to_string(static_cast<int>(id)));
        auto c = go->AddComponent<Character>();
        c->characterID = id;
        // The parts have to exist before the animator branch below, which reaches through
        // characterAnimator.
        c->EnsureParts();
        if (withAnimator) {
            std::string error;
            auto controller = CharacterAnimator::ReadController(ControllerText(), error);
            EXPECT_TRUE(controller) << error;
            auto a = go->AddComponent<engine::Animator>();
            a->SetRuntimeAnimatorController(controller);
            c->characterAnimator->AttachAnimator(a);
        }
        // New customers wait switched off. StepOne skips them until the manager, or the test
        // itself, activates them.
        c->DeactivateCharacter();
        manager->characters.push_back(c);
        return c;
    }
    // One frame of a customer as its master steps it: locomotion, then behaviour, then audio.
    static void StepOne(Character& c, float dt) {
        if (!c.IsActive()) return;
        c.characterLocoMotion->Step(dt);
        c.characterBehavior->Step(dt);
        c.characterAudio->Step(dt);
    }
    void StepAll(float dt) {
        // Steps a copy of the roster, so a change to the manager's list during a step can't
        // disturb this loop. The copied references also keep the customers alive until the frame
        // ends.
        const auto roster = manager->characters;
        for (const auto& c : roster) StepOne(*c, dt);
    }
    // Steps until `done` holds, at most `seconds`; the time it took.
    template <class Fn>
    float StepUntil(Fn done, float seconds, float dt = 0.01f) {
        float t = 0.0f;
        // The condition is checked before each step, so one that already holds costs no time and
        // returns 0. Running out of time is not a failure here, so tests assert the state
        // afterwards. A condition that is always false simply lets the time pass.
        while (!done() && t < seconds) {
            StepAll(dt);
            t += dt;
        }
        return t;
    }

    StationType station = StationType::Cutting;
    VisitMeal meal;
    bool mealReady = false;
    int pileClears = 0;
    std::vector<CharacterFoodNormalReaction> biteReactions;
    std::vector<CharacterPlateReaction> plateReactions;
    engine::Ref<engine::GameObject> managerGo;
    engine::Ref<CharacterManager> manager;
};

TEST_F(CustomerVisitTest, TheRotationIsABCFromAnyRosterOrder) {
    // Rosters in alphabetical, swapped and reversed order, to show that the rotation follows the
    // characters' ids and not their places in the list.
    const std::vector<std::vector<CharacterID>> orders = {
        {CharacterID::Character_A, CharacterID::Character_B, CharacterID::Character_C},
        {CharacterID::Character_B, CharacterID::Character_A, CharacterID::Character_C},
        {CharacterID::Character_C, CharacterID::Character_B, CharacterID::Character_A},
        {CharacterID::Character_A, CharacterID::Character_C, CharacterID::Character_B},
    };
    std::map<CharacterID, int> firsts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        for (const auto& order : orders) {
            manager->characters.clear();
            for (CharacterID id : order) AddCustomer(id);
            // Seeded right before StartRotation, so each start draws from a known random state,
            // whatever the earlier rounds used up.
            engine::Random::InitState(seed);
            ASSERT_TRUE(manager->StartRotation());
            std::vector<CharacterID> seen{manager->GetActiveCharacter()->characterID};
            ++firsts[seen.front()];
            // Four changes after the first customer go once round all three and one further, so
            // the wrap from the last back to the first is covered from any start.
            for (int i = 0; i < 4; ++i) {
                manager->ActivateNewCharacter(*manager->GetActiveCharacter());
                seen.push_back(manager->GetActiveCharacter()->characterID);
                // At most the leaver and the newcomer are on screen.
                EXPECT_LE(manager->GetNumverOfActiveCharacters(), 2);
            }
            for (size_t i = 1; i < seen.size(); ++i) {
                const int prev = static_cast<int>(seen[i - 1]), next = static_cast<int>(seen[i]);
                // The ids run from 1 to 3: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, and 3 % 3 + 1 = 1 closes
                // the circle.
                EXPECT_EQ(next, prev % 3 + 1) << "seed " << seed;
            }
        }
    }
    EXPECT_EQ(firsts.size(), 3u); // the first customer is drawn
}

TEST_F(CustomerVisitTest, AnEmptyRosterIsRefusedAtSetUp) {
    // With nobody to draw, the start reports false, and the queries afterwards give null instead
    // of a customer.
    EXPECT_FALSE(manager->StartRotation());
    EXPECT_EQ(manager->GetActiveCharacter(), nullptr);
    EXPECT_EQ(manager->NextCharachter(), nullptr);
}

TEST_F(CustomerVisitTest, TheFridgeWaitHoldsWhileTheChildLooksAndEndsOneSecondAfter) {
    auto a = AddCustomer(CharacterID::Character_A);
    // Starts this customer directly, without the random draw.
    manager->StartActiveCharacter(a);
    station = StationType::Fridge;
    StepUntil([&] { return a->characterBehavior->State() == CharacterSate::WaitingAtFridge; }, 5.0f);
    ASSERT_EQ(a->characterBehavior->State(), CharacterSate::WaitingAtFridge);
    // The condition never holds, so this lets five seconds pass, far longer than the one second
    // the customer waits once the child turns away.
    StepUntil([] { return false; }, 5.0f);
    EXPECT_EQ(a->characterBehavior->State(), CharacterSate::WaitingAtFridge);

    station = StationType::Cutting;
    const float dt = 0.01f;
    const float waited =
        StepUntil([&] { return a->characterBehavior->State() != CharacterSate::WaitingAtFridge; }, 3.0f, dt);
    EXPECT_EQ(a->characterBehavior->State(), CharacterSate::MovingToServing);
    // The wait is seen in whole frames, so it may end up to one dt late: between 1.0 and 1.01 s.
    // The small margin absorbs the rounding of the summed float steps.
    EXPECT_GE(waited, 1.0f - 1e-4f);
    EXPECT_LE(waited, 1.0f + dt + 1e-4f);
    // It walks the counter path from its start and sits at its end.
    EXPECT_LT(a->characterLocoMotion->GetWalkTime(), 0.1f);
    StepUntil([&] { return a->characterBehavior->State() == CharacterSate::WaitingForFood; }, 3.0f);
    EXPECT_TRUE(a->IsAtServing());
}

TEST_F(CustomerVisitTest, TheEarlyMoveWaitsForTheLeaverToWalkAThirdOfItsWayOut) {
    auto a = AddCustomer(CharacterID::Character_A);
    AddCustomer(CharacterID::Character_B);
    AddCustomer(CharacterID::Character_C);
    manager->StartActiveCharacter(a);
    StepUntil([&] { return a->IsAtServing(); }, 10.0f);
    ASSERT_TRUE(a->IsAtServing());

    a->LeaveRestaurant();
    // Leaving takes effect in the next step: this one frame puts the customer into Exiting, clears
    // the pile and makes the successor active, while the leaver is still tracked by the manager.
    StepAll(0.01f);
    ASSERT_EQ(a->characterBehavior->State(), CharacterSate::Exiting);
    EXPECT_EQ(pileClears, 1);
    auto next = manager->GetActiveCharacter();
    ASSERT_NE(next, a);
    EXPECT_EQ(manager->GetLeavingCharacter(), a);

    // With the child looking at the serving station, the newcomer is due for the early move, and
    // only the leaver's progress holds it back.
    station = StationType::Serving;
    const float dt = 0.01f;
    // Checked in every frame up to the threshold, so a start that comes even one frame too soon is
    // caught.
    while (a->characterLocoMotion->GetWalkTime() < CharacterBehavior::LEAVING_CHARACHTER_LEAVING_WALKING_LENGHT) {
        EXPECT_NE(next->characterBehavior->State(), CharacterSate::MovingToServing)
            << "leaver at " << a->characterLocoMotion->GetWalkTime();
        StepAll(dt);
    }
    // Within one frame of the leaver passing 0.3 the newcomer starts on the counter path at 0.7.
    StepAll(dt);
    EXPECT_EQ(next->characterBehavior->State(), CharacterSate::MovingToServing);
    EXPECT_GE(next->characterLocoMotion->GetWalkTime(), CharacterBehavior::SERVING_STATION_SKIPP_START_TIME);
    // The walk began at 0.7, and at most a frame or so has passed since then, so it must still be
    // short of 0.8.
    EXPECT_LT(next->characterLocoMotion->GetWalkTime(), 0.8f);
}

TEST_F(CustomerVisitTest, ChewingASixPieceStackTakesTwoSecondsThenTheReactionShows) {
    auto a = AddCustomer(CharacterID::Character_A, true);
    auto taste = std::make_shared<CharacterTastePreference>();
    taste->foodPreferences = {{FoodType::SALMON, FoodPreferenceValue::Love}};
    // A full list with a limit of 1000 for each effect, so no physical effect can sway the
    // reaction. assign fills all rows with None, and the loop after it gives each row its own
    // effect.
    taste->foodAffectanceLimits.assign(kFoodEffectCount, FoodAffectance{FoodEffect::None, 1000.0f});
    for (int e = 0; e < kFoodEffectCount; ++e) taste->foodAffectanceLimits[e].foodEffect = static_cast<FoodEffect>(e);
    a->characterTasteReactions->characterTastePreference = taste;
    manager->StartActiveCharacter(a);
    auto& anim = *a->characterLocoMotion->character->characterAnimator;
    // The controller's clips are not there, so the events the clips would send are sent by hand.
    StepAll(0.6f);
    // Without this call the customer would stay in its greeting, because no clip reports the
    // greeting's end. The 1.1 s step after it covers the one second wait by the fridge.
    a->characterBehavior->EnterGreetingStopDone();
    StepAll(1.1f);
    ASSERT_EQ(a->characterBehavior->State(), CharacterSate::MovingToServing);
    a->characterBehavior->IdleToWalkDone();
    StepUntil([&] { return a->IsAtServing(); }, 3.0f);
    ASSERT_TRUE(a->IsAtServing());

    auto bp = std::make_shared<FoodBlueprint>();
    bp->Type = FoodType::SALMON;
    // Sized once and never grown: the stack holds pointers to these elements, and a reallocation
    // would leave them dangling.
    std::vector<FoodInstance> pieces(6);
    FoodStack stack;
    for (auto& p : pieces) {
        p.blueprint = bp;
        stack.push_back(&p);
    }
    // Both stacks point to the same six pieces, which is enough for two bites: the first is chewed
    // to its end, the second is interrupted.
    meal.stacks = {stack, stack};
    mealReady = true;
    StepAll(0.01f);
    ASSERT_EQ(a->characterBehavior->State(), CharacterSate::Eating);
    // The plate is judged once, on the way into Eating, before a piece is picked up. All that is
    // visible is loved salmon, so it is Happy.
    EXPECT_EQ(plateReactions, std::vector<CharacterPlateReaction>{CharacterPlateReaction::Happy});

    a->characterBehavior->PickUpFoodFromPlate();
    // Six pieces: 1 + 5 * 0.2 = 2.0 seconds.
    EXPECT_FLOAT_EQ(a->characterBehavior->FoodReactions().chewingTime, 2.0f);
    // The animator is put into the chewing state by hand, since no transition leads there in this
    // controller.
    anim.animator->Play("chewing_loop");
    const float dt = 0.05f;
    const float chewed = StepUntil([&] { return !biteReactions.empty(); }, 5.0f, dt);
    EXPECT_GE(chewed, 2.0f - 1e-3f);
    // The reaction comes with the first frame at or after 2.0 s, so with steps of 0.05 it may show
    // as late as 2.05.
    EXPECT_LE(chewed, 2.0f + dt + 1e-3f);
    EXPECT_EQ(biteReactions, std::vector<CharacterFoodNormalReaction>{CharacterFoodNormalReaction::Love});
    EXPECT_EQ(anim.animator->GetInteger("foodNormalReaction"), static_cast<int>(CharacterFoodNormalReaction::Love));

    // The change-customer button while chewing the next stack: the bite is cut short, and the
    // customer stands up once idle again; the next customer starts in at that moment.
    AddCustomer(CharacterID::Character_B);
    a->characterBehavior->PickUpFoodFromPlate();
    a->characterBehavior->HidePickedUpFood();
    // Food reaches the belly when it is hidden at the mouth, not when it is picked up. The first
    // bite was never hidden here, so the count is 6 and not 12.
    EXPECT_EQ(a->characterTasteReactions->ItemsInBelly(), 6);
    a->LeaveRestaurant();
    EXPECT_TRUE(a->IsLeavingRestaurant());
    // Leaving is only announced for now. The flag is set, but the state stays Eating until the
    // animator is back in idle.
    EXPECT_TRUE(anim.animator->GetBool("isLeaving"));
    StepAll(0.05f);
    EXPECT_EQ(a->characterBehavior->State(), CharacterSate::Eating); // still chewing in the animator
    anim.animator->Play("Idle_default_loop");
    StepAll(0.05f); // the interrupted chew ends
    StepAll(0.05f); // then it stands up
    EXPECT_EQ(a->characterBehavior->State(), CharacterSate::Exiting);
    EXPECT_EQ(biteReactions.size(), 1u); // the skipped bite shows no reaction
    EXPECT_EQ(manager->GetActiveCharacter()->characterID, CharacterID::Character_B);
}

TEST_F(CustomerVisitTest, PokesDependOnWhatTheCustomerIsDoing) {
    auto a = AddCustomer(CharacterID::Character_A, true);
    // Activated without the manager, as this test needs only the animator and the voices. The
    // animator rests in its default idle state, where a poke is answered with a voice.
    a->ActivateCharacter();
    auto& anim = *a->characterAnimator;
    a->PokeAtServingStation();
    EXPECT_TRUE(anim.animator->GetBool("isWalking") == false);
    ASSERT_FALSE(a->characterAudio->voices.empty());
    EXPECT_EQ(a->characterAudio->voices.back().sound, "poke");
    // Two voices in a row: the first fades over 0.2 s.
    a->characterAudio->PlayVoice("happy");
    ASSERT_EQ(a->characterAudio->voices.size(), 2u);
    // Steps the audio alone. Half of the 0.2 s fade leaves the old voice at 0.5 while the new one
    // keeps full volume; another 0.11 s makes 0.21, past the end, and the old voice is removed.
    a->characterAudio->Step(0.1f);
    EXPECT_NEAR(a->characterAudio->voices.front().volume, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(a->characterAudio->voices.back().volume, 1.0f);
    a->characterAudio->Step(0.11f);
    ASSERT_EQ(a->characterAudio->voices.size(), 1u);
    EXPECT_EQ(a->characterAudio->voices.front().sound, "happy");
    // Walking: neither idle nor chewing, a poke does nothing.
    anim.animator->Play("walk_loop");
    a->PokeAtServingStation();
    EXPECT_EQ(a->characterAudio->voices.size(), 1u);
}

TEST_F(CustomerVisitTest, ADamagedControllerIsRefusedAndTheCustomerStaysIdle) {
    std::string error;
    // Empty text, broken JSON, no layers, a controller with just one state and no parameters, and
    // a transition to a state that does not exist.
    const char* damaged[] = {"", "{", R"({"layers":[]})",
                             R"({"parameters":[],"layers":[{"states":[{"name":"Idle_default_loop"}]}]})",
                             R"({"layers":[{"states":[{"name":"x","transitions":[{"to":"nowhere"}]}]}]})"};
    for (const char* text : damaged) {
        EXPECT_EQ(CharacterAnimator::ReadController(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    auto full = nlohmann::json::parse(ControllerText());
    // A controller that is complete except for one state is refused as well, and the message must
    // speak of a state so that the cause can be found.
    full["layers"][0]["states"].erase(3);
    EXPECT_EQ(CharacterAnimator::ReadController(full.dump(), error), nullptr);
    EXPECT_NE(error.find("state"), std::string::npos) << error;

    // No controller: the visit goes on, the customer counted as idle.
    auto a = AddCustomer(CharacterID::Character_A);
    manager->StartActiveCharacter(a);
    // Without an animator there are no events to wait for, so this customer gets through the
    // greeting and both walks on stepped time alone.
    StepUntil([&] { return a->IsAtServing(); }, 10.0f);
    EXPECT_TRUE(a->IsAtServing());
    EXPECT_TRUE(a->characterAnimator->IsIdeling());
}

} // namespace Maroki::visit_tests

namespace Maroki::visit_tests {

TEST_F(CustomerVisitTest, ThePlateGoesToThePileAtTheStatesDropMomentAndAFullBellyLeaves) {
    auto a = AddCustomer(CharacterID::Character_A, true);
    AddCustomer(CharacterID::Character_B);
    // The first stack has two pieces, so one helping is enough to fill this customer.
    a->characterTasteReactions->bellyLimit = 2;
    std::vector<size_t> piles;
    // Set after SetUp, which replaced the whole world. Each drop records how many stacks were
    // still on the plate, so the list gives both the number of drops and what was left.
    GetCustomerWorld().putPlateOnPile = [&](const std::vector<FoodStack>& left) { piles.push_back(left.size()); };
    manager->StartActiveCharacter(a);
    auto& anim = *a->characterAnimator;
    StepAll(0.6f);
    a->characterBehavior->EnterGreetingStopDone();
    StepAll(1.1f);
    a->characterBehavior->IdleToWalkDone();
    StepUntil([&] { return a->IsAtServing(); }, 3.0f);
    ASSERT_TRUE(a->IsAtServing());

    std::vector<FoodInstance> pieces(3);
    // Two pieces to eat and a stack of one to leave behind. The pieces have no blueprint and the
    // customer has no taste, as only the counting matters here.
    meal.stacks = {{&pieces[0], &pieces[1]}, {&pieces[2]}};
    mealReady = true;
    StepAll(0.01f);
    ASSERT_EQ(a->characterBehavior->State(), CharacterSate::Eating);
    // Withdraws the meal from the counter once the customer has it. The drop below still reports
    // the stack left over, so the behaviour keeps hold of its plate.
    mealReady = false;
    a->characterBehavior->PickUpFoodFromPlate();
    a->characterBehavior->HidePickedUpFood();
    EXPECT_TRUE(a->characterTasteReactions->IsBelyFull());

    // The state's behaviour: the grab at 0.2 s, the drop at 0.4 s, with the stack left on the plate.
    anim.puttingPlateOnPileDropTime = 0.35f;
    anim.animator->Play("put_plate_pile");
    // Only the animator is advanced from here on; the customer itself is no longer stepped. The
    // drop and the leaving that follows are therefore driven by the animator state's own
    // behaviour.
    anim.animator->Evaluate(0.1f);
    anim.animator->Evaluate(0.1f);
    anim.animator->Evaluate(0.1f);
    EXPECT_TRUE(piles.empty()) << "not before the drop";
    anim.animator->Evaluate(0.1f);
    // One entry with the value 1: a single drop, with one stack left on the plate.
    EXPECT_EQ(piles, std::vector<size_t>{1});
    anim.animator->Evaluate(0.1f);
    EXPECT_EQ(piles.size(), 1u) << "dropped once";
    // Full: it leaves, and the next customer comes in.
    EXPECT_EQ(a->characterBehavior->State(), CharacterSate::Exiting);
    EXPECT_EQ(manager->GetActiveCharacter()->characterID, CharacterID::Character_B);
    // The pile is cleared once for the customer who leaves, even though its own plate was added
    // just before.
    EXPECT_EQ(pileClears, 1);
}

} // namespace Maroki::visit_tests
