// The restaurant hosted by the app, as the game's hosted tests meet it: the home menu's tile, the
// loader and the restaurant resting on its first station with the arrival's cover gone; a finger's
// slide of the view (and the rest of a child's finger, RestaurantFingers.h); home from the door by
// the home button. Each test file derives from it (or names it under its own fixture name).
#pragma once

#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/scenes/tests/RestaurantFingers.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace Maroki::sushi_testing {

class SushiHostedFixture : public RestaurantFingers<pipkin_test::HostedGameFixture> {
protected:
    void RegisterGame() override { RegisterSushiScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static StationManager* Manager() {
        auto game = Game::Instance();
        return game ? game->stationManager : nullptr;
    }
    // In from the tile, through the loader, until the restaurant rests on a station uncovered.
    void Enter() {
        EnterGame("Maroki");
        ASSERT_TRUE(FramesUntil(
            [] {
                auto* m = Manager();
                return m && m->station() && m->station()->stationStarted();
            },
            60.0))
            << "through the loader to the restaurant, resting on a station";
        ASSERT_TRUE(FramesUntil([] { return FadeQuad::Instance() && !FadeQuad::Instance()->IsDrawing(); }, 5.0))
            << "the arrival's cover has gone";
    }
    // Home from the door, where the home button shows.
    void Leave() {
        ASSERT_TRUE(Manager() && Manager()->Select(StationType::Door, false));
        ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("HomeButton") != nullptr; }, 15.0))
            << "the home button shows at the door";
        ASSERT_TRUE(ShellBridge::PressCornerButton(engine::GameObject::Find("HomeButton")));
        ASSERT_TRUE(WaitFor(State::Project)) << "home";
        Frames(2);
    }
    // The view's slide from the right to the left of the screen, a frame a move, and its settle.
    void SlideLeft() {
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        Drag({w * 0.7f, h * 0.55f}, {w * 0.3f, h * 0.55f},
             {.steps = 6, .framesPerMove = 1, .holdFrames = 0, .framesAfter = 30});
    }
};

// The fixture's names in the game's test files.
using SushiHosted = SushiHostedFixture;

} // namespace Maroki::sushi_testing
