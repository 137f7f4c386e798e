// Per-game engine settings against the engine itself: pushed gravity moves real bodies in the
// Bullet and Box2D worlds, the layer matrix decides real contacts, time and layer names reach the
// engine, the defaults bring the shell's values back; the layer-name map and the portrait switch.
#include "HostingTestSupport.h"

#include "hosting/project/DynamicsManager.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/Physics2DSettings.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/TagManager.h"
#include "hosting/project/TimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace PipkinApp::Content;
using GamePhysics2DSettings = PipkinApp::Content::Physics2DSettings;

namespace {

// Pushes game settings into the engine's shared physics, time and layer state, then checks them by
// simulating bodies or by reading the engine back. Fall3D and Fall2D turn gravity into a
// measurable speed, and Parse builds a settings object from JSON as a game package would carry it.
// The engine holds one current value of each setting, so a push stays in force until the next one.
// That makes the order of pushes and measurements inside a test matter.
class EngineSettingsTest : public hosting_test::HostingFixture {
protected:
    // The vertical speed a free body has after `steps` fixed steps of 0.02 s in each world.
    float Fall3D(int steps) {
        // Nothing lies under the ball and it starts at rest, so its speed is gravity times time:
        // 25 steps of 0.02 s under a gravity of -2 give -1. This holds while the engine's fixed
        // step is 0.02 s and its time scale is 1.
        auto go = GameObject::Create("ball3d");
        go->AddComponent<SphereCollider>();
        auto body = go->AddComponent<Rigidbody>();
        Frames(steps, 0.02);
        float v = body->velocity().y;
        // Destroyed at once, so that this ball is gone from the world when the next measurement
        // runs.
        Object::DestroyImmediate(go);
        return v;
    }
    // The same measurement as Fall3D in the separate 2D world, which takes its gravity from its
    // own settings object.
    float Fall2D(int steps) {
        auto go = GameObject::Create("ball2d");
        go->AddComponent<CircleCollider2D>();
        auto body = go->AddComponent<Rigidbody2D>();
        Frames(steps, 0.02);
        float v = body->velocity().y;
        Object::DestroyImmediate(go);
        return v;
    }
    template <class T>
    Ref<T> Parse(const std::string& json) {
        std::string error;
        auto obj = ScriptableObject::FromJson(json, error);
        // A failed parse is recorded here but does not end the test, so callers must assert the
        // returned reference before they use it.
        EXPECT_TRUE(obj) << error;
        return obj.template As<T>();
    }
};

TEST_F(EngineSettingsTest, AGamesSettingsMoveTheRealWorldsAndTheDefaultsComeBack) {
    // The four defaults are made before any game settings are pushed, because their Push at the
    // end has to bring back the values in force at this point.
    DynamicsManager::CreateDefaultDynamicsManager();
    GamePhysics2DSettings::CreateDefaultPhysics2DSettings();
    TimeManager::CreateDefaultTimeManager();
    TagManager::CreateDefaultTagManager();
    // Measured instead of written as numbers, so the later comparison holds whatever gravity the
    // shell uses.
    const float shell3D = Fall3D(25), shell2D = Fall2D(25);

    // Gravity is an array here and an object with x and y in the 2D settings below, so both JSON
    // forms go through the parser.
    auto dynamics = Parse<DynamicsManager>(R"({"$type": "PipkinApp.Content.DynamicsManager",
        "m_Gravity": [0, -2, 0], "m_SimulationMode": 0, "m_LayerCollisionMatrix": []})");
    auto physics2D = Parse<GamePhysics2DSettings>(R"({"$type": "PipkinApp.Content.Physics2DSettings",
        "m_Gravity": {"x": 0, "y": -4}, "m_VelocityIterations": 8, "m_PositionIterations": 3})");
    auto time = Parse<TimeManager>(R"({"$type": "PipkinApp.Content.TimeManager", "m_FixedTimestep": 0.01,
        "m_TimeScale": 0.5, "m_MaximumParticleTimestep": 0.05})");
    // A name's position is its layer number: Ghosts is 3 and Walls is 7, and an empty string
    // leaves that number unnamed.
    auto tags = Parse<TagManager>(R"({"$type": "PipkinApp.Content.TagManager",
        "layers": ["Default", "", "", "Ghosts", "", "UI", "", "Walls"]})");
    ASSERT_TRUE(dynamics && physics2D && time && tags);
    // The time settings are held back until the falls are measured. With a time scale of 0.5, the
    // same 25 frames would cover 0.25 s of game time, and the 3D speed would be about -0.5 instead
    // of -1.
    dynamics->Push();
    physics2D->Push();
    tags->Push();
    // Half a second of game time in fixed steps of 0.02 s.
    EXPECT_NEAR(Fall3D(25), -2.0f * 0.5f, 0.05f);
    EXPECT_NEAR(Fall2D(25), -4.0f * 0.5f, 0.05f);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 7)) << "an empty matrix ignores every pair";
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ghosts"), 3);
    EXPECT_EQ(engine::LayerMask::LayerToName(4), "") << "the game does not name the water layer";
    time->Push();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::maximumParticleDeltaTime(), 0.05f);

    // All four defaults, time included, go back before the falls below, which again count on steps
    // of 0.02 s.
    DynamicsManager::DefaultDynamicsManager()->Push();
    GamePhysics2DSettings::DefaultPhysics2DSettings()->Push();
    TimeManager::DefaultTimeManager()->Push();
    TagManager::DefaultTagManager()->Push();
    // The tolerance is far tighter than above because two runs of the same simulation are
    // compared, not a run with a formula.
    EXPECT_NEAR(Fall3D(25), shell3D, 1e-4f);
    EXPECT_NEAR(Fall2D(25), shell2D, 1e-4f);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    EXPECT_EQ(Physics::settings(), PhysicsSettings());
    // Both the engine and the hosting layer have a type of this name, so the engine's is written
    // out in full and the game's goes by the alias.
    EXPECT_EQ(Physics2D::settings(), engine::Physics2DSettings());
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::LayerMask::layerNames(), engine::LayerMask::BuiltinLayerNames());
}

