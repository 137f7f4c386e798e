// The rotation button on real objects and frames: pressed, its target turns along the press curve
// and then sways along the loop curve; the finger sliding off turns it back from where it stood;
// a release spins the spin target half a turn about its own z axis in 0.65 s, the rotation loop
// sounding for the first 80 % and the stop sound once after.
#include "games/sushi/interface/RotationButton.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Maroki {
namespace {

class RotationButtonTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        pipkin_test::RenderTest::SetUp();
        go = engine::GameObject::Create("ChangeCustomer");
        auto graphic = engine::GameObject::Create("Graphic");
        graphic->transform()->SetParent(go->transform(), false);
        spin = engine::GameObject::Create("Spin");
        spin->transform()->SetParent(go->transform(), false);
        spin->transform()->SetRotation(engine::Quat::Euler(10.0f, 0.0f, 0.0f)); // tilted: the spin is about its own z
        button = go->AddComponent<UiAnimationCurveRotationButton>();
        button->pressRotationTarget = graphic->transform();
        button->spinTarget = spin->transform();
        button->pressRotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 30.0f);
        button->pressRotationLoopCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
        button->releaseOutRotationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
        button->rotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        button->Setup();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(go);
        pipkin_test::RenderTest::TearDown();
    }
    // Runs frames, ticking the button, for `seconds` of engine time.
    void Run(float seconds) {
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) {
            Frames(1);
            button->Tick();
        }
    }
    float PressZ() const {
        float z = button->pressRotationTarget->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    engine::Ref<engine::GameObject> go, spin;
    engine::Ref<UiAnimationCurveRotationButton> button;
};

TEST_F(RotationButtonTest, APressTurnsAndSwaysAndSlidingOffTurnsBackFromWhereItStood) {
    button->onButton = true;
    Run(0.25f);
    EXPECT_TRUE(button->IsPressRotating());
    EXPECT_NEAR(PressZ(), 15.0f, 2.0f) << "half-way along the press curve";
    Run(0.75f); // past the press curve: the loop adds its sway
    EXPECT_GT(button->PressRotation(), 30.0f);
    EXPECT_NEAR(PressZ(), button->PressRotation(), 0.5f);
    const float stood = button->PressRotation();
    button->onButton = false;
    Run(0.15f);
    EXPECT_FALSE(button->IsPressRotating());
    EXPECT_TRUE(button->IsReleaseOutRotating());
    EXPECT_NEAR(PressZ(), stood * 0.5f, 3.0f) << "back from where it stood, not from the curve's start";
    Run(0.3f);
    EXPECT_FALSE(button->IsReleaseOutRotating());
    EXPECT_NEAR(PressZ(), 0.0f, 1.0f) << "at rest again";
}

TEST_F(RotationButtonTest, AReleaseSpinsHalfATurnAboutItsOwnAxisWithTheStopSoundOnce) {
    const engine::Quaternion start = spin->transform()->rotation();
    button->Release(false);
    ASSERT_TRUE(button->IsSpinning());
    bool loopEarly = false, loopLate = false;
    const float began = engine::Time::time();
    while (button->IsSpinning() && engine::Time::time() - began < 2.0f) {
        Frames(1);
        button->Tick();
        const float share = (engine::Time::time() - began) / UiAnimationCurveRotationButton::kSpinDuration;
        if (share < 0.7f) loopEarly = loopEarly || button->RotationLoopSounding();
        if (share > 0.9f) loopLate = loopLate || button->RotationLoopSounding();
    }
    EXPECT_FALSE(button->IsSpinning()) << "the spin ends";
    EXPECT_NEAR(engine::Time::time() - began, UiAnimationCurveRotationButton::kSpinDuration, 0.1f);
    EXPECT_TRUE(loopEarly) << "the rotation loop sounds while the spin is young";
    EXPECT_FALSE(loopLate) << "and stops after 80 %";
    EXPECT_EQ(button->StopSoundsPlayed(), 1);
    // Half a turn about its own z axis: its z stays, its x points the other way.
    const engine::Quaternion end = spin->transform()->rotation();
    const engine::Vector3 z0 = start * engine::Vector3(0, 0, 1), z1 = end * engine::Vector3(0, 0, 1);
    const engine::Vector3 x0 = start * engine::Vector3(1, 0, 0), x1 = end * engine::Vector3(1, 0, 0);
    EXPECT_NEAR(glm::dot(z0, z1), 1.0f, 1e-3f) << "its own z axis stays";
    EXPECT_NEAR(glm::dot(x0, x1), -1.0f, 1e-3f) << "turned half round it";
    Run(0.2f);
    EXPECT_EQ(button->StopSoundsPlayed(), 1) << "once";
}

TEST_F(RotationButtonTest, ASpinWhoseCurveNeverReachesItsEndStillEndsWithItsTime) {
    for (const engine::AnimationCurve& curve :
         {engine::AnimationCurve(), engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f)}) {
        SCOPED_TRACE(curve.keys().empty() ? "no curve" : "a curve that stops at half");
        button->rotationCurve = curve;
        button->Release(false);
        Run(UiAnimationCurveRotationButton::kSpinDuration + 0.1f);
        EXPECT_FALSE(button->IsSpinning()) << "not for ever";
        EXPECT_FALSE(button->RotationLoopSounding());
    }
    EXPECT_EQ(button->StopSoundsPlayed(), 2) << "one stop per spin";
}

} // namespace
} // namespace Maroki
