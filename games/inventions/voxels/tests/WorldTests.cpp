// The world object: its set-up (store, colliders, colour), the level it chooses and loads half a
// second later through the scenes' hooks, the colour lookup and the tall colliders.
#include "games/inventions/voxels/World.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/base/Statics.h"
#include "games/inventions/voxels/ColorSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using Tinkra::Scripts::Map::ColorSettings;
using Tinkra::Scripts::Map::GameState;
using Tinkra::Scripts::Map::World;
using Tinkra::Scripts::Voxels::VoxelChunks;

// Runs the world object against hooks that write down what it asks for, in place of the scenes
// that would load levels. SetUp makes the colour settings before any world exists and points the
// hooks at the fixture's members; a test sets those members, lets frames pass and reads the
// record. Most tests get the world from Instance, which makes it on first use, while the loading
// test builds its own so that each case starts afresh.
class WorldTests : public engine::testing::EngineFixture {
protected:
    // The scene's colour settings, starting on colour 5, and hooks that record what they are asked.
    void SetUp() override {
        EngineFixture::SetUp();
        auto settings = engine::GameObject::Create("ColorSettings")->AddComponent<ColorSettings>();
        settings->selectedColorOnStartup = 5;
        // The hooks are static and hold this fixture's address, so they are assigned again for
        // each test; that also restores the one the loading test sets to null.
        World::levelHooks.playTutorial = [this] { return tutorial; };
        World::levelHooks.newLevelsStarted = [this] { return started; };
        World::levelHooks.loadNewWorld = [this](const std::string& name) { loaded.push_back("new " + name); };
        World::levelHooks.loadWorld = [this](const std::string& path) { loaded.push_back("saved " + path); };
        World::levelHooks.levelLoaded = [this] { ++levelLoaded; };
    }

    bool tutorial = false;
    int started = 0;
    std::vector<std::string> loaded;
    int levelLoaded = 0;
};

TEST_F(WorldTests, ANewLevelStartsFromABuiltInLevelOneTimeInFive) {
    struct Case {
        bool tutorial;
        int counter;
        const char* level;
    };
    // The counters that give a built-in level are five apart, and the level number rises by one
    // each time and wraps after 6: 28 gives newLevel6, 33 newLevel0 and 38 newLevel1. The tutorial
    // gets newLevel0 at counter 1, where a plain start gets emptyLevel.
    const Case cases[] = {{true, 1, "newLevel0"},   {false, 1, "emptyLevel"}, {false, 2, "emptyLevel"},
                          {false, 3, "newLevel1"},  {false, 8, "newLevel2"},  {false, 28, "newLevel6"},
                          {false, 33, "newLevel0"}, {false, 38, "newLevel1"}, {false, 0, "emptyLevel"}};
    for (const Case& c : cases) EXPECT_EQ(World::NewLevelName(c.tutorial, c.counter), c.level) << c.counter;
}

TEST_F(WorldTests, TheFirstUseMakesTheWorldWithItsChunksCollidersAndStartColour) {
    std::vector<int> colours;
    auto world = World::Instance();
    ASSERT_TRUE(world);
    EXPECT_EQ(world->gameObject()->name(), "World");
    EXPECT_EQ(World::Instance(), world) << "one world per scene";
    // Chunks are 10 columns wide on a ground of 60, which makes 6 by 6.
    EXPECT_EQ(world->chunks->newChunks.size(), 36u);
    EXPECT_EQ(world->numberOfColors(), 41);
    EXPECT_EQ(world->currentColor(), 5);

    // The colliders are made once, up front and inactive; a position update then only places them
    // and switches them on.
    ASSERT_EQ(world->colliders.size(), 35u);
    for (int i = 0; i < 35; ++i) {
        const auto& holder = world->colliders[i];
        EXPECT_EQ(holder->name(), "ColliderHolder " + std::to_string(i));
        EXPECT_EQ(holder->tag(), "BlockCollider");
        EXPECT_FALSE(holder->activeSelf());
        EXPECT_EQ(holder->transform()->parent(), world->transform());
        auto box = holder->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->size(), Vector3(0.96f, 10.0f, 0.96f));
    }

    // Added after the world exists, so the start colour 5 is not recorded and the one change must
    // give exactly one call.
    world->changedActiveColor.Add([&](int c) { colours.push_back(c); });
    world->SetCurrentColor(12);
    EXPECT_EQ(colours, std::vector<int>{12});

    Tinkra::ResetStatics();
    // Asked through Current, since Instance would make a new world here.
    EXPECT_EQ(World::Current(), nullptr) << "leaving the game forgets the world";
}