TEST_F(EngineSettingsTest, OneClearBitMakesThatPairOfLayersPassThroughEachOther) {
    auto dynamics = MakeRef<DynamicsManager>();
    // Each array entry is one layer's row and each bit is the other layer: a set bit lets the pair
    // collide, a clear one makes it pass through. All ones therefore means that everything
    // collides.
    dynamics->m_LayerCollisionMatrix.fill(0xFFFFFFFFu);
    // Bit 3 of row 7 stays set. The loop below asks for the pair in both orders, so it shows that
    // one clear bit is enough for the two layers to ignore each other.
    dynamics->m_LayerCollisionMatrix[3] &= ~(1u << 7);
    dynamics->m_SimulationMode = 0;
    dynamics->m_Gravity = {0, -9.81f, 0};
    dynamics->Push();
    for (auto [a, b] : {std::pair{3, 7}, std::pair{7, 3}}) {
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(a, b)) << a << "," << b;
        EXPECT_TRUE(dynamics->GetIgnoreLayerCollision(a, b));
    }
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 6));

    // A crate on layer 7 dropped onto a floor on layer 3 falls through; on layer 6 it lands.
    auto drop = [&](int crateLayer) {
        // The floor has no rigidbody and stays put. Its box is 1 high around the origin, so its
        // top is at y = 0.5, and a crate resting on it has its centre near 1.0.
        auto floor = GameObject::Create("floor");
        floor->SetLayer(3);
        floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
        auto crate = GameObject::Create("crate");
        crate->SetLayer(crateLayer);
        crate->transform()->SetPosition({0, 1.5f, 0});
        crate->AddComponent<BoxCollider>();
        auto body = crate->AddComponent<Rigidbody>();
        // 60 steps of 0.02 s are 1.2 s. Free fall from 1.5 covers about 7 units in that time,
        // which puts a crate that missed the floor well below -1, while one that landed has had
        // time to settle.
        Frames(60, 0.02);
        float y = body->transform()->position().y;
        // Both objects go before the next drop, which would otherwise meet the floor and crate of
        // this one.
        Object::DestroyImmediate(floor);
        Object::DestroyImmediate(crate);
        return y;
    };
    EXPECT_LT(drop(7), -1.0f);
    EXPECT_NEAR(drop(6), 1.0f, 0.1f);

    auto pulled = MakeRef<DynamicsManager>();
    // Pull goes the other way, from the engine into a fresh object, so the cleared bit 7 and its
    // set neighbour 6 must both survive the round trip.
    pulled->Pull();
    EXPECT_EQ(pulled->m_LayerCollisionMatrix[3] & (1u << 7), 0u);
    EXPECT_NE(pulled->m_LayerCollisionMatrix[3] & (1u << 6), 0u);
}

