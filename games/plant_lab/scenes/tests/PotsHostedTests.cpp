// The lab's pots as the app shows them: potted plants saved at levels 2, 5 and 12 come back as
// columns of that many segments (a bottom, the middles in the structure's turn, a top), a plant
// saved a level back catches up on the time away with the remainder carried on, a watered pot
// grows a segment at once and is heard, and what it grew is in the save; the pots take a finger only
// while seedlings wait, a finger lifted over the pot sends them in and one that slides pots nothing.
#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/plants/Pot.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/PottedPlantManager.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

class PotsHosted : public PlantHostedFixture {
protected:
    struct Potting {
        PlantTypeID type;
        int level;
        std::int64_t grownAgo;
    };
    // Pots the plants of those types into pots 0, 1, 2 of the save, then leaves and comes back so
    // the lab rebuilds them from the save as a child's next visit does.
    void VisitWithPots(const std::vector<Potting>& pots) {
        Enter();
        auto& data = *GameManager::Instance()->applicationDataManager;
        const std::int64_t now = Timestamp::Now();
        for (std::size_t i = 0; i < pots.size(); ++i) {
            auto record = data.GetDataForPotID(static_cast<int>(i));
            ASSERT_TRUE(record);
            record->plantID = data.GetPlantIdForType(pots[i].type);
            ASSERT_GT(record->plantID, 0);
            record->growthProgress = pots[i].level;
            record->lastGrownTimestamp = now - pots[i].grownAgo;
            grownAt.push_back(record->lastGrownTimestamp);
            record->lastUsedTimestamp = now - 1000 + static_cast<std::int64_t>(i);
        }
        ASSERT_TRUE(data.SaveData());
        LabController::Current()->LeaveGame();
        ASSERT_TRUE(WaitFor(State::Project));
        Enter();
    }
    // Each pot's saved start of its level.
    std::vector<std::int64_t> grownAt;
    static engine::Ref<PottedPlant> PotPlant(int i) {
        auto go = engine::GameObject::Find("PottedPlant" + std::to_string(i));
        return go ? go->GetComponent<PottedPlant>() : nullptr;
    }
    static engine::Ref<Pot> PotOf(int i) {
        auto go = engine::GameObject::Find("Pot" + std::to_string(i));
        return go ? go->GetComponent<Pot>() : nullptr;
    }
};

