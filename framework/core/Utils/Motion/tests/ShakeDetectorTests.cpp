// ShakeDetector: stillness raises nothing, a sudden jump raises a shake.
#include "framework/core/Utils/Motion/ShakeDetector.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

// Feeds the detector made-up accelerometer readings and counts the events it raises, first at rest
// and then after a jump.
class ShakeDetectorTest : public engine::testing::EngineFixture {
protected:
};

TEST_F(ShakeDetectorTest, StillnessRaisesNothingAndAJumpOfTwoPointThreeGRaisesOne) {
    // Set before the detector exists, so that Start takes this reading as its filtered value and
    // the difference at rest is zero.
    Input::SetAcceleration(Vector3(0, 0, -1));
    auto d = GameObject::Create("Detector")->AddComponent<VumoUtils::ShakeDetector>();
    int shakes = 0;
    d->ShakeDetected.Add([&](VumoUtils::ShakeDetector*) { ++shakes; });
    Frames(60);
    EXPECT_EQ(shakes, 0);
    Input::SetAcceleration(Vector3(2.3f, 0, -1));
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    // The filter first moves 1/60 of the way, leaving 2.3 * 59/60 = 2.26, whose square 5.12 still
    // reaches the allowance of 5.
    Frames(1);
    EXPECT_GE(shakes, 1);
}