TEST_F(EngineSettingsTest, NewObjectsStartFromTheirAuthoringValues) {
    auto dynamics = MakeRef<DynamicsManager>();
    // Gravity is given odd values first, so the zero vector found afterwards must have been
    // written by Reset.
    dynamics->m_Gravity = {1, 2, 3};
    dynamics->Reset();
    EXPECT_EQ(dynamics->m_Gravity, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(dynamics->m_DefaultMaxDepenetrationVelocity, 10);
    EXPECT_EQ(dynamics->m_DefaultSolverIterations, 6);
    EXPECT_EQ(dynamics->m_SimulationMode, 1);
    EXPECT_TRUE(dynamics->m_ReuseCollisionCallbacks);
    EXPECT_EQ(dynamics->m_ClothGravity, Vector3(0, -9.81f, 0));
    EXPECT_TRUE(dynamics->GetIgnoreLayerCollision(0, 0)) << "a reset matrix ignores every pair";
    // Reset is not called on this object or on the tag manager below, so their values come from
    // construction alone.
    auto physics2D = MakeRef<GamePhysics2DSettings>();
    EXPECT_FLOAT_EQ(physics2D->m_DefaultContactOffset, 0.01f);
    EXPECT_TRUE(physics2D->m_CallbacksOnDisable);
    auto time = MakeRef<TimeManager>();
    time->m_TimeScale = 3;
    time->Reset();
    EXPECT_FLOAT_EQ(time->m_FixedTimestep, 0.02f);
    EXPECT_FLOAT_EQ(time->m_MaximumAllowedTimestep, 0.3333333f);
    EXPECT_FLOAT_EQ(time->m_TimeScale, 1.0f);
    EXPECT_FLOAT_EQ(time->m_MaximumParticleTimestep, 0.03f);
    auto tags = MakeRef<TagManager>();
    // The size is asserted before the list is indexed. The list has a place for each of the 32
    // layers, including unnamed ones such as 3.
    ASSERT_EQ(tags->layers.size(), 32u);
    EXPECT_EQ(tags->layers[2], "Ignore Raycast");
    EXPECT_EQ(tags->layers[4], "Water");
    EXPECT_EQ(tags->layers[3], "");
    ASSERT_EQ(tags->m_SortingLayers.size(), 1u);
    EXPECT_EQ(tags->m_SortingLayers[0].name, "Default");
}

TEST_F(EngineSettingsTest, TheLayerMapTranslatesAGamesNamesToEngineLayers) {
    TagManager game;
    game.layers = {"Default", "", "", "Ghosts", "", "UI", "", "Walls"}; // 8 names
    game.Push();
    const auto& map = game.layers;
    struct Case {
        std::vector<std::string> names;
        int mask;
    };
    // Each known name sets the bit of its position: Ghosts gives 1 << 3 = 8, and Walls adds 1 << 7
    // = 128 for a total of 136. An unknown name adds no bit, so a list of unknown names yields 0.
    for (const Case& c : {Case{{"Ghosts"}, 1 << 3}, Case{{"Ghosts", "Walls"}, 1 << 3 | 1 << 7},
                          Case{{"Ghosts", "Nowhere"}, 1 << 3}, Case{{"Nowhere"}, 0}})
        EXPECT_EQ(PipkinApp::Content::LayerMask::GetMask(map, c.names), c.mask);
    // An unknown name gives -1, which must be checked before it is used as a shift count or an
    // index.
    EXPECT_EQ(PipkinApp::Content::LayerMask::NameToLayer(map, "Nowhere"), -1);
    EXPECT_EQ(PipkinApp::Content::LayerMask::NameToLayer(map, "Walls"), 7);

    // Index 10 lies past the eight names but is still a valid layer number, so it is merely
    // unnamed. The zero log count has to be checked before the lookup of 40, which does log an
    // error.
    EXPECT_EQ(PipkinApp::Content::LayerMask::LayerToName(map, 10), "");
    EXPECT_EQ(CountLogs(LogType::Error, "Layer index is out of bounds"), 0);
    EXPECT_EQ(PipkinApp::Content::LayerMask::LayerToName(map, 40), "");
    EXPECT_EQ(CountLogs(LogType::Error, "Layer index is out of bounds: 40"), 1);
    EXPECT_EQ(PipkinApp::Content::LayerMask::LayerToName(map, 3), "Ghosts");
}

TEST_F(EngineSettingsTest, PortraitKeepsOneSavedStateAndALeaveWithNothingSavedChangesNothing) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeRight(true);

    PortraitAppHelper::TransitionIntoPortraitApp();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Screen::autorotateToPortrait() || Screen::autorotateToPortraitUpsideDown() ||
                 Screen::autorotateToLandscapeLeft() || Screen::autorotateToLandscapeRight());
    PortraitAppHelper::TransitionIntoPortraitApp(); // a second entry keeps the state from before portrait
    // Had the second entry saved again, it would have stored portrait with rotation off, and the
    // checks after the leave would find those values instead of the landscape ones.
    EXPECT_EQ(CountLogs(LogType::Warning, "[PortraitAppHelper]"), 1);
    PortraitAppHelper::TransitionOutOfPortraitApp();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // This flag and the landscape-left one are not set earlier in the test, so they must come back
    // as the values they had before portrait.
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());

    // A game whose load failed before it entered portrait still runs its leave hook.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    // Orientation and flag now differ from the state saved earlier, so a leave that restored that
    // old state again would show up here.
    Screen::SetAutorotateToLandscapeLeft(false);
    PortraitAppHelper::TransitionOutOfPortraitApp();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft());
    EXPECT_EQ(CountLogs(LogType::Warning, "No saved screen state"), 1);
    EXPECT_FALSE(PortraitAppHelper::HasSavedState());
}

} // namespace
