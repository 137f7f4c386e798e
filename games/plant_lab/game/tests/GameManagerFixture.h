// The lab's content tests that need its game manager awake: the game's bundle and scope as
// GameBundleFixture loads them, then a GameManager on an object of its own, let go before the
// bundle is given back.
#pragma once

#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/game/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

namespace Gruvio {

class GameManagerFixture : public GameBundleFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameBundleFixture::SetUp());
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        manager = nullptr;
        GameBundleFixture::TearDown();
    }

    engine::Ref<GameManager> manager;
};

} // namespace Gruvio
