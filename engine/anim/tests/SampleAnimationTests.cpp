// A clip sampled onto a tree at one time: the properties its curves reach take their values at
// that time (a loop's time wrapped, a ping-pong's folded), a rotation's parts set together, the
// rest of the tree and the events left alone, and a second sample replaces the first pose.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SampleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class SampledPose : public engine::testing::EngineFixture {};

// Raises "Leg/Foot" from y 0 to 2 over one second and turns "Leg" a quarter about z (parts of a
// rotation); "Missing/Bone" reaches nothing.
Ref<AnimationClip> StepClip(WrapMode mode) {
    auto clip = MakeRef<AnimationClip>();
    clip->SetName("Step");
    clip->SetWrapMode(mode);
    clip->SetCurve("Leg/Foot", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
    const float s = std::sin(Mathf::PI / 8), c = std::cos(Mathf::PI / 8);
    clip->SetCurve("Leg", "localRotation.z", AnimationCurve::Linear(0, 0, 1, s));
    clip->SetCurve("Leg", "localRotation.w", AnimationCurve::Linear(0, 1, 1, c));
    clip->SetCurve("Missing/Bone", "localPosition.x", AnimationCurve::Linear(0, 5, 1, 5));
    return clip;
}

TEST_F(SampledPose, AClipPosesItsTreeAtTheTimeAskedAndNothingElse) {
    auto root = GameObject::Create("Plant");
    auto leg = GameObject::Create("Leg");
    leg->transform()->SetParent(root->transform(), false);
    auto foot = GameObject::Create("Foot");
    foot->transform()->SetParent(leg->transform(), false);
    foot->transform()->SetLocalPosition({0.3f, 7.0f, -0.2f});
    root->transform()->SetLocalPosition({4, 0, 0});

    const struct {
        WrapMode mode;
        float time;
        float footY;
    } cases[] = {
        {WrapMode::Once, 1.0f, 2.0f},  {WrapMode::Once, 0.25f, 0.5f},    {WrapMode::Once, 3.0f, 2.0f},
        {WrapMode::Loop, 1.25f, 0.5f}, {WrapMode::PingPong, 1.5f, 1.0f}, {WrapMode::ClampForever, -1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        auto clip = StepClip(c.mode);
        ASSERT_TRUE(SampleAnimation(clip, *root, c.time));
        const auto p = foot->transform()->localPosition();
        EXPECT_NEAR(p.y, c.footY, 1e-5f) << static_cast<int>(c.mode) << " at " << c.time;
        EXPECT_NEAR(p.x, 0.3f, 1e-6f) << "an axis the clip does not reach keeps its value";
        EXPECT_NEAR(p.z, -0.2f, 1e-6f);
        EXPECT_TRUE(ApproximatelyEqual(root->transform()->localPosition(), Vector3(4, 0, 0)))
            << "the root is not in it";
    }
    // At the end of a Once clip the leg is a quarter turn about z, the parts set together.
    ASSERT_TRUE(SampleAnimation(StepClip(WrapMode::Once), *root, 1.0f));
    EXPECT_LT(Quat::Angle(leg->transform()->localRotation(), Quat::Euler(0, 0, 45)), 0.01f);
    ASSERT_TRUE(SampleAnimation(StepClip(WrapMode::Once), *root, 0.0f));
    EXPECT_LT(Quat::Angle(leg->transform()->localRotation(), Quat::identity), 0.01f) << "a second sample replaces";

    EXPECT_FALSE(SampleAnimation(nullptr, *root, 0.0f));
    EXPECT_FALSE(SampleAnimation(StepClip(WrapMode::Once), *root, std::nanf("")));
}

} // namespace
