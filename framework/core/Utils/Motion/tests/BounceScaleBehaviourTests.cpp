// BounceScaleBehaviour: the squash, the spring back to exactly the rest scale, and a bounce
// that never ends when it has no duration.
#include "framework/core/Utils/Motion/BounceScaleBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks the length and the end state of a triggered bounce by stepping the engine a fixed number
// of frames. Both tests take a disabled component from Make, call Trigger, then compare the scale
// with the rest scale of 2.
class BounceTest : public engine::testing::EngineFixture {
protected:
    Ref<VumoUtils::BounceScaleBehaviour> Make() {
        auto go = GameObject::Create("Title");
        go->transform()->SetLocalScale(Vector3(2.0f));
        auto b = go->AddComponent<VumoUtils::BounceScaleBehaviour>();
        // Disabled first, so that an enabled component later on can only be the work of Trigger.
        b->SetEnabled(false);
        return b;
    }
};

TEST_F(BounceTest, SquashesThenSettlesExactlyOnTheRestScaleAndDisablesItself) {
    auto b = Make();
    b->Trigger();
    EXPECT_TRUE(b->enabled());
    // The rest scale is 2, so the squash starts at 2 * 0.7 = 1.4.
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.4f) << "70 % of the rest scale";
    Frames(59);
    EXPECT_TRUE(b->enabled());
    EXPECT_NE(b->transform()->localScale(), Vector3(2.0f));
    // Frame 60 is the last one: after 59 frames the bounce is still on, and one more must land on
    // exactly 2, hence EXPECT_EQ and not a tolerance.
    Frames(1);
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(b->transform()->localScale(), Vector3(2.0f));
}

TEST_F(BounceTest, WithoutADurationTheSpringSettlesAndStaysEnabled) {
    auto b = Make();
    b->DurationInFrames = 0;
    b->Trigger();
    Frames(400);
    EXPECT_TRUE(b->enabled());
    EXPECT_NEAR(b->transform()->localScale().x, 2.0f, 1e-3f);
}

} // namespace