TEST_F(PotsHosted, PlantsSavedAtLevelsTwoFiveAndTwelveComeBackAsTallColumns) {
    VisitWithPots(
        {{PlantTypeID::FlowerLily, 2, 0}, {PlantTypeID::AlgaeWaterMelonSnow, 5, 0}, {PlantTypeID::FlowerLily, 12, 0}});
    const std::vector<std::vector<std::string>> columns = {
        {"PottedFlowerLilyBottom", "PottedFlowerLilyTop"},
        // The alga's pattern "0,1" from the third segment on; the newest middle stands lowest.
        {"PottedAlgaeWaterMelonSnowBottom", "PottedAlgaeWaterMelonSnowMiddle01", "PottedAlgaeWaterMelonSnowMiddle02",
         "PottedAlgaeWaterMelonSnowMiddle01", "PottedAlgaeWaterMelonSnowTop"},
    };
    const int levels[] = {2, 5, 12};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto plant = PotPlant(i);
        ASSERT_TRUE(plant);
        ASSERT_TRUE(plant->HasPlant());
        EXPECT_EQ(plant->state(), PottedPlant::State::Idle);
        ASSERT_EQ(plant->segments().size(), static_cast<std::size_t>(levels[i]));
        if (i < 2) {
            EXPECT_EQ(plant->ColumnModels(), columns[static_cast<std::size_t>(i)]);
        }
        float lastY = -1.0f;
        for (const auto& segment : plant->segments()) {
            ASSERT_TRUE(segment.object);
            EXPECT_TRUE(segment.object->GetComponent<engine::MeshRenderer>()) << segment.shape.model << " is drawn";
            const float y = segment.object->transform()->position().y;
            EXPECT_GT(y, lastY) << "each segment stands on the one below";
            lastY = y;
        }
        EXPECT_EQ(plant->record()->growthProgress, levels[i]);
        EXPECT_LT(levels[i], plant->maxPottedPlantGrowHeight + 1);
    }
    // The column of twelve reaches well above the pot; the meter shows the pot nearest its next level.
    EXPECT_GT(PotPlant(2)->segments().back().object->transform()->position().y, 2.5f);
    auto manager = PottedPlantManager::Current();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetPottedPlants().size(), 3u);
    EXPECT_EQ(manager->GetPottedPlantNextGrowingSegment().second, 120.0) << "level 2's 120 s is the shortest";
    EXPECT_EQ(manager->GetNextPottedPlant(), PotPlant(0)) << "the least recently potted";
    // The halo, the meter and its needle have their models; the needle stands at the nearest
    // pot's progress along its level of 120 s.
    for (const auto& go : {PotPlant(0)->halo.haloObject, engine::GameObject::Find("PotMeter"),
                           engine::GameObject::Find("PotMeterNeedle")}) {
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->GetComponent<engine::MeshRenderer>()) << go->name() << " has its model";
    }
    EXPECT_FALSE(PotPlant(0)->halo.shown()) << "no seedlings: no glow";
    auto meter = engine::GameObject::Find("PotMeterNeedle")->GetComponent<PottedPlantMeter>();
    ASSERT_TRUE(meter);
    // The pot's clock is real time: the needle's angle lies between the progress read just
    // before and just after it is set.
    const auto before = manager->GetPottedPlantNextGrowingSegment();
    meter->UpdateDial();
    const auto after = manager->GetPottedPlantNextGrowingSegment();
    EXPECT_EQ(after.second, 120.0);
    EXPECT_GE(meter->angle(), PottedPlantMeter::DialAngle(before.first, before.second) - 1e-3f);
    EXPECT_LE(meter->angle(), PottedPlantMeter::DialAngle(after.first, after.second) + 1e-3f);
    EXPECT_LT(meter->angle(), 360.0f) << "the level is still running";
    // The evolution's sounds are in the content.
    AudioHub::general->VisitSounds([](const char* name, const auto& field) {
        if (std::string_view(name).starts_with("evo")) {
            EXPECT_TRUE(field) << name;
        }
    });
    // A finger on the alga's column pokes the segment under it; the poke runs up and down the
    // column, and the finger is not taken from the room.
    auto alga = PotPlant(1);
    const auto& middle = alga->segments()[2];
    const engine::Vector3 at = middle.object->transform()->position() + engine::Vector3(0.0f, 0.08f, 0.0f);
    EXPECT_EQ(alga->PositionToSegment(at, 1.5f), 2);
    Press(OnScreen(at));
    EXPECT_EQ(alga->segments()[2].clip, "Poke");
    EXPECT_GT(alga->segments()[4].pokeIn, 0.0f) << "two above, after a wait";
    Release(OnScreen(at));
    auto still = [&alga] {
        for (const auto& segment : alga->segments())
            if (!segment.clip.empty() || segment.pokeIn > 0.0f) return false;
        return true;
    };
    for (int i = 0; i < 600 && !still(); ++i) Frames(1);
    for (const auto& segment : alga->segments()) EXPECT_TRUE(segment.clip.empty()) << "all poked and still again";
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(PotsHosted, TimeAwayIsCaughtUpAndAWateredPotGrowsAtOnceIntoTheSave) {
    engine::AudioTrace::Start();
    // 100 s at level 1 (60 s): one level, 40 s carried into level 2 (120 s).
    VisitWithPots({{PlantTypeID::FlowerLily, 1, 100}, {PlantTypeID::AlgaeWaterMelonSnow, 3, 0}});
    auto lily = PotPlant(0);
    ASSERT_TRUE(lily && lily->HasPlant());
    EXPECT_EQ(lily->record()->growthProgress, 2);
    EXPECT_EQ(lily->segments().size(), 2u);
    // Level 1's 60 s were spent; the rest of the time away counts toward level 2.
    EXPECT_EQ(lily->record()->lastGrownTimestamp, grownAt[0] + 60);
    EXPECT_EQ(lily->SecondsLeftToGrowNextSegment().second, 120.0);
    EXPECT_FALSE(PotPlant(2)->HasPlant()) << "the third pot stays empty";

    // Watering to 1 grows the alga a segment now (after the bottom gathers itself), heard.
    auto alga = PotPlant(1);
    EXPECT_FALSE(pipkin_test::Heard("labPottedPlantGrow"));
    alga->Water(0.6f);
    alga->Water(0.6f);
    for (int i = 0; i < 300 && alga->segments().size() < 4; ++i) Frames(1);
    EXPECT_EQ(alga->segments().size(), 4u);
    EXPECT_EQ(alga->record()->growthProgress, 4);
    Frames(90);
    EXPECT_EQ(alga->state(), PottedPlant::State::Idle);
    EXPECT_TRUE(pipkin_test::Heard("labPottedPlantGrow")) << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("plantFootstepsMedium[0-9]*")) << pipkin_test::HeardClips();

    // The save holds what the pots grew.
    ASSERT_TRUE(LabController::Current()->Save());
    ApplicationDataManager saved(GameManager::Instance()->plantHub);
    EXPECT_EQ(saved.GetDataForPotID(1)->growthProgress, 4);
    EXPECT_EQ(saved.GetDataForPotID(0)->growthProgress, 2);
    EXPECT_EQ(saved.GetDataForPotID(0)->plantID, lily->record()->plantID);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(PotsHosted, APotTakesAFingerOnlyWhileSeedlingsWaitAndALiftOverItPots) {
    Enter();
    auto pot = PotOf(1);
    ASSERT_TRUE(pot);
    engine::Ref<PottedPlant> potted;
    pot->onPotted = [&potted](const engine::Ref<PottedPlant>& p) { potted = p; };
    const auto at = OnScreen(pot->transform()->position() + engine::Vector3(0.0f, 0.25f, 0.0f));
    struct Case {
        const char* what;
        bool waiting;
        bool slide;
        int pottings;
    };
    for (const Case c : {Case{"no seedlings: the pot ignores the finger", false, false, 0},
                         {"seedlings wait: a tap pots them", true, false, 1},
                         {"a finger that slides away pans instead", true, true, 1}}) {
        SCOPED_TRACE(c.what);
        pot->seedlingsWaiting = [w = c.waiting] { return w; };
        if (c.slide) {
            Drag(at, at + engine::Vector2(300.0f, 0.0f), 4);
        } else {
            Tap(at);
        }
        Frames(3);
        EXPECT_EQ(pot->pottings(), c.pottings);
    }
    EXPECT_EQ(potted, PotPlant(1));
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(PotsHosted, ThreeSeedlingsFlyIntoATappedPotFromTheirOwnSidesAndItGrowsThreeLevels) {
    engine::AudioTrace::Start();
    SeedlingManager::SetNumberOfSeedlings(3);
    Enter();
    auto seedlings = engine::GameObject::Find("Seedlings")->GetComponent<SeedlingManager>();
    ASSERT_TRUE(seedlings);
    EXPECT_EQ(seedlings->seedlingCount(), 3u);
    auto manager = PottedPlantManager::Current();
    EXPECT_TRUE(manager->isHaloIndicatorOn) << "the pots glow to invite potting";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(PotPlant(i)->halo.shown()) << i;
    auto pot = PotOf(2);
    Tap(OnScreen(pot->transform()->position() + engine::Vector3(0.0f, 0.25f, 0.0f)));
    EXPECT_TRUE(seedlings->IsPotting());
    EXPECT_EQ(SeedlingManager::numberOfSeedlings, 0) << "the count is cleared";
    const float fifth = 2.0f * 3.14159265f / 5.0f;
    ASSERT_EQ(seedlings->angles().size(), 3u);
    const float sides[] = {1.0f, 3.0f, 2.0f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(seedlings->angles()[k], fifth * sides[k], 1e-5f);
    }
    for (int i = 0; i < 400 && seedlings->IsPotting(); ++i) Frames(1);
    EXPECT_FALSE(seedlings->IsPotting());
    auto plant = PotPlant(2);
    ASSERT_TRUE(plant->HasPlant());
    auto& data = *GameManager::Instance()->applicationDataManager;
    EXPECT_EQ(plant->record()->plantID, data.GetCurrentPlantId());
    EXPECT_EQ(plant->record()->growthProgress, 3) << "one level per seedling";
    for (int i = 0; i < 600 && plant->segments().size() < 3; ++i) Frames(1);
    EXPECT_EQ(plant->segments().size(), 3u) << "the column grows its three segments one after the other";
    Frames(150);
    EXPECT_FALSE(manager->isHaloIndicatorOn) << "the halos faded away";
    EXPECT_FALSE(PotPlant(0)->halo.shown());
    for (const char* sound : {"labPlantingJingle", "labSeedlingPotted", "labPottedPlantAppears", "labPottedPlantGrow"})
        EXPECT_TRUE(pipkin_test::Heard(sound)) << sound << ": " << pipkin_test::HeardClips();
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

// Not a test: writes the session's fixture save (potted plants at levels 2, 5 and 12) into the data
// folder of POT_FIXTURE_HOME, over the save a first run left there.
TEST_F(PotsHosted, DISABLED_WritesThePottedFixtureSave) {
    const char* home = std::getenv("POT_FIXTURE_HOME");
    ASSERT_TRUE(home);
    Enter();
    const std::string testHome = std::getenv("PIPKIN_HOME") ? std::getenv("PIPKIN_HOME") : "";
    setenv("PIPKIN_HOME", home, 1);
    ApplicationDataManager data(GameManager::Instance()->plantHub);
    const std::int64_t now = Timestamp::Now();
    const PlantTypeID types[] = {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily};
    const int levels[] = {2, 5, 12};
    for (int i = 0; i < 3; ++i) {
        auto record = data.GetDataForPotID(i);
        ASSERT_TRUE(record);
        record->plantID = data.GetPlantIdForType(types[i]);
        record->growthProgress = levels[i];
        record->lastGrownTimestamp = now;
        record->lastUsedTimestamp = now - 100 + i;
    }
    const bool saved = data.SaveData();
    setenv("PIPKIN_HOME", testHome.c_str(), 1);
    ASSERT_TRUE(saved);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
