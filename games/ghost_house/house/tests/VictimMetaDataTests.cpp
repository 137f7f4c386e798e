// The victims' data: the asset read from the game's content, the speed and scare tables, the room
// animation lists, and the victims a low-memory device never gets.
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Wispen {
namespace {

// The victims' data, the room names and the low-memory flag are all static, so they outlive a
// test. They are reset on both sides, so neither an earlier suite nor this one leaks into the
// next.
class VictimData : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Releasing everything also matters for the first test, which expects the load to fail
        // until the scope has been set up.
        MeshAssetLoader::ReleaseAll();
        VictimMetaData::vmdInstance = nullptr;
        RoomsHandler::Reset();
        DeviceMemory::isLow = false;
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(11);
    }
    void TearDown() override {
        VictimMetaData::vmdInstance = nullptr;
        VictimMetaData::currentVictim.clear();
        DeviceMemory::isLow = false;
        RoomsHandler::victimNames = m_Names;
        MeshAssetLoader::ReleaseAll();
        EngineFixture::TearDown();
    }
    // Copied when the fixture is constructed, which is before SetUp resets RoomsHandler, so
    // TearDown puts back the list as it was before the test.
    std::vector<std::string> m_Names = RoomsHandler::victimNames;
};

TEST_F(VictimData, TheAssetLoadsFromTheGameContentAndEveryVictimHasItsTables) {
    // Without the game's scope the asset is missing: reported once per try, nothing kept.
    EXPECT_FALSE(VictimMetaData::Load());
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Unable to load Victim Meta Data"), 1);
    EXPECT_FALSE(VictimMetaData::vmdInstance);

    MeshAssetLoader::EnsureScope();
    ASSERT_TRUE(VictimMetaData::EnsureLoaded());
    // Keeping the reference lets the second EnsureLoaded be checked by identity: a reload would
    // produce another object even with equal contents.
    const auto loaded = VictimMetaData::vmdInstance;
    EXPECT_TRUE(VictimMetaData::EnsureLoaded());
    EXPECT_EQ(VictimMetaData::vmdInstance, loaded) << "a loaded asset is kept, not read again";
    EXPECT_EQ(loaded->victimNames, (std::vector<std::string>{"oldman", "woman", "teenager", "twins", "boy"}));
    EXPECT_EQ(loaded->lowMemForbiddenVictims, std::vector<std::string>{"twins"});

    // The large-scare variant is drawn from the table without a fallback: every victim of the
    // house needs its row there, and in each speed table.
    for (const std::string& name : loaded->victimNames) {
        EXPECT_EQ(VictimMetaData::bigScareAmounts.count(name), 1u) << name;
        for (const auto* table : {&VictimMetaData::walkSpeedXDictionary, &VictimMetaData::walkSpeedYDictionary,
                                  &VictimMetaData::runSpeedXDictionary, &VictimMetaData::runSpeedYDictionary})
            EXPECT_EQ(table->count(name), 1u) << name;
    }
}

TEST_F(VictimData, SpeedsAndLargeScaresPerVictimAndTheMoversDefaultsForAnUnknownName) {
    // The last row is a name without table entries: SpeedsFor falls back to 1, 1, 4 and 1 for it.
    // The large scares have no such fallback, and the 0 only stands for a missing row.
    struct Row {
        const char* name;
        VictimMetaData::Speeds speeds;
        int largeScares;
    } rows[] = {
        {"oldman", {0.85f, 0.225f, 3.25f, 2.0f}, 4},  {"woman", {0.475f, 0.2f, 3.2f, 0.7f}, 4},
        {"teenager", {0.27f, 0.15f, 2.2f, 0.65f}, 4}, {"twins", {0.24f, 0.24f, 1.4f, 0.6f}, 4},
        {"boy", {0.385f, 0.225f, 1.3f, 0.75f}, 3},    {"nobody", {1.0f, 1.0f, 4.0f, 1.0f}, 0},
    };
    for (const Row& r : rows) {
        const auto s = VictimMetaData::SpeedsFor(r.name);
        EXPECT_FLOAT_EQ(s.walkX, r.speeds.walkX) << r.name;
        EXPECT_FLOAT_EQ(s.walkY, r.speeds.walkY) << r.name;
        EXPECT_FLOAT_EQ(s.runX, r.speeds.runX) << r.name;
        EXPECT_FLOAT_EQ(s.runY, r.speeds.runY) << r.name;
        auto it = VictimMetaData::bigScareAmounts.find(r.name);
        EXPECT_EQ(it == VictimMetaData::bigScareAmounts.end() ? 0 : it->second, r.largeScares) << r.name;
    }
}

