// The level start: the new-level counter and the tutorial decision as a child starts levels, the
// camera pan that waits for the level and ends on the character, the menus and the back button
// held back until a character is active, and the tutorial script on a stand-in jump man.
#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using Tinkra::Scripts::LevelStart;
using Tinkra::Scripts::Map::GameState;

class LevelStartTests : public engine::testing::EngineFixture {
protected:
    // A main scene of the fewest parts: the camera, a character at (4, 0.5, -3), the three menu
    // holders, the back button and the level start with its hooks recording what they are told.
    LevelStart* MakeLevelStart(bool withJumpMan) {
        auto cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>().get();
        character = GameObject::Create("Ball").get();
        character->transform()->SetPosition({4, 0.5f, -3});
        jumpMan = withJumpMan ? GameObject::Create("JumpMan").get() : nullptr;
        calls.clear();
        script.clear();
        for (auto* holder : {&characterMenu, &mainMenu, &colorMenu, &back}) {
            *holder = GameObject::Create("Holder").get();
        }
        back->SetActive(false);
        // The level start wakes as its object is made, so its hooks go in before it is switched on.
        auto go = GameObject::Create("LevelStart");
        go->SetActive(false);
        auto* start = go->AddComponent<LevelStart>().get();
        start->selectedCharacter = character;
        start->characterMenuHolder = characterMenu;
        start->mainMenuHolder = mainMenu;
        start->colorMenuHolder = colorMenu;
        start->backButton = back;
        start->cameraPanTime = 1.0f;
        auto& s = start->stage;
        s.selectCharacter = [this](GameObject* c, bool activate) {
            calls.push_back(std::string(activate ? "select+tools " : "select ") + c->name());
        };
        s.willBecomeActive = [this](GameObject* c) { calls.push_back("active " + c->name()); };
        s.activateTools = [this](GameObject* c) { calls.push_back("tools " + c->name()); };
        s.selectCharactersInWorld = [this](bool on) { calls.push_back(on ? "world on" : "world off"); };
        s.setCameraControllerEnabled = [this](bool on) { calls.push_back(on ? "camera on" : "camera off"); };
        s.setInitialDistance = [this](float d) { distance = d; };
        s.jumpMan = [this] { return jumpMan; };
        s.walk = [this](bool p) { Script(p ? "walk" : "stop"); };
        s.jump = [this](bool p) { Script(p ? "jump" : "land"); };
        s.turn = [this](bool right) { Script(right ? "right" : "left"); };
        s.setCameraLimits = [this](bool clamp, float lo, float hi) {
            if (clamp) Script("clamp");
            calls.push_back((clamp ? "clamped " : "free ") + std::to_string(int(lo)) + "-" + std::to_string(int(hi)));
        };
        go->SetActive(true);
        return start;
    }
    void Script(const std::string& what) { script.push_back({what, elapsed}); }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            elapsed += 1.0 / 60.0;
        }
    }

    engine::Camera* camera = nullptr;
    GameObject *character = nullptr, *jumpMan = nullptr;
    GameObject *characterMenu = nullptr, *mainMenu = nullptr, *colorMenu = nullptr, *back = nullptr;
    std::vector<std::string> calls;
    struct Beat {
        std::string what;
        double at;
    };
    std::vector<Beat> script;
    float distance = -1.0f;
    double elapsed = 0.0;
};

// The counter and the tutorial flag as they stand before the level start wakes, and what waking
// leaves in the preferences and chooses as the built-in level.
TEST_F(LevelStartTests, CountsNewLevelsDecidesTheTutorialOnceAndChoosesTheBuiltInLevel) {
    struct Case {
        int counter, hasPlayed;
        bool jumpMan;
        const char* savedLevel;
        int counterAfter, hasPlayedAfter;
        bool tutorial;
        const char* level;
    };
    const Case cases[] = {
        {0, 0, true, "", 1, 1, true, "newLevel0"},      // the first level ever is the tutorial's
        {0, 0, false, "", 1, 0, false, "emptyLevel"},   // without the jump man it stays undecided
        {2, 1, true, "", 3, 1, false, "newLevel1"},     // one level in five is a prepared one
        {32, 1, true, "", 33, 1, false, "newLevel0"},   // ... in a cycle of seven
        {7, 1, true, "", 8, 1, false, "newLevel2"},     //
        {9999, 1, true, "", 0, 1, false, "emptyLevel"}, // the counter wraps at 10000
        {5, 0, true, "/levels/1700000000-2024-2-3-9-5-7VERSION3.json", 5, 0, false, ""}, // a saved level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + (c.jumpMan ? " with the jump man" : "") + c.savedLevel);
        engine::PlayerPrefs::SetInt("tinkra_newLevelsStarted", c.counter);
        engine::PlayerPrefs::SetInt("tinkra_hasPlayedTutorial", c.hasPlayed);
        GameState::Instance().levelToLoad = c.savedLevel;
        auto* start = MakeLevelStart(c.jumpMan);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("tinkra_newLevelsStarted"), c.counterAfter);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("tinkra_hasPlayedTutorial"), c.hasPlayedAfter);
        EXPECT_EQ(start->GetWillPlayTutorial(), c.tutorial);
        if (*c.level) {
            EXPECT_EQ(Tinkra::Scripts::Map::World::NewLevelName(start->playTutorial, start->newLevelsStarted), c.level);
        }
        engine::ProcessState::ResetAll();
    }
}

