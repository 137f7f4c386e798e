// The tray buttons before the tray exists: they ease to their open, closed and hidden places, and
// a tap reaches the tray through its hooks, or only logs (once) that there is no tray yet.
#include "games/cooking/scenes/Kitchen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Brasko {
namespace {

class TrayButtons : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        TrayHooks::openTray = nullptr;
        TrayHooks::closeTray = nullptr;
        TrayHooks::shelfHidesTrayButton = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(TrayButtons, TheTrayButtonEasesToItsClosedOpenAndHiddenPlacesAndTurnsWhenOpen) {
    auto go = engine::GameObject::Create("TrayButton");
    go->transform()->SetLocalPosition({3, -2, 0});
    auto button = go->AddComponent<TrayButton>();
    button->Start();
    EXPECT_EQ(button->orgFlipedPos, engine::Vector3(3, -2.0f + 1.3f, 0));
    EXPECT_EQ(button->hidePos, engine::Vector3(5, -2, 0)) << "off the right edge (no notch inset here)";

    bool shelfHides = false;
    TrayHooks::shelfHidesTrayButton = [&] { return shelfHides; };
    const struct {
        bool open, shelf;
        engine::Vector3 at;
    } steps[] = {
        {true, false, {3, -0.7f, 0}}, // open: raised and turned round
        {true, true, {5, -2, 0}},     // the shelf hides it whatever the tray does
        {false, false, {3, -2, 0}},
    };
    for (const auto& s : steps) {
        s.open ? button->Hide() : button->Show();
        shelfHides = s.shelf;
        button->Step(0.1f); // a factor of 1: the whole way in one frame
        const engine::Vector3 p = go->transform()->localPosition();
        EXPECT_NEAR(p.x, s.at.x, 1e-5f) << s.open << s.shelf;
        EXPECT_NEAR(p.y, s.at.y, 1e-5f) << s.open << s.shelf;
        EXPECT_EQ(button->hidden, s.shelf);
        const engine::Quaternion face = s.open ? button->flipped : button->orgRot;
        EXPECT_NEAR(std::abs(glm::dot(go->transform()->localRotation(), face)), 1.0f, 1e-5f);
    }
}

TEST_F(TrayButtons, ATapReachesTheTrayThroughItsHooksOrOnlyLogsOnceWithoutOne) {
    auto tray = engine::GameObject::Create("TrayButton")->AddComponent<TrayButton>();
    auto close = engine::GameObject::Create("CloseTrayButton")->AddComponent<CloseTrayButton>();
    tray->Start();
    close->Start();

    // No tray yet: nothing happens, and the absence is logged once however often a child taps.
    TrayHooks::missingTrayLogs = 0;
    int trayLines = 0;
    const int hook = engine::Debug::AddHook([&](engine::LogType, const std::string& message, const std::string&) {
        if (message.find("no tray") != std::string::npos) ++trayLines;
    });
    tray->OnRelease();
    tray->Hide();
    tray->OnRelease();
    close->OnRelease();
    engine::Debug::RemoveHook(hook);
    EXPECT_EQ(TrayHooks::missingTrayLogs, 3);
    EXPECT_EQ(trayLines, 1);
    EXPECT_TRUE(tray->flippedState) << "only the tray flips the button";

    std::string calls;
    TrayHooks::openTray = [&] { calls += "open "; };
    TrayHooks::closeTray = [&] { calls += "close "; };
    bool shelfHides = false;
    TrayHooks::shelfHidesTrayButton = [&] { return shelfHides; };
    tray->Show();
    tray->OnRelease();
    tray->Hide();
    tray->OnRelease();
    close->OnRelease();
    shelfHides = true;
    tray->Step(0.0f);
    tray->OnRelease(); // hidden by the shelf: ignored
    EXPECT_EQ(calls, "open close close ");

    // The close-tray button starts hidden, six units down, and comes back when shown.
    close->Step(0.1f);
    EXPECT_NEAR(close->transform()->localPosition().y, -6.0f, 1e-5f);
    close->Show();
    close->Step(0.1f);
    EXPECT_NEAR(close->transform()->localPosition().y, 0.0f, 1e-5f);
}

} // namespace
} // namespace Brasko
