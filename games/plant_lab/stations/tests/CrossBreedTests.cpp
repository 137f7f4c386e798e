// The cross-breed machine's rules that need no scene: how the seed bags hang for one to five
// plants, the bottle fit's data file, the bottle fit on real joints (its side, the legs it leaves
// and its weight at the edge), the lever's swing and the bulge's size, the label frame's colour, and
// the partner bottle's seed catch on its own (where a step meets it; a rolling seed taken once).
#include "games/plant_lab/stations/CrossBreed.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

// The count is held between 0 and 5, so 12 unlocked plants hang five bags and -3 hangs none. The
// offset shrinks as the row fills: 0.6 of the spacing for one bag (5.4 of 9), 0.3 for two (2.1 of
// 7), 0.05 for three (0.25 of 5) and nothing from four on.
TEST(CrossBreedCarousel, BagsHangNineSevenOrFiveApartAndNoneWithoutAnUnlockedPlant) {
    const struct {
        int unlocked, count;
        float spacing, offset;
    } cases[] = {{0, 0, 0.0f, 0.0f}, {1, 1, 9.0f, 5.4f}, {2, 2, 7.0f, 2.1f},  {3, 3, 5.0f, 0.25f},
                 {4, 4, 5.0f, 0.0f}, {5, 5, 5.0f, 0.0f}, {12, 5, 5.0f, 0.0f}, {-3, 0, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const CarouselLayout l = CarouselLayoutFor(c.unlocked);
        EXPECT_EQ(l.count, c.count) << c.unlocked << " unlocked";
        EXPECT_FLOAT_EQ(l.spacing, c.spacing) << c.unlocked << " unlocked";
        EXPECT_FLOAT_EQ(l.offset, c.offset) << c.unlocked << " unlocked";
    }
}

TEST(CrossBreedMachineRules, TheLeverSwingsFromMinusToPlusSeventyAndAHeavyPlantMakesTheBiggestBulge) {
    EXPECT_FLOAT_EQ(CrossBreedLever::AngleOf(0.0f), -70.0f);
    EXPECT_FLOAT_EQ(CrossBreedLever::AngleOf(0.5f), 0.0f);
    // The input is held at 1 before it becomes an angle; at 140 degrees per unit, 3 would
    // otherwise swing the lever to 350.
    EXPECT_FLOAT_EQ(CrossBreedLever::AngleOf(3.0f), 70.0f);
    // The station passes a blueprint weight x 0.25: weight 4 and more give 1.7 times the base.
    EXPECT_FLOAT_EQ(CrossBreedMachine::BulgeScale(4 * 0.25f), 1.7f);
    // Weight 9 gives 2.25, and the bulge stays at the size it had for 1.
    EXPECT_FLOAT_EQ(CrossBreedMachine::BulgeScale(9 * 0.25f), 1.7f);
    EXPECT_FLOAT_EQ(CrossBreedMachine::BulgeScale(0.0f), 1.0f);
}

TEST(CrossBreedCarousel, TheLabelsFrameTakesTheSetsSecondColourUnlessTheCreamWouldSwallowIt) {
    using C = engine::Color32;
    // The sums decide, not the look: white is 765 and cream 751, both over the limit of 750, while
    // the last row's 250 x 3 meets it exactly and is kept.
    const C white(255, 255, 255), cream(251, 250, 250), green(40, 160, 90), pink(240, 120, 150), grey(90, 90, 90);
    const struct {
        const char* what;
        // The order of the set matters: the second entry is tried first, then the first, then the
        // third. The fourth is white in every row and is never the expected answer.
        std::array<C, 4> set;
        C frame;
    } cases[] = {
        {"a coloured second colour", {pink, green, grey, white}, green},
        {"a white second colour: the first", {pink, white, grey, white}, pink},
        {"a near-white second colour (r + g + b of 751): the first", {pink, cream, grey, white}, pink},
        {"both white: the third", {white, cream, grey, white}, grey},
        {"r + g + b of exactly 750 is not white", {pink, C(250, 250, 250), grey, white}, C(250, 250, 250)},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossBreedSelector::BorderColourOf(c.set), c.frame) << c.what;
}

TEST(CrossBreedData, TheBottleRulesKeepGoodRulesAndLeaveOutTheBroken) {
    const struct {
        const char* what;
        const char* text;
        // Rules that survive for the lily. A broken rule is dropped alone and its good neighbours
        // stay, as in the row with the unclosed bracket, where one of two is left.
        std::size_t lilyRules;
        // One report per broken rule, so the row with four bad rules expects four; its fourth
        // fault is a translation of two numbers instead of three. An unknown plant, or text that
        // is no table at all, counts once.
        std::size_t problems;
    } cases[] = {
        {"two good rules",
         R"({"plants":{"FlowerLily":[{"joints":"flower_jnt_anim","bottle":"Left","scale":[-0.2,-0.2,-0.2]},
                                     {"joints":"head_jnt_anim","rotation":[0,0,12],"useTransformSign":true}]}})",
         2, 0},
        {"an expression that does not compile",
         R"({"plants":{"FlowerLily":[{"joints":"head_(jnt"},{"joints":"head_jnt_anim"}]}})", 1, 1},
        {"an unknown bottle, a reach of 0 and an angle past half a turn",
         R"({"plants":{"FlowerLily":[{"joints":"a","bottle":"Middle"},{"joints":"a","maxDistanceLerp":0},
                                     {"joints":"a","rotation":[0,400,0]},{"joints":"a","translation":[0,1]}]}})",
         0, 4},
        {"an unknown plant", R"({"plants":{"Cactus":[{"joints":"a"}]}})", 0, 1},
        {"not a table", R"([1,2,3])", 0, 1},
        {"not text of rules", "\x01\xff{", 0, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const auto rules = ReadBottleRules(c.text, &problems);
        const auto lily = rules.find(PlantTypeID::FlowerLily);
        // A plant missing from the result counts as no rules, because reading through the end
        // iterator would be undefined.
        EXPECT_EQ(lily == rules.end() ? 0u : lily->second.size(), c.lilyRules) << c.what;
        EXPECT_EQ(problems.size(), c.problems) << c.what;
    }
    // The values differ from one another, so a field read into the wrong place shows up. The list
    // of problems is left out here, which the reader has to allow.
    const auto rules = ReadBottleRules(R"({"plants":{"FlowerLily":[{"joints":"f","bottle":"Right",
        "toPivotOffset":0.4,"maxDistanceLerp":2,"translation":[0,-0.1,0],"scale":[0,0,0],"rotation":[0,0,9]}]}})");
    // Stops the test when the rule is missing, since front() on an empty list is undefined.
    ASSERT_EQ(rules.at(PlantTypeID::FlowerLily).size(), 1u);
    const auto& r = rules.at(PlantTypeID::FlowerLily).front();
    EXPECT_EQ(r.bottleTarget, BottleTargetEnum::Right);
    EXPECT_FLOAT_EQ(r.toPivotOffset, 0.4f);
    EXPECT_FLOAT_EQ(r.maxDistanceLerp, 2.0f);
    EXPECT_FLOAT_EQ(r.maxRotationCorrection.z, 9.0f);
    // A scale of 0 written in the file is a valid value, unlike a reach of 0, which drops the
    // rule.
    EXPECT_FLOAT_EQ(r.maxScaleCorrection.x, 0.0f);
}