TEST_F(LevelStartTests, TheLevelChoiceFollowsTheCounter) {
    const std::pair<int, const char*> cases[] = {{1, "emptyLevel"}, {3, "newLevel1"},  {8, "newLevel2"},
                                                 {13, "newLevel3"}, {28, "newLevel6"}, {33, "newLevel0"},
                                                 {38, "newLevel1"}, {0, "emptyLevel"}, {4, "emptyLevel"}};
    for (const auto& [counter, level] : cases)
        EXPECT_EQ(Tinkra::Scripts::Map::World::NewLevelName(false, counter), level) << counter;
    EXPECT_EQ(Tinkra::Scripts::Map::World::NewLevelName(true, 3), "newLevel0")
        << "the tutorial's level, whatever the count";
}

TEST_F(LevelStartTests, ThePanWaitsForTheLevelThenFliesDownToTheCharacterAndOnlyThenLetsBackIn) {
    engine::PlayerPrefs::SetInt("tinkra_hasPlayedTutorial", 1);
    auto* start = MakeLevelStart(false);
    start->SetCameraOffset({0, 7, 7});
    Step(30);
    auto* cam = camera->transform().get();
    EXPECT_TRUE(engine::ApproximatelyEqual(cam->position(), Vector3{0, 20, 50})) << "waiting high above the water";
    EXPECT_NEAR(cam->eulerAngles().x, 310.0f, 0.01f);
    EXPECT_FALSE(mainMenu->activeSelf());
    EXPECT_FALSE(colorMenu->activeSelf());
    EXPECT_FALSE(back->activeSelf()) << "no back before a character is active";
    EXPECT_EQ(calls, (std::vector<std::string>{"world off", "camera off"}));

    start->levelLoaded = true;
    Step(1);
    // From 80 units out along the offset's direction, 20 up.
    const Vector3 p0 = Vector3{4, 0.5f, -3} + 80.0f * Vector3{0, 0, 1} + Vector3{0, 20, 0};
    EXPECT_TRUE(engine::ApproximatelyEqual(cam->position(), p0)) << cam->position().z;
    EXPECT_NEAR(distance, 9.8995f, 1e-3f);
    Step(1);
    EXPECT_EQ(calls.back(), "active Ball");
    // Half way through the pan the camera has come three quarters of the way.
    const Vector3 end = Vector3{4, (0.5f + 2.0f) * 0.5f, -3} + Vector3{0, 7, 7};
    Step(30);
    EXPECT_NEAR(glm::length(cam->position() - (p0 + (end - p0) * 0.75f)), 0.0f, 0.05f);
    EXPECT_FALSE(start->CameraPanDone);
    EXPECT_FALSE(back->activeSelf());
    Step(32);
    EXPECT_TRUE(start->CameraPanDone);
    EXPECT_NEAR(glm::length(cam->position() - end), 0.0f, 1e-3f);
    EXPECT_TRUE(back->activeSelf() && mainMenu->activeSelf() && colorMenu->activeSelf() && characterMenu->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"world off", "camera off", "select Ball", "active Ball", "camera on",
                                               "tools Ball", "world on"}));
}

TEST_F(LevelStartTests, TheTutorialDrivesTheJumpManAndIgnoresTheLevelsCharacterAndOffset) {
    auto* start = MakeLevelStart(true);
    ASSERT_TRUE(start->GetWillPlayTutorial());
    start->SetSelectedCharacter(character);
    start->SetCameraOffset({9, 9, 9});
    EXPECT_EQ(distance, -1.0f) << "the file's offset is ignored in the tutorial";
    jumpMan->transform()->SetPosition({-2, 0.5f, 1});
    start->levelLoaded = true;
    Step(70);
    ASSERT_TRUE(start->CameraPanDone);
    EXPECT_EQ(start->selectedCharacter, jumpMan);
    EXPECT_TRUE(start->isPlayingTutorial);
    EXPECT_FALSE(back->activeSelf()) << "the tutorial's character has no tools yet";
    Step(60 * 13);
    // The script's beats, timed from the moment the tutorial took the camera.
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(script.front().what, "clamp");
    const double t0 = script.front().at;
    script.erase(script.begin());
    const std::vector<std::pair<std::string, double>> want = {
        {"walk", 0.5}, {"stop", 1.5}, {"left", 2.5}, {"walk", 3.0}, {"stop", 3.3}, {"jump", 3.3},  {"land", 4.3},
        {"walk", 4.8}, {"stop", 5.3}, {"jump", 5.3}, {"land", 7.8}, {"walk", 8.3}, {"stop", 10.3}, {"right", 11.3}};
    ASSERT_EQ(script.size(), want.size());
    // Each wait ends on the first frame past its length, so the beats are checked wait by wait.
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(script[i].what, want[i].first) << i;
        const double gap = script[i].at - (i ? script[i - 1].at : t0);
        const double wantGap = want[i].second - (i ? want[i - 1].second : 0.0);
        EXPECT_NEAR(gap, wantGap, 2.5 / 60.0) << i;
    }
    EXPECT_FALSE(start->isPlayingTutorial);
    EXPECT_TRUE(back->activeSelf()) << "the jump man's tools are in: back may be pressed";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "clamped 14-34"), calls.end());
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"free 7-80", "world on", "tools JumpMan"}))
        << "the camera set free, touches in the world back, the jump man's tools in";
}

} // namespace
