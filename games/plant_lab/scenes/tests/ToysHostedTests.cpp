// The lab's toys as the app shows them: a first visit lays one mushroom of each size on the floor
// and a later lab scene of the same visit brings back those not used; the plant's footstep on the
// small one throws it up and is heard; a finger carries the watering can over a potted plant, which
// is poured on (heard) until it grows, and the can flies home when let go with its level saved.
#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

class ToysHosted : public PlantHostedFixture {
protected:
    static engine::Ref<ToyManager> Toys() {
        auto go = engine::GameObject::Find("ToyManager");
        return go ? go->GetComponent<ToyManager>() : nullptr;
    }
    static engine::Ref<WateringCan> Can() {
        auto go = engine::GameObject::Find("LabWateringCan");
        return go ? go->GetComponent<WateringCan>() : nullptr;
    }
};

TEST_F(ToysHosted, MushroomsOfEachSizeKeepTheirPlacesAndTheSmallOneThrowsThePlantHeard) {
    engine::AudioTrace::Start();
    Enter();
    auto toys = Toys();
    ASSERT_TRUE(toys);
    ASSERT_EQ(toys->mushrooms().size(), 3u);
    std::set<int> sizes;
    for (const auto& m : toys->mushrooms()) sizes.insert(static_cast<int>(m->size));
    EXPECT_EQ(sizes, (std::set<int>{0, 1, 2}));
    // They lie apart from each other, on the floor.
    for (std::size_t i = 0; i < toys->mushrooms().size(); ++i) {
        const auto a = toys->mushrooms()[i]->transform()->position();
        EXPECT_FLOAT_EQ(a.y, 0.0f);
        for (std::size_t j = i + 1; j < toys->mushrooms().size(); ++j)
            EXPECT_GE(glm::length(a - toys->mushrooms()[j]->transform()->position()), 2.0f - 1e-4f) << i << " " << j;
    }
    ASSERT_EQ(ToyManager::mushroomInfos.size(), 3u);

    // The plant's footstep on the small one: the mushroom is used up and the plant flies.
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant);
    Frames(5);
    engine::Ref<ExplodingMushroom> small;
    for (const auto& m : toys->mushrooms())
        if (m->size == ExplodingMushroom::Size::Small) small = m;
    ASSERT_TRUE(small);
    // Stood in view under the plant, as its foot comes down, the others out of its way.
    for (const auto& m : toys->mushrooms())
        if (m != small) m->transform()->SetPosition(plant->transform()->position() + engine::Vector3(0.0f, 0.0f, 3.0f));
    small->transform()->SetPosition(plant->transform()->position());
    ToyManager::mushroomInfos[0].position = small->transform()->position();
    ASSERT_FALSE(plant->OnStep.empty());
    const auto listeners = plant->OnStep;
    for (const auto& step : listeners) step(plant->transform()->position(), 1.0f);
    EXPECT_GE(plant->velocity.y, 20.0f);
    EXPECT_FLOAT_EQ(plant->ignoreGravityTimer, 0.1f);
    EXPECT_FALSE(small->gameObject()->activeSelf());
    EXPECT_EQ(toys->mushrooms().size(), 2u);
    ASSERT_EQ(ToyManager::mushroomInfos.size(), 2u);
    Frames(20);
    EXPECT_TRUE(pipkin_test::Heard("labMushroomExplodes_01")) << pipkin_test::HeardClips();
    const auto kept = ToyManager::mushroomInfos;

    // A later lab scene of the visit brings back the two left where they were; a small one, none
    // of its size being kept, comes at a new place.
    LabController::Current()->TransitionTo(LabScenes::kLab);
    ASSERT_TRUE(FramesUntil([] { return InLab() && Toys() && Toys()->mushrooms().size() == 3; }, 60.0));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(ToyManager::mushroomInfos[i].size, kept[i].size) << i;
        EXPECT_EQ(ToyManager::mushroomInfos[i].position, kept[i].position) << i;
        EXPECT_EQ(Toys()->mushrooms()[i]->transform()->position(), kept[i].position) << i;
    }
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_TRUE(ToyManager::mushroomInfos.empty()) << "the places are the visit's";
}