class BottleFit : public engine::testing::EngineFixture {
protected:
    // A plant with a flower joint 3.4 up and a leg 0.3 up, in a bottle whose neck is 2.9 up.
    void SetUp() override {
        // This override hides the base class's SetUp, so the engine fixture is prepared only
        // through this call, and it has to come before the first object is created.
        EngineFixture::SetUp();
        plant = engine::GameObject::Create("Plant");
        flower = Joint("flower_jnt_anim", {0.5f, 3.4f, 0.0f});
        // The leg sits 2.6 below the neck and the flower 0.5 above it; the expected heights in the
        // tests rest on these two distances.
        leg = Joint("leg_l_jnt_phys", {-0.2f, 0.3f, 0.0f});
        auto bottleObject = engine::GameObject::Create("Bottle");
        bottle = bottleObject->AddComponent<CrossBreedContainer>();
        bottle->topOfContainerPivot = engine::GameObject::Create("Top")->transform();
        bottle->topOfContainerPivot->SetPosition({0.0f, 2.9f, 0.0f});
    }
    engine::Ref<engine::Transform> Joint(const char* name, engine::Vector3 at) {
        auto go = engine::GameObject::Create(name);
        // The plant stays at the origin, so a joint's local position is also its position in the
        // world, where it is compared with the neck.
        go->transform()->SetParent(plant->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go->transform();
    }
    // A reach of 1 and a pull of 0.5 down keep the sums short: the joint moves by 0.5 x weight.
    // With no scale correction, a change in height comes from the translation alone.
    static BottleFixedTransform Rule(const char* joints, BottleTargetEnum side) {
        BottleFixedTransform r;
        r.jointInfo = joints;
        r.bottleTarget = side;
        r.maxDistanceLerp = 1.0f;
        r.maxTranslationCorrection = {0.0f, -0.5f, 0.0f};
        r.maxScaleCorrection = {0.0f, 0.0f, 0.0f};
        return r;
    }
    // Runs a fitter for one frame. The bottle gets its side and its leg setting before the fitter
    // sees it, and the single LateTick applies the correction once, which is what the expected
    // heights assume. The fitter stays on the plant, so a caller that fits again must destroy it
    // first.
    engine::Ref<BottleFitter> Fit(std::vector<BottleFixedTransform> rules, BottleTargetEnum side, bool legs) {
        bottle->bottleType = side;
        bottle->affectLegs = legs;
        auto fitter = plant->AddComponent<BottleFitter>();
        fitter->fixedTransforms = std::move(rules);
        fitter->SetBottle(bottle);
        fitter->LateSetup();
        fitter->LateTick();
        return fitter;
    }
    engine::Ref<engine::GameObject> plant;
    engine::Ref<engine::Transform> flower, leg;
    engine::Ref<CrossBreedContainer> bottle;
};

TEST_F(BottleFit, ARuleActsOnlyInItsBottleAndLeavesTheLegsWhenTheBottleSaysSo) {
    const struct {
        const char* what;
        BottleTargetEnum rule, bottle;
        bool affectLegs;
        float flowerY, legY;
    } cases[] = {
        // The flower stands 0.5 above the neck: a = 0 + (2.9 - 3.4) = -0.5, w = 1.5, moved -0.75.
        {"a left rule in the left bottle", BottleTargetEnum::Left, BottleTargetEnum::Left, true, 2.65f, -0.2f},
        {"a left rule in the right bottle", BottleTargetEnum::Left, BottleTargetEnum::Right, true, 3.4f, 0.3f},
        {"a rule for both in the right bottle", BottleTargetEnum::Both, BottleTargetEnum::Right, true, 2.65f, -0.2f},
        {"a bottle that leaves the legs", BottleTargetEnum::Both, BottleTargetEnum::Left, false, 2.65f, 0.3f},
    };
    for (const auto& c : cases) {
        // The row before has moved both joints, so they go back to their places before the next
        // fitter is set up.
        flower->SetLocalPosition({0.5f, 3.4f, 0.0f});
        leg->SetLocalPosition({-0.2f, 0.3f, 0.0f});
        // The leg far below the neck: a = 2.6, weight 1 - 1 = 0 ... the leg rule reaches further.
        auto legRule = Rule("leg_._jnt_phys", c.rule);
        // With this reach and offset a = -2.6 + (2.9 - 0.3) = 0, so the weight is 1 and the leg
        // moves the full 0.5, from 0.3 to -0.2.
        legRule.maxDistanceLerp = 2.6f;
        legRule.toPivotOffset = -2.6f;
        auto fitter = Fit({Rule("flower_jnt_anim", c.rule), legRule}, c.bottle, c.affectLegs);
        EXPECT_NEAR(flower->localPosition().y, c.flowerY, 1e-4f) << c.what;
        EXPECT_NEAR(leg->localPosition().y, c.legY, 1e-4f) << c.what;
        // A fitter left behind would share the plant with the one of the next row, and two rules
        // could then pull on the same joint.
        engine::Object::DestroyImmediate(fitter);
    }
}

TEST_F(BottleFit, AJointExactlyTheReachBelowTheNeckIsNotMovedAndABrokenPatternMatchesNothing) {
    auto rule = Rule("flower_jnt_anim", BottleTargetEnum::Both);
    rule.toPivotOffset = 0.25f;
    rule.maxDistanceLerp = 1.5f;
    // 1.25 = maxDistanceLerp - toPivotOffset below the neck.
    EXPECT_FLOAT_EQ(rule.Weight({0.0f, 2.9f, 0.0f}, {0.0f, 2.9f - 1.25f, 0.0f}), 0.0f);
    // A quarter nearer to the neck a = 0.25 + 1 = 1.25, and 1 - 1.25 / 1.5 leaves about 0.17.
    EXPECT_GT(rule.Weight({0.0f, 2.9f, 0.0f}, {0.0f, 2.9f - 1.0f, 0.0f}), 0.0f);
    // Well behind a sunk neck the pull fades: 3 behind at a neck 12 down keeps 1 - 2 / 5.
    const float front = rule.Weight({0.0f, -12.0f, 0.0f}, {0.0f, -12.5f, 0.0f});
    // In front a = 0.25 + 0.5 = 0.75 gives a weight of 0.5, so 3 behind it should be 0.3.
    EXPECT_NEAR(rule.Weight({0.0f, -12.0f, 0.0f}, {0.0f, -12.5f, 3.0f}), front * 0.6f, 1e-5f);

    // The bracket is never closed, so the expression cannot compile. The fitter has to go on with
    // no joints for this rule, leave the flower where it is and log an error that names the
    // pattern.
    auto broken = Rule("flower_(jnt", BottleTargetEnum::Both);
    auto fitter = Fit({broken}, BottleTargetEnum::Left, true);
    EXPECT_TRUE(fitter->fixedTransforms.front()._trans.empty());
    EXPECT_NEAR(flower->localPosition().y, 3.4f, 1e-5f);
    EXPECT_GE(CountLogs(engine::LogType::Error, "flower_(jnt"), 1);
}

} // namespace
} // namespace Gruvio

