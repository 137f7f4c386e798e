// The toys' rules on their own: the watering can's water over real time (half full half an hour
// after it ran dry, full after an hour, empty for a reference far ahead), five seconds of pouring
// from a full can and the reference it saves, the cistern's drops and burst, and the mushrooms'
// throw for each size with and without a warm plant.
#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace Gruvio {
namespace {

using namespace std::chrono_literals;
using ToysAlone = engine::testing::EngineFixture;

const Timestamp::DateTime kNow = Timestamp::ToDate(63900000000LL);

TEST(WateringCanWater, TheLevelFollowsTheReferenceOverAnHourAndNeverGoesBelowEmpty) {
    const struct {
        const char* what;
        Timestamp::Ticks referenceAhead;
        float level;
    } cases[] = {
        {"emptied just now", std::chrono::duration_cast<Timestamp::Ticks>(1h), 0.0f},
        {"emptied 30 minutes ago", std::chrono::duration_cast<Timestamp::Ticks>(30min), 0.5f},
        {"emptied 45 minutes ago", std::chrono::duration_cast<Timestamp::Ticks>(15min), 0.75f},
        {"full again right now", Timestamp::Ticks(0), 1.0f},
        {"emptied an hour and a half ago", -std::chrono::duration_cast<Timestamp::Ticks>(30min), 1.0f},
        // A clock turned back: the reference lies more than an hour ahead.
        {"reference two hours ahead", std::chrono::duration_cast<Timestamp::Ticks>(2h), 0.0f},
        {"reference years ahead", std::chrono::duration_cast<Timestamp::Ticks>(24h * 3650), 0.0f},
    };
    for (const auto& c : cases) {
        const float level = WateringCan::LevelAt(kNow, kNow + c.referenceAhead);
        EXPECT_NEAR(level, c.level, 1e-4f) << c.what;
        EXPECT_GE(level, 0.0f) << c.what;
        EXPECT_LE(level, 1.0f) << c.what;
    }
    // The reference for a level gives that level back; out-of-range levels are taken as the edges.
    for (float level : {0.0f, 0.25f, 0.5f, 1.0f})
        EXPECT_NEAR(WateringCan::LevelAt(kNow, WateringCan::ReferenceFor(level, kNow)), level, 1e-4f) << level;
    EXPECT_EQ(WateringCan::ReferenceFor(-3.0f, kNow), kNow + std::chrono::duration_cast<Timestamp::Ticks>(1h));
    EXPECT_EQ(WateringCan::ReferenceFor(7.0f, kNow), kNow);
    EXPECT_EQ(WateringCan::ReferenceFor(std::numeric_limits<float>::quiet_NaN(), kNow),
              kNow + std::chrono::duration_cast<Timestamp::Ticks>(1h));
}

TEST_F(ToysAlone, FiveSecondsOfPouringFromAFullCanLeaveHalfAndSaveAReferenceHalfAnHourAhead) {
    auto data = std::make_shared<ApplicationDataManager>(nullptr, false);
    data->SetDefaults();
    // The save says the can was full again two hours ago.
    data->SetWaterCanTimeReference(Timestamp::GameNow() - std::chrono::duration_cast<Timestamp::Ticks>(2h));
    auto can = engine::GameObject::Create("Can")->AddComponent<WateringCan>();
    auto pot = engine::GameObject::Create("PottedPlant0")->AddComponent<PottedPlant>();
    can->data = data;
    can->UpdateWaterLevel();
    ASSERT_FLOAT_EQ(can->level(), 1.0f);
    EXPECT_FALSE(can->StartWatering(nullptr));
    ASSERT_TRUE(can->StartWatering(pot));
    for (int frame = 0; frame < 150; ++frame) can->PourStep(1.0f / 30.0f);
    ASSERT_TRUE(can->isWatering());
    EXPECT_NEAR(can->level(), 0.5f, 1e-4f);
    can->EndWatering();
    const auto ahead = data->GetWateringCanTimeReference() - Timestamp::GameNow();
    EXPECT_NEAR(std::chrono::duration<double>(ahead).count(), 1800.0, 2.0) << "the saved reference";
    // Pouring on until dry ends the pouring at an empty can, saved an hour ahead; an empty can
    // does not start again.
    ASSERT_TRUE(can->StartWatering(pot));
    for (int frame = 0; frame < 200 && can->isWatering(); ++frame) can->PourStep(1.0f / 30.0f);
    EXPECT_FALSE(can->isWatering());
    EXPECT_FLOAT_EQ(can->level(), 0.0f);
    EXPECT_NEAR(std::chrono::duration<double>(data->GetWateringCanTimeReference() - Timestamp::GameNow()).count(),
                3600.0, 2.0);
    EXPECT_FALSE(can->StartWatering(pot));
    // The next visit reads the same level back from the save.
    can->UpdateWaterLevel();
    EXPECT_NEAR(can->level(), 0.0f, 1e-3f);
}

TEST_F(ToysAlone, CisternDropsFillTheCanInAnHourAndACeilingSmashAddsThreeTenthsInTenDrops) {
    auto can = engine::GameObject::Create("Can")->AddComponent<WateringCan>();
    auto cistern = engine::GameObject::Create("Cistern")->AddComponent<Cistern>();
    cistern->can = can;
    bool home = true;
    cistern->canIsHome = [&] { return home; };
    std::vector<float> pitches;
    cistern->playDrop = [&](float pitch) { pitches.push_back(pitch); };
    cistern->Setup();
    can->AddWaterLevel(-1.0f);
    ASSERT_FLOAT_EQ(can->level(), 0.0f);
    for (int i = 0; i < 450; ++i) cistern->OnDropLanded();
    EXPECT_NEAR(can->level(), 0.5f, 1e-3f) << "450 ordinary drops are half a tank";
    // Away from the shelf the drops miss it and a smash sheds nothing.
    home = false;
    cistern->OnDropLanded();
    cistern->CeilingSmashed();
    EXPECT_NEAR(can->level(), 0.5f, 1e-3f);
    EXPECT_EQ(cistern->burstDropsLeft(), 0);
    home = true;
    cistern->CeilingSmashed();
    EXPECT_EQ(cistern->burstDropsLeft(), Cistern::FRANTIC_DROPS_ON_CEIL_SMASH);
    pitches.clear();
    const float before = can->level();
    for (int i = 0; i < Cistern::FRANTIC_DROPS_ON_CEIL_SMASH; ++i) cistern->OnDropLanded();
    EXPECT_NEAR(can->level() - before, Cistern::WATER_LEVEL_RAISE_ON_CEIL_SMASH, 1e-4f);
    ASSERT_EQ(pitches.size(), 10u);
}

TEST(ExplodingMushroomBoost, EachSizeThrowsThePlantByItsRowAndAWarmPlantOneSizeHarder) {
    using S = ExplodingMushroom::Size;
    const struct {
        S size;
        bool warm;
        float speed;
        float pause;
        const char* sound;
        bool cheer;
        float strength;
    } cases[] = {
        {S::Small, false, 20.0f, 0.1f, "labMushroomExplodes_01", false, 0.0f},
        {S::Medium, false, 30.0f, 0.2f, "labMushroomExplodes_02", false, 1.0f / 3.0f},
        {S::Large, false, 70.0f, 0.4f, "labMushroomExplodes_03", true, 2.0f / 3.0f},
        // Warm: one size harder, the puff keeps the mushroom's own size.
        {S::Small, true, 30.0f, 0.2f, "labMushroomExplodes_02", false, 0.0f},
        {S::Medium, true, 70.0f, 0.4f, "labMushroomExplodes_03", true, 1.0f / 3.0f},
        {S::Large, true, 70.0f, 0.4f, "labMushroomExplodes_03", true, 2.0f / 3.0f},
    };
    for (const auto& c : cases) {
        const auto boost = ExplodingMushroom::BoostFor(ExplodingMushroom::BoostLevel(c.size, c.warm));
        const std::string what = std::to_string(static_cast<int>(c.size)) + (c.warm ? " warm" : "");
        EXPECT_FLOAT_EQ(boost.upwardSpeed, c.speed) << what;
        EXPECT_FLOAT_EQ(boost.gravityPause, c.pause) << what;
        EXPECT_STREQ(boost.sound, c.sound) << what;
        EXPECT_EQ(boost.smashCheer, c.cheer) << what;
        EXPECT_FLOAT_EQ(ExplodingMushroom::EffectStrength(c.size), c.strength) << what;
    }
    // A size value from nowhere throws as a small one.
    EXPECT_FLOAT_EQ(ExplodingMushroom::BoostFor(static_cast<S>(7)).upwardSpeed, 20.0f);
}

} // namespace
} // namespace Gruvio
