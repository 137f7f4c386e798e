// The ghost house's developer page: placed with the base scene in developer mode only, its
// forced-victim buttons stepping round the victims' names, the messenger's table printed, and the
// ghost's frames exported as an OBJ file into the data folder under a safe name.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/WispenDevUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Wispen {
namespace {

// The fixture's tests build the base scene through BaseIn when they need the page. The victim
// button test skips it and puts its component on a bare object.
class GhostDeveloperPage : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(320, 180, 5);
    }
    // The base scene, built in or out of developer mode.
    void BaseIn(bool developerMode) {
        // The mode is set before the load, so the whole scene is built under it.
        engine::DeveloperGui::SetEnabled(developerMode);
        RealHouseFixture::LoadBase(0.5);
    }
    // Looks in the list of registered pages, not among the scene's objects, so it also shows
    // whether a page has left the list when its scene goes.
    static bool HasPage() {
        // Kept in a local so that begin and end come from the same container even if pages()
        // returns a copy.
        const auto pages = engine::DeveloperPages::pages();
        return std::any_of(pages.begin(), pages.end(), [](const auto& p) { return p.name == WispenDevUI::PageName; });
    }
};

TEST_F(GhostDeveloperPage, OnlyInDeveloperModeTheBaseSceneHasTheGhostHousePage) {
    BaseIn(false);
    EXPECT_FALSE(HasPage());
    EXPECT_FALSE(engine::Object::FindObjectOfType<ForceVictimDebug>()) << "a child's game has no debug component";
    // The base scene is loaded a second time in the same test, now with the mode on.
    BaseIn(true);
    EXPECT_TRUE(HasPage());
    auto page = engine::Object::FindObjectOfType<WispenDevUI>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->GetComponent<ForceVictimDebug>());
    Frames(2); // drawn as a window of its own where no overlay hosts it
    EXPECT_GT(engine::DeveloperGui::framesDrawn(), 0);
    EXPECT_EQ(CountLogs(engine::LogType::Error, ""), 0);
    engine::SceneManager::LoadScene(SceneNames::Main);
    Frames(2);
    EXPECT_FALSE(HasPage()) << "the page goes with the scene";
}

TEST_F(GhostDeveloperPage, EachForcedVictimButtonStepsRoundTheVictimsNames) {
    auto debug = engine::GameObject::Create("Debug")->AddComponent<ForceVictimDebug>();
    // Must come before vmdInstance is read on the next line.
    ASSERT_TRUE(VictimMetaData::EnsureLoaded());
    const auto names = VictimMetaData::vmdInstance->victimNames;
    // The expected list below reads names[1], so a shorter roster has to stop the test here.
    ASSERT_GE(names.size(), 2u);
    std::vector<std::string> seen;
    // One press more than there are names, to go past the wrap: with A, B, C the four presses give
    // B, C, A, B.
    for (size_t i = 0; i < names.size() + 1; ++i) {
        ASSERT_TRUE(debug->PressCurrentVictim());
        seen.push_back(ForceVictimDebug::currentForceVictim);
    }
    std::vector<std::string> expected(names.begin() + 1, names.end());
    expected.push_back(names[0]);
    expected.push_back(names[1]);
    EXPECT_EQ(seen, expected) << "from the second name round past the last to the first";
    EXPECT_TRUE(ForceVictimDebug::nextForceVictim.empty());
    // Had the two buttons shared a count, this press would go on from names[1] to the name after
    // it. A count of its own starts at names[1] again.
    ASSERT_TRUE(debug->PressNextVictim());
    EXPECT_EQ(ForceVictimDebug::nextForceVictim, names[1]) << "the second button counts on its own";
}

TEST_F(GhostDeveloperPage, ItPrintsTheMessengersTableAndExportsTheGhostsFramesUnderASafeName) {
    // Dots, slashes, spaces, colons and backslashes each become one underscore, so the six
    // characters of "../../" give six underscores and the name can't climb out of the folder.
    struct Case {
        const char* animation;
        const char* file;
    } names[] = {{"Ghost_Idle_1", "Ghost_Idle_1.obj"},
                 {"../../etc/x", "______etc_x.obj"},
                 {"a b:c\\d", "a_b_c_d.obj"},
                 {"", "Ghost.obj"}};
    for (const Case& c : names) EXPECT_EQ(WispenDevUI::ExportFileName(c.animation), c.file) << c.animation;

    BaseIn(true);
    auto page = engine::Object::FindObjectOfType<WispenDevUI>();
    ASSERT_TRUE(page);
    page->PrintMessengerTable();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "=== Messenger event table ==="), 1);

    auto ghost = engine::GameObject::FindWithTag("Player");
    ASSERT_TRUE(ghost);
    auto body = ghost->transform()->Find("Animator");
    ASSERT_TRUE(body);
    // May be null, which the checks below allow for. No frame runs between this and the export, so
    // both see the same animation.
    const MeshAnimationAsset* shown = body->gameObject()->GetComponent<MeshAnimator>()->Animation();
    const std::filesystem::path file = page->ExportGhostFrames();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), engine::Paths::persistentDataPath() / WispenDevUI::ExportFolder);
    EXPECT_EQ(file.filename(), WispenDevUI::ExportFileName(shown ? shown->name : ""));
    const std::string text = engine::testing::ReadFile(file);
    size_t groups = 0;
    // Each search starts one past the last hit, or it would find the same group for ever.
    for (size_t at = text.find("g default\n"); at != std::string::npos; at = text.find("g default\n", at + 1)) ++groups;
    EXPECT_EQ(groups, shown ? static_cast<size_t>(shown->frameCount()) : 1u) << "one group per frame";
    // The leading newline ties the match to the start of a line, where OBJ puts its face keyword.
    EXPECT_NE(text.find("\nf "), std::string::npos) << "with its faces";
}

} // namespace
} // namespace Wispen