TEST_F(WorldTests, ColoursAreLookedUpClampedIntoTheTable) {
    auto world = World::Instance();
    const auto& table = ColorSettings::DefaultColors();
    ASSERT_EQ(table.size(), 41u);
    struct Case {
        int type;
        size_t entry;
    };
    // The table's entries run from 0 to 40: -1 takes the first, 99 the last, and a type in between
    // is its own index.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{31, 31}, Case{40, 40}, Case{99, 40}}) {
        const engine::Color got = world->colorForBlockType(c.type);
        EXPECT_EQ(got.r, table[c.entry].r) << c.type;
        EXPECT_EQ(got.a, 1.0f);
    }
}

TEST_F(WorldTests, TheLevelLoadsHalfASecondAfterTheWorldStartsAndIsAlwaysReported) {
    struct Case {
        std::string levelToLoad;
        int counter;
        bool withReaders;
        std::string expected;
    };
    // A path in levelToLoad wins over the counter, which by itself would give newLevel1 in the
    // second case too.
    const Case cases[] = {
        {"", 3, true, "new newLevel1"},
        {"/data/1700000000-2024-2-3-9-5-7VERSION3.json", 3, true, "saved /data/1700000000-2024-2-3-9-5-7VERSION3.json"},
        {"", 4, false, ""},
    };
    for (const Case& c : cases) {
        loaded.clear();
        levelLoaded = 0;
        started = c.counter;
        GameState::Instance().levelToLoad = c.levelToLoad;
        // The hook stays null for the rest of the loop, so the case without readers has to be the
        // last.
        if (!c.withReaders) World::levelHooks.loadNewWorld = nullptr;
        auto holder = engine::GameObject::Create("Holder");
        auto world = holder->AddComponent<World>();
        world->InitWorld();
        // At 60 frames a second 25 frames stop short of the half second, and the 10 after them
        // reach 0.58 s.
        Frames(25); // 0.42 s
        EXPECT_EQ(levelLoaded, 0) << c.expected;
        Frames(10);
        EXPECT_EQ(levelLoaded, 1) << "the opening waits for this whatever the level gave";
        EXPECT_EQ(loaded, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected});
        // Destroyed at once, so that this case's world is gone before the next one is made and
        // counted.
        engine::Object::DestroyImmediate(holder);
    }
    // Only the last case lacks the hook, so the warning comes once, and the level was still
    // reported as loaded there.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no reader for the built-in levels"), 1);
}

TEST_F(WorldTests, TallCollidersStandOnTheOccupiedColumnsAroundAPosition) {
    auto world = World::Instance();
    const Vector3 centre(0, 0, 0); // the centre of column (29, 29)
    world->UpdateCollidersForPosition(centre);
    for (const auto& h : world->colliders) EXPECT_FALSE(h->activeSelf()) << "an empty world needs none";

    VoxelChunks& store = *world->chunks;
    // Columns 24 to 34 more than cover the 7 by 7 window around column 29 (26 to 32). Its 48
    // columns without the centre are all occupied, more than the 35 colliders can serve.
    for (int X = 24; X <= 34; ++X)
        for (int Z = 24; Z <= 34; ++Z) store.blocks[VoxelChunks::blockIndex(X, 0, Z)].type = 1;
    store.blocks[VoxelChunks::blockIndex(26, 0, 26)].type = 0;
    store.blocks[VoxelChunks::blockIndex(26, 2, 26)].type = 4; // lowest block at layer 2
    world->UpdateCollidersForPosition(centre);
    int active = 0;
    for (const auto& h : world->colliders) active += h->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 35) << "35 of the 48 columns around, row by row";
    // The x and z are 26 - 29 = -3, and the height is the lowest block's top plus 4. A 10-high box
    // centred at 7 reaches from 2 to 12, so it starts at the underside of the block at layer 2.
    EXPECT_EQ(world->colliders[0]->transform()->position(), Vector3(-3, 7, -3)) << "column (26, 26), lowest height 3";
    // The second collider is column (26, 27): z advances first within a row, and a lowest block at
    // layer 0 gives 1 + 4 = 5.
    EXPECT_EQ(world->colliders[1]->transform()->position(), Vector3(-3, 5, -2));

    world->disableColliders();
    for (const auto& h : world->colliders) EXPECT_FALSE(h->activeSelf());
}

} // namespace
