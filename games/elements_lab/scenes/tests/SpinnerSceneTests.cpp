// The spinner as a child meets it, hosted by the app and entered from the tile through the lab:
// a finger circling the wheel spins it either way up to 22 while the physics body never turns
// faster than 3 (the creature's holder and the world's gravity take the rest); a finger held still
// brakes the wheel from the 11th physics step on; the creature's Motion climbs with the spin; a
// spinning wheel leaves splats of the creature's colour, none for a gas.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/tools/SpinEffect.h"
#include "games/elements_lab/tools/SpinWheel.h"
#include "games/elements_lab/tools/SpinnerController.h"
#include "games/elements_lab/tools/SpinnerSplat.h"

#include "app/startup/tests/HeardSounds.h"

#include "games/kit/physics2d/B2DBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zintra::testing {
namespace {

class SpinnerScene : public ElementsHosted {
protected:
    void EnterSpinner() {
        engine::AudioTrace::Start();
        EnterLab();
        Spinner();
    }
    void Spinner() {
        LoadScene(SceneNames::kSpinner);
        UntilVeilLifted();
        controller = engine::GameObject::Find("SpinnerController")->GetComponent<SpinnerController>();
        wheel = SpinWheel::Instance();
        creature = BlobController::Instance();
        ASSERT_TRUE(controller && wheel && creature && creature->StatusData);
        ASSERT_TRUE(wheel->body && wheel->body->body);
        creature->EvoLock = true;
    }
    // A point of the wheel's face `radius` from its middle at `degrees` (counter-clockwise from +x).
    engine::Vector2 OnWheel(float degrees, float radius) const {
        const engine::Vector3 c = wheel->transform()->position();
        const float a = degrees * 3.14159265f / 180.0f;
        return OnScreen(*engine::Camera::main(), {c.x + radius * std::cos(a), c.y + radius * std::sin(a), c.z});
    }
    float BodySpin() const { return API::GetAngularVelocity(wheel->body->body); }
    engine::Ref<SpinnerController> controller;
    engine::Ref<SpinWheel> wheel;
    engine::Ref<BlobController> creature;
};

TEST_F(SpinnerScene, AFingerSpinsTheWheelUpToTwentyTwoWhileThePhysicsBodyKeepsWithinThree) {
    const struct {
        float direction; // degrees a frame round the wheel
    } cases[] = {{+9.0f}, {-9.0f}};
    EnterSpinner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        if (!SceneIsUp(SceneNames::kSpinner)) Spinner();
        float angle = 90.0f;
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, OnWheel(angle, 3.2f));
        Frames(1);
        float fastest = 0.0f, fastestBody = 0.0f;
        for (int frame = 0; frame < 240; ++frame) {
            angle += c.direction;
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, OnWheel(angle, 3.2f));
            Frames(1);
            ASSERT_LE(std::abs(BodySpin()), 3.0f + 1e-4f) << "frame " << frame;
            ASSERT_LE(std::abs(wheel->AnglureVelocity), wheel->MaxVelocity);
            fastest = std::max(fastest, std::abs(wheel->AnglureVelocity));
            fastestBody = std::max(fastestBody, std::abs(BodySpin()));
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, OnWheel(angle, 3.2f));
        Frames(1);
        // Held at its limit, less the step's friction that follows.
        EXPECT_NEAR(fastest, 22.0f - wheel->actualGeneralFriction, 1e-4f) << "the shown speed reaches its limit";
        EXPECT_NEAR(fastestBody, 3.0f, 1e-4f);
        // Counter-clockwise on the screen is the physics' positive turn, the physics part and the
        // rest of one sign.
        EXPECT_GT(wheel->AnglureVelocity * c.direction, 0.0f);
        EXPECT_EQ(wheel->physicsVelocity, std::copysign(3.0f, c.direction));
        EXPECT_NEAR(wheel->Percent, std::abs(wheel->AnglureVelocity) / 22.0f, 1e-6f);
        // The rest of the turn is shown: on the holder, and as the world's gravity turned back.
        const float extra = wheel->ExtraRotation;
        EXPECT_NE(extra, 0.0f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel->BlobHolder->localEulerAngles().z, extra * 57.29578f), 0.0f, 0.1f);
        const engine::Vector2 g = B2DWorld::Instance()->Gravity;
        EXPECT_NEAR(g.x, wheel->orgGravity.x * std::cos(-extra) - wheel->orgGravity.y * std::sin(-extra), 1e-3f);
        EXPECT_NEAR(g.y, wheel->orgGravity.x * std::sin(-extra) + wheel->orgGravity.y * std::cos(-extra), 1e-3f);
        // The creature's Motion climbs towards the spin at up to 30 a second; the whirr plays.
        EXPECT_GT(creature->StatusData->Motion, 50.0f);
        EXPECT_TRUE(controller->spinSound->isPlaying());
        EXPECT_TRUE(pipkin_test::Heard("spinLoop")) << pipkin_test::HeardClips();
        EXPECT_EQ(wheel->generalFriction, wheel->actualGeneralFriction);
        // Back to rest for the next row.
        LoadScene(SceneNames::kLab);
    }
}