TEST_F(VictimData, AnimationListsInLoadingOrderPerRoom) {
    EXPECT_EQ(VictimMetaData::animationNames.size(), 15u);
    EXPECT_EQ(VictimMetaData::animationNames.front(), VictimMetaData::REACTION);
    EXPECT_EQ(VictimMetaData::animationNames.back(), VictimMetaData::PANTING);
    // A set drops duplicates, so a size that is still 15 proves every name in the list is
    // different.
    EXPECT_EQ(
        std::set<std::string>(VictimMetaData::animationNames.begin(), VictimMetaData::animationNames.end()).size(),
        15u);
    struct Room {
        const char* name;
        size_t count;
        const char* first;
    } rooms[] = {{"Nursery", 5, "LightSwitch"},       {"BedRoom", 9, "LightSwitchLow"},  {"Kitchen", 9, "LightSwitch"},
                 {"LivingRoom", 6, "LightSwitchLow"}, {"Toilet", 9, "WashingHandsLoop"}, {"Attic", 1, "ScaredLarge"}};
    for (const Room& r : rooms) {
        const auto& list = VictimMetaData::RoomAnimationNames(r.name);
        // Stops the test on a wrong size, because front and back on an empty list would be
        // undefined behaviour. Attic has one entry, which is therefore both its first and its
        // last.
        ASSERT_EQ(list.size(), r.count) << r.name;
        EXPECT_EQ(list.front(), r.first) << r.name;
        // Every room holds the large scare, loaded last.
        EXPECT_EQ(list.back(), VictimMetaData::SCARED_LARGE) << r.name;
    }
    EXPECT_TRUE(VictimMetaData::RoomAnimationNames("Hallway").empty());
    // Room names are matched with their case: "Nursery" has five animations, "nursery" none.
    EXPECT_TRUE(VictimMetaData::RoomAnimationNames("nursery").empty());
}

TEST_F(VictimData, AnAssetWithBrokenListsKeepsTheDefaults) {
    // A missing field or one of the wrong type keeps the default list, and a lone string is not
    // taken as a list of one. In a real array the entries that are not strings are skipped, so
    // "boy", 7, null, "woman" leaves two names. An empty array is a valid value and clears the
    // default.
    struct Case {
        const char* json;
        std::vector<std::string> names, lowMem;
    } cases[] = {
        {R"({})", {"oldman", "woman", "teenager", "twins", "boy"}, {"twins"}},
        {R"({"victimNames": "boy", "lowMemForbiddenVictims": 3})",
         {"oldman", "woman", "teenager", "twins", "boy"},
         {"twins"}},
        {R"({"victimNames": ["boy", 7, null, "woman"], "lowMemForbiddenVictims": []})", {"boy", "woman"}, {}},
    };
    for (const Case& c : cases) {
        // A new object for each case, so defaults kept in one row cannot be values left over from
        // another.
        VictimMetaData vmd;
        vmd.Deserialize(nlohmann::json::parse(c.json));
        EXPECT_EQ(vmd.victimNames, c.names) << c.json;
        EXPECT_EQ(vmd.lowMemForbiddenVictims, c.lowMem) << c.json;
    }
}

TEST_F(VictimData, WithTheDefaultAssetTheTwinsNeverComeOnALowMemoryDevice) {
    MeshAssetLoader::EnsureScope();
    ASSERT_TRUE(VictimMetaData::Load());
    RoomsHandler::victimNames = VictimMetaData::vmdInstance->victimNames;
    auto spawner = engine::GameObject::Create("Door")->AddComponent<Spawner>();
    spawner->spawnVictims = true;
    // Asks for the twins by name, the strongest request, so the test shows that low memory
    // overrides even that.
    spawner->spawnThisVictim = "twins";
    std::set<std::string> seen;
    DeviceMemory::isLow = true;
    // Gathers the distinct results of 60 calls. At least two different names must turn up, so the
    // replacement is drawn and is not one fixed victim.
    for (int i = 0; i < 60; ++i) seen.insert(spawner->ChooseVictim());
    EXPECT_EQ(seen.count("twins"), 0u);
    EXPECT_EQ(seen.count(""), 0u) << "another victim is drawn in their place";
    EXPECT_GE(seen.size(), 2u);
    DeviceMemory::isLow = false;
    // The same spawner gives the twins again once the flag is off, so the replacement did not
    // overwrite its setting.
    EXPECT_EQ(spawner->ChooseVictim(), "twins");
}

} // namespace
} // namespace Wispen
