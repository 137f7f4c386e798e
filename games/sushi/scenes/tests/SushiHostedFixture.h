// The restaurant hosted by the app, as the game's hosted tests meet it: the home menu's tile, the
// loader and the restaurant resting on its first station with the arrival's cover gone; the back
// key; a finger's drag; home from the door by the home button. Each test file derives from it
// (or names it under its own fixture name).
#pragma once

#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace Maroki::sushi_testing {

class SushiHostedFixture : public pipkin_test::HostedGameFixture {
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
        engine::GameObject::Find("HomeButton")->GetComponent<engine::Button>()->onClick().Invoke();
        ASSERT_TRUE(WaitFor(State::Project)) << "home";
        Frames(2);
    }
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(30);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Frames(30);
    }
};

// The fixture's names in the game's test files.
using SushiHosted = SushiHostedFixture;

} // namespace Maroki::sushi_testing