TEST_F(ToysHosted, ALargeMushroomThrowsThePlantIntoTheCeilingAndTheCisternShedsThreeTenthsIntoTheCan) {
    engine::AudioTrace::Start();
    Enter();
    auto toys = Toys();
    auto can = Can();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && can && plant);
    auto cistern = engine::GameObject::Find("Cistern")->GetComponent<Cistern>();
    ASSERT_TRUE(cistern);
    can->AddWaterLevel(-0.6f);
    const float before = can->level();
    engine::Ref<ExplodingMushroom> large;
    for (const auto& m : toys->mushrooms())
        if (m->size == ExplodingMushroom::Size::Large) large = m;
    ASSERT_TRUE(large);
    // The plant walked a step short of the cistern's side of the room, the camera after it: the drops
    // are heard where they are seen, and the upright view does not reach the cistern from the
    // plant's spot.
    const engine::Vector3 cisternAt = cistern->transform()->position();
    plant->transform()->SetPosition({cisternAt.x - 1.0f, 0.0f, plant->transform()->position().z});
    LabController::Current()->labCameraController->ForceFollow(0.0f);
    const auto cisternInView = [&] {
        const auto v = engine::Camera::main()->WorldToViewportPoint(cisternAt);
        return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
    };
    ASSERT_TRUE(FramesUntil(cisternInView, 4.0)) << "the cistern shows";
    // The others out of the foot's way.
    for (const auto& m : toys->mushrooms())
        if (m != large) m->transform()->SetPosition(plant->transform()->position() + engine::Vector3(0.0f, 0.0f, 3.0f));
    large->transform()->SetPosition(plant->transform()->position());
    toys->OnCharacterFootstep(plant->transform()->position(), plant);
    EXPECT_GE(plant->velocity.y, 70.0f);
    ASSERT_TRUE(FramesUntil([&] { return cistern->burstDropsLeft() > 0; }, 3.0)) << "the plant smashed the ceiling";
    ASSERT_TRUE(FramesUntil([&] { return cistern->burstDropsLeft() == 0; }, 5.0));
    Frames(2);
    EXPECT_NEAR(can->level() - before, Cistern::WATER_LEVEL_RAISE_ON_CEIL_SMASH, 0.01f);
    EXPECT_TRUE(pipkin_test::Heard("labMushroomExplodes_03")) << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("labWaterDrop")) << pipkin_test::HeardClips();
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(ToysHosted, TheCanCarriedOverAPottedPlantPoursOnItUntilItGrowsAndFliesHomeWhenLetGo) {
    engine::AudioTrace::Start();
    Enter();
    // A lily at level 1 in the middle pot, and a full can.
    {
        auto& data = *GameManager::Instance()->applicationDataManager;
        auto record = data.GetDataForPotID(1);
        ASSERT_TRUE(record);
        record->plantID = data.GetPlantIdForType(PlantTypeID::FlowerLily);
        record->growthProgress = 1;
        record->lastGrownTimestamp = Timestamp::Now();
        record->lastUsedTimestamp = Timestamp::Now();
        data.SetWaterCanTimeReference(Timestamp::GameNow());
        ASSERT_TRUE(data.SaveData());
    }
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    Enter();
    auto can = Can();
    auto lily = engine::GameObject::Find("PottedPlant1")->GetComponent<PottedPlant>();
    ASSERT_TRUE(can && lily && lily->HasPlant());
    ASSERT_FLOAT_EQ(can->level(), 1.0f);
    const auto home = can->transform()->position();
    const std::size_t segments = lily->segments().size();

    // The finger takes the can by its belly and carries it up over the lily.
    const auto grip = OnScreen(home + engine::Vector3(0.0f, 0.25f, 0.0f));
    const auto over = OnScreen(lily->transform()->position() + engine::Vector3(0.45f, 1.2f, -0.6f));
    Press(grip);
    for (int i = 1; i <= 20; ++i) Move(grip + (over - grip) * (float(i) / 20.0f));
    ASSERT_TRUE(FramesUntil([&] { return can->isWatering(); }, 3.0)) << "pouring on the lily";
    // Held there until the lily grows a segment.
    for (int i = 0; i < 600 && lily->segments().size() <= segments; ++i) Move(over);
    EXPECT_GT(lily->segments().size(), segments);
    EXPECT_LT(can->level(), 1.0f);
    EXPECT_TRUE(pipkin_test::Heard("labGrabWateringCan")) << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("labWateringCanWaters")) << pipkin_test::HeardClips();

    // Let go, it stops pouring, saves its level and flies home.
    Release(over);
    EXPECT_FALSE(can->isWatering());
    const float level = can->level();
    EXPECT_NEAR(WateringCan::LevelAt(Timestamp::GameNow(),
                                     GameManager::Instance()->applicationDataManager->GetWateringCanTimeReference()),
                level, 0.01f);
    ASSERT_TRUE(FramesUntil([&] { return can->idle(); }, 3.0));
    EXPECT_LT(glm::length(can->transform()->position() - home), 1e-3f);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