namespace Gruvio {
namespace {

// The partner bottle's catch, a trigger box 1.6 wide and 3 high, its middle at x = 4 on the rail.
class SeedCatch : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = engine::GameObject::Create("SeedReceiver");
        go->transform()->SetPosition({4.0f, 0.0f, 0.0f});
        auto box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Around its middle at x = 4 the box reaches from 3.2 to 4.8 across and from -1.5 to 1.5
        // in height; the meeting points and the misses below follow from these faces.
        box->SetSize({1.6f, 3.0f, 2.0f});
        receiver = go->AddComponent<CrossBreedSeedReceiver>();
        receiver->receiverCollider = box;
        auto target = engine::GameObject::Create("SeedTarget");
        target->transform()->SetPosition({4.0f, -2.0f, 0.0f});
        receiver->targetPositionForSeed = target->transform();
        // Records what the catch reports, so a test can check both the plant type and how often a
        // seed was announced.
        receiver->hooks.seedArrived = [this](PlantTypeID type) { arrived.push_back(type); };
    }
    std::vector<PlantTypeID> arrived;
    engine::Ref<CrossBreedSeedReceiver> receiver;
};

TEST_F(SeedCatch, AStepIntoOrAcrossTheBoxMeetsItAtItsNearFaceAndOneBesideItDoesNot) {
    const struct {
        const char* what;
        engine::Vector3 from, to;
        bool meets;
        // The face that is met depends on the side the step comes from: 3.2 from the left, 4.8
        // from the right. Rows that miss leave it at 0 and it is not read.
        float atX;
    } cases[] = {
        {"a short step up to the face", {3.0f, 0.0f, 0.0f}, {3.3f, 0.0f, 0.0f}, true, 3.2f},
        {"a long step right across the box", {2.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f}, true, 3.2f},
        {"a step coming from the far side", {6.0f, 0.0f, 0.0f}, {4.5f, 0.0f, 0.0f}, true, 4.8f},
        {"a step still well short", {-3.0f, 0.0f, 0.0f}, {-2.8f, 0.0f, 0.0f}, false, 0.0f},
        {"a step above the box", {2.0f, 2.0f, 0.0f}, {7.0f, 2.0f, 0.0f}, false, 0.0f},
        {"no step at all", {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, false, 0.0f},
    };
    for (const auto& c : cases) {
        const auto at = receiver->Meets(c.from, c.to);
        ASSERT_EQ(at.has_value(), c.meets) << c.what;
        if (at) {
            EXPECT_NEAR(at->x, c.atX, 1e-3f) << c.what;
        }
    }
    EXPECT_TRUE(receiver->Contains({4.5f, 1.2f, 0.5f}));
    // A height of 1.6 is just over the box's upper face at 1.5.
    EXPECT_FALSE(receiver->Contains({4.5f, 1.6f, 0.0f}));
    receiver->receiverCollider->SetEnabled(false);
    // The same step met the box at 3.2 while the collider was on.
    EXPECT_FALSE(receiver->Meets({2.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f})) << "a catch switched off takes nothing";
}

TEST_F(SeedCatch, ARollingSeedIsTakenOnceAndHopsToTheTargetHoweverLongItsSteps) {
    // At 0.25 or 0.6 s a step can be long enough to jump the 1.6 wide box, so testing only where
    // the seed ends up could miss it; the whole step has to be checked.
    for (const float dt : {1.0f / 60.0f, 0.25f, 0.6f}) {
        arrived.clear();
        float now = 0.0f;
        auto go = engine::GameObject::Create("Seed");
        auto seed = go->AddComponent<CrossBreedSeed>();
        // The clock is captured by reference and follows now as the loops advance it, while the
        // frame length is copied and stays fixed for the round.
        seed->hooks.now = [&now] { return now; };
        seed->hooks.deltaTime = [dt] { return dt; };
        seed->receiver = receiver;
        seed->railTopY = 0.0f;
        seed->plantType = PlantTypeID::MossHypnum;
        seed->Appear(engine::Ref<engine::Transform>());
        // From here the seed has 5.2 to go to the near face at 3.2, and it starts 1 above the
        // rail.
        go->transform()->SetPosition({-2.0f, 1.0f, 0.0f});
        now = 1.0f;
        seed->FallStart(false);
        ASSERT_EQ(seed->state(), CrossBreedSeed::StateEnum::Fall) << dt;
        // The limit of 400 steps ends the loop if the seed is never taken, and the assertion after
        // it then reports the failure instead of the test hanging.
        for (int i = 0; i < 400 && !seed->inFlight() && seed->state() == CrossBreedSeed::StateEnum::Fall; ++i) {
            now += dt;
            seed->Tick();
            // 4 + 0.8 is the far face of the box; a seed seen beyond it has slipped through.
            EXPECT_LE(go->transform()->position().x, 4.0f + 0.8f + 1e-3f) << "never rolls through the bottle, " << dt;
        }
        ASSERT_TRUE(seed->inFlight()) << "taken with steps of " << dt << " s";
        // The arrival is reported when the seed is taken, before its hop has ended.
        EXPECT_EQ(arrived, std::vector<PlantTypeID>{PlantTypeID::MossHypnum}) << dt;
        // It hops up and down into the bottle and is done; the catch sees it only once.
        for (int i = 0; i < 400 && seed->state() == CrossBreedSeed::StateEnum::Fall; ++i) {
            // The clock now moves in small steps whatever dt is, which gives the hop up to 400 /
            // 60, about 6.7 s, to finish.
            now += 1.0f / 60.0f;
            seed->Tick();
        }
        EXPECT_EQ(seed->state(), CrossBreedSeed::StateEnum::None) << dt;
        EXPECT_FALSE(go->activeSelf()) << "back in the pool, " << dt;
        // Checked again after the hop, because the flight itself leads the seed to the catch's
        // target and must not count as a second arrival.
        EXPECT_EQ(arrived.size(), 1u) << dt;
        engine::Object::DestroyImmediate(go);
    }
    // The receiver is kept through the three rounds, so its impacts add up to one for each step
    // length.
    EXPECT_EQ(receiver->impacts(), 3);
}

} // namespace
} // namespace Gruvio
