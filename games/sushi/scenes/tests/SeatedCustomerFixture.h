// The restaurant opened at its first station, then the view at the serving counter once the first
// customer has come in, sat down and idles there: `customer` set.
#pragma once

#include "games/sushi/customers/Character.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include <gtest/gtest.h>

namespace Maroki::sushi_testing {

class SeatedCustomerTest : public RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        ASSERT_TRUE(game->characterManager);
        ASSERT_TRUE(FramesUntil([&] { return game->characterManager->GetActiveCharacter() != nullptr; }, 2.0));
        customer = game->characterManager->GetActiveCharacter();
        RestAt(StationType::Serving);
        ASSERT_TRUE(FramesUntil([&] { return customer->IsAtServing(); }, 20.0));
        // Sat down: it idles, so it looks up when a plate comes.
        ASSERT_TRUE(FramesUntil([&] { return customer->characterAnimator->IsIdeling(); }, 5.0));
    }
    engine::Ref<Character> customer;
};

} // namespace Maroki::sushi_testing