TEST_F(SpinnerScene, AFingerHeldStillBrakesTheWheelFromTheEleventhStepWhileOverIt) {
    EnterSpinner();
    const engine::Vector2 at = OnWheel(80.0f, 3.3f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    Frames(1);
    ASSERT_TRUE(wheel->touch) << "the wheel took the finger";
    wheel->AnglureVelocity = 15.0f;
    wheel->breakBuffer = 0;
    float before = wheel->AnglureVelocity;
    bool braked = false;
    for (int frame = 0; frame < 120 && wheel->AnglureVelocity > 0.0f; ++frame) {
        const int stepsBefore = wheel->breakBuffer;
        Frames(1);
        const int steps = wheel->breakBuffer - stepsBefore;
        // Until the 11th still step only the wheel's own friction of 0.01 a step slows it.
        if (wheel->breakBuffer <= 10) {
            EXPECT_NEAR(before - wheel->AnglureVelocity, 0.01f * steps, 1e-4f) << "step " << wheel->breakBuffer;
            EXPECT_FALSE(wheel->isBreaking);
        } else if (wheel->AnglureVelocity > 0.0f) {
            EXPECT_TRUE(wheel->isBreaking) << "step " << wheel->breakBuffer;
            braked = true;
        }
        before = wheel->AnglureVelocity;
    }
    EXPECT_TRUE(braked);
    EXPECT_EQ(wheel->AnglureVelocity, 0.0f) << "braked to a stop";
    EXPECT_TRUE(pipkin_test::Heard("brakeLoop")) << pipkin_test::HeardClips();

    // Spun again with the finger moved off the wheel (still held), it no longer brakes.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, OnWheel(80.0f, 9.0f));
    Frames(1);
    wheel->AnglureVelocity = 15.0f;
    wheel->breakBuffer = 0;
    for (int frame = 0; frame < 20; ++frame) Frames(1);
    EXPECT_FALSE(wheel->isBreaking);
    EXPECT_GT(wheel->AnglureVelocity, 14.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, OnWheel(80.0f, 9.0f));
    Frames(2);
    EXPECT_FALSE(wheel->touch);
}

TEST_F(SpinnerScene, AFastWheelLeavesSplatsOfTheCreaturesColourButNoneForAGas) {
    const struct {
        const char* element;
        bool splats;
    } cases[] = {{"Na", true}, {"H", false}, {"Li", true}};
    EnterSpinner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        if (!SceneIsUp(SceneNames::kSpinner)) Spinner();
        ASSERT_TRUE(creature->ChangeBlobDescription(c.element, false));
        creature->EvoLock = true;
        const int before = controller->splatsSpawned;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            wheel->AnglureVelocity = 20.0f;
            Frames(1);
        }
        EXPECT_EQ(controller->splatsSpawned > before, c.splats);
        if (c.splats) {
            ASSERT_FALSE(controller->activeSplats.empty());
            auto splat = controller->activeSplats.back();
            EXPECT_EQ(splat->Color, creature->MainDescription->BlobColor);
            EXPECT_EQ(splat->Wet, creature->MainDescription->Wet);
            EXPECT_TRUE(splat->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(controller->activeSplats.empty());
        }
        // The motion, the sounds and the turned gravity work for every element.
        EXPECT_GT(creature->StatusData->Motion, 50.0f);
        EXPECT_NE(B2DWorld::Instance()->Gravity.x, 0.0f);
        // Slowed to a stop, every splat fades and goes back to the pool.
        for (int frame = 0; frame < 60 * 6; ++frame) {
            wheel->AnglureVelocity = 0.0f;
            Frames(1);
        }
        EXPECT_TRUE(controller->activeSplats.empty());
        EXPECT_EQ(controller->splatPool.size(), controller->SpinnerSplats.size());
        LoadScene(SceneNames::kLab);
    }
}

} // namespace
} // namespace Zintra::testing
