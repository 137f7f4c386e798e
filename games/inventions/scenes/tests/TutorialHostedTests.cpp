// The one-time tutorial as a child first meets it: the first new level from the menu's tile on a
// fresh install plays "newLevel0" with the menus hidden, the jump man walks, turns, builds two
// pillars and falls down from the second on the script's beats, his controls come in at its end,
// the character menu once every control has been used, and the other menus 2 s after the second
// change of character. The stretch man stands raised to 2 meanwhile.
#include "games/inventions/characters/JumpMan.h"
#include "games/inventions/characters/StretchMan.h"
#include "games/inventions/controls/HUDModuleBase.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/tests/HostedWorkshopFixture.h"

#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Tinkra {
namespace {

using Scripts::Characters::JumpMan;
using Scripts::Characters::StretchMan;

class TutorialHosted : public testing::HostedWorkshopFixture {
protected:
    template <class T>
    engine::Ref<T> InMain(const std::string& name) {
        auto go = engine::GameObject::Find(std::string(SceneNames::Main) + "/" + name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Where the jump man stands, taken each frame.
    struct Sample {
        double t;
        engine::Vector3 at;
        float yaw;
    };
    std::vector<Sample> samples;
    // The samples between two times of the script.
    std::vector<Sample> Between(double from, double to) const {
        std::vector<Sample> out;
        for (const auto& s : samples)
            if (s.t >= from && s.t <= to) out.push_back(s);
        return out;
    }
    float HighestBetween(double from, double to) const {
        float h = -1.0f;
        for (const auto& s : Between(from, to)) h = std::max(h, s.at.y);
        return h;
    }
    static float Yaw(const engine::Transform& t) {
        return engine::Mathf::Repeat(t.eulerAngles().y + 1.0f, 360.0f) - 1.0f;
    }
};

TEST_F(TutorialHosted, TheFirstNewLevelPlaysTheJumpMansTutorialOnItsBeatsAndRevealsTheMenusStepByStep) {
    Enter();
    if (HasFatalFailure()) return;
    auto* grid = GridAtRest();
    ASSERT_TRUE(grid);
    auto tile = grid->currentPageObject->items.at(0)->GetComponent<Scripts::GUI::MenuScene::LevelButton>();
    ASSERT_TRUE(tile && !tile->gridFileInfo) << "the new-level tile";
    engine::PlayerPrefs::DeleteKey("tinkra_hasPlayedTutorial");
    engine::PlayerPrefs::DeleteKey("tinkra_newLevelsStarted");
    tile->OnClick();
    ASSERT_TRUE(SettledOn<Scripts::MainSceneController>());

    auto* start = Scripts::LevelStart::Find();
    auto jumpMan = InMain<JumpMan>("JumpMan");
    auto stretchMan = InMain<StretchMan>("StretchMan");
    auto tools = InMain<Scripts::TouchControl::ToolController>("ToolController");
    auto touch = InMain<Scripts::TouchControl::TouchController>("TouchController");
    ASSERT_TRUE(start && jumpMan && stretchMan && tools && touch);
    EXPECT_TRUE(start->GetWillPlayTutorial());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tinkra_hasPlayedTutorial"), 1) << "decided on, so it never comes back";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tinkra_newLevelsStarted"), 1);
    auto* characterMenu = start->characterMenuHolder;
    auto* mainMenu = start->mainMenuHolder;
    auto* colorMenu = start->colorMenuHolder;
    ASSERT_TRUE(characterMenu && mainMenu && colorMenu) << "the bar's three menus";

    ASSERT_TRUE(FramesUntil([&] { return start->isPlayingTutorial; }, 30.0)) << "the pan ends on the jump man";
    EXPECT_EQ(start->selectedCharacter, jumpMan->gameObject().get());
    EXPECT_FALSE(tools->activeCharacter()) << "no controls during the tutorial";
    EXPECT_FLOAT_EQ(stretchMan->height, 2.0f) << "the stretch man stands raised";
    const engine::Vector3 from = jumpMan->transform()->position();
    EXPECT_EQ(from, engine::Vector3(-6, 0, 6)) << "the level's place for him, facing +z";
    Shot("tutorial-start");

