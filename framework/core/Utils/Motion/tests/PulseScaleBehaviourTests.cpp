// PulseScaleBehaviour: the sine of the pulse over its period.
#include "framework/core/Utils/Motion/PulseScaleBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

// Samples a pulse at the frames where its sine is at its extremes. The period is 60 frames, so the
// peak is at frame 15 and the dip at frame 45.
class PulseTest : public engine::testing::EngineFixture {};

TEST_F(PulseTest, PeaksAQuarterPeriodInAndDipsThreeQuartersIn) {
    auto go = GameObject::Create("Button");
    auto p = go->AddComponent<VumoUtils::PulseScaleBehaviour>();
    p->SetEnabled(false);
    p->Trigger();
    Frames(15);
    EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 1e-5f);
    // Counted on from the peak: 15 + 30 = 45 frames, three quarters of the period.
    Frames(30);
    EXPECT_NEAR(go->transform()->localScale().y, 0.9f, 1e-5f);
    // Disabled at the dip, where a reset to the rest scale would show.
    p->SetEnabled(false);
    const Vector3 left = go->transform()->localScale();
    Frames(5);
    EXPECT_EQ(go->transform()->localScale(), left) << "disabling leaves the scale where it is";
}
