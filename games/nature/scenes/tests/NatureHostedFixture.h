// The fixture of the tests on the hosted game's real "Main": the nature scenes registered, the home
// menu as home, and the way in from the game's tile up to the island built behind the loader.
#pragma once

#include "games/nature/scenes/GameScenes.h"
#include "games/nature/world/NatureController.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include <gtest/gtest.h>

namespace Feldra {

class NatureHostedFixture : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterNatureScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    // Into the game from its tile until the world root has built the island (call it under
    // ASSERT_NO_FATAL_FAILURE).
    void EnterIsland() {
        EnterGame("Feldra");
        ASSERT_TRUE(FramesUntil(
            [] {
                auto* world = Runtime::Nature::NatureController::Instance();
                return world && world->HasMap();
            },
            60.0));
    }
};

} // namespace Feldra