    // The script, frame by frame from its first step (the frame the tutorial took the camera).
    const double dt = 1.0 / 60.0;
    double t = 0.0;
    bool menusHidden = true;
    while (start->isPlayingTutorial && t < 20.0) {
        // A picture of the pillar takes the frame it is drawn in (only when pictures are asked for).
        if (std::abs(t + dt - 6.0) < dt / 2 && std::getenv("PIPKIN_SHOTS_DIR")) Shot("tutorial-pillar");
        else Frames(1);
        t += dt;
        samples.push_back({t, jumpMan->transform()->position(), Yaw(*jumpMan->transform())});
        menusHidden =
            menusHidden && !characterMenu->activeSelf() && !mainMenu->activeSelf() && !colorMenu->activeSelf();
    }
    ASSERT_FALSE(start->isPlayingTutorial);
    EXPECT_NEAR(t, 12.3, 0.1) << "the script's thirteen waits, 12.3 s in all";
    EXPECT_TRUE(menusHidden) << "no menu while the tutorial plays";

    // 0.5 to 1.5 s: walking along +z, cell after cell; still at 2.4 s.
    const auto walked = Between(2.3, 2.45);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back().at.x, from.x);
    EXPECT_EQ(walked.back().at.y, 0.0f);
    EXPECT_GE(walked.back().at.z, from.z + 3.0f) << "about four cells in the second the walk is held";
    EXPECT_NEAR(walked.back().yaw, 0.0f, 0.01f);
    EXPECT_EQ(Between(0.0, 0.45).back().at, from) << "the first half second he waits";
    // 2.5 s: the quarter turn to the left, done before the walk at 3.0 s.
    EXPECT_NEAR(Between(2.9, 3.0).back().yaw, 270.0f, 0.01f);
    // 3.3 to 4.3 s: the first jump held; 5.3 to 7.8 s: the second, the pillar to the top.
    EXPECT_GE(HighestBetween(3.3, 5.3), 1.0f);
    EXPECT_GE(HighestBetween(5.3, 8.3), 5.0f) << "held 2.5 s the pillar grows to the top";
    EXPECT_LE(HighestBetween(0.0, t), 6.0f);
    // 8.3 to 10.3 s: walking off the pillar, falling down to the ground and walking on.
    EXPECT_EQ(Between(10.9, 11.3).back().at.y, 0.0f) << "down again";
    EXPECT_LT(Between(10.9, 11.3).back().at.x, walked.back().at.x - 2.0f) << "along -x after the left turn";
    // 11.3 s: the turn back to the right.
    EXPECT_NEAR(samples.back().yaw, 0.0f, 0.01f);
    const engine::Vector3 end = jumpMan->transform()->position();
    EXPECT_EQ(end, glm::round(end)) << "he ends on a cell";

    // 13: his controls in, the touches in the world back, the character menu only once every
    // control has been used a little.
    ASSERT_TRUE(tools->activeCharacter());
    EXPECT_EQ(tools->activeCharacter().get(), jumpMan.get());
    EXPECT_TRUE(touch->selectCharactersInWorld);
    EXPECT_TRUE(start->backButton && start->backButton->activeSelf());
    Frames(60);
    EXPECT_FALSE(characterMenu->activeSelf()) << "not before the controls were used";
    const auto controls = tools->GetTools();
    ASSERT_EQ(controls.size(), 3u) << "walk, jump and the lever";
    for (const auto& control : controls)
        if (control) control->timeOfUsage = 3.0f;
    ASSERT_TRUE(FramesUntil([&] { return characterMenu->activeSelf(); }, 2.0)) << "within a second of the watch";
    EXPECT_FALSE(mainMenu->activeSelf());
    EXPECT_FALSE(colorMenu->activeSelf());
    Shot("tutorial-character-menu");

    // The other menus 2 s after the second change of character.
    touch->SelectCharacter(stretchMan->gameObject(), true);
    Frames(10);
    touch->SelectCharacter(jumpMan->gameObject(), true);
    Frames(60);
    EXPECT_FALSE(mainMenu->activeSelf()) << "2 s after the second change, not sooner";
    Frames(66);
    EXPECT_TRUE(mainMenu->activeSelf());
    EXPECT_TRUE(colorMenu->activeSelf());
    Shot("tutorial-all-menus");
}

} // namespace
} // namespace Tinkra
