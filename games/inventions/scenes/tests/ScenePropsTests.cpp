// The main scene's props: the fish leaps only in the water around the world and starts over after
// its rest, the camera offset is taken only while the camera rests on its character, the ring
// stands at the character's whole layer, the leg shadows stay on the ground.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "games/inventions/scenes/CameraOffsetCalculator.h"
#include "games/inventions/scenes/Fish.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/SelectionCircle.h"
#include "games/inventions/scenes/SpiderLegShadows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Tinkra::Scripts;

class SceneProps : public engine::testing::EngineFixture {};

TEST_F(SceneProps, AFishNeverLeapsInsideTheSquareAroundTheWorld) {
    // The draws at their ends and in between: each row is the sequence the leap asks for.
    struct Case {
        std::vector<float> draws;
        float x, z;
    };
    const Case cases[] = {
        {{0.0f, 32.0f, 0.5f}, 0.0f, 32.0f}, {{31.9f, 50.0f, -0.5f}, 31.9f, -50.0f},   {{-32.0f, 0.0f}, -32.0f, 0.0f},
        {{50.0f, -50.0f}, 50.0f, -50.0f},   {{-10.0f, 40.0f, -1.0f}, -10.0f, -40.0f},
    };
    for (const Case& c : cases) {
        size_t i = 0;
        const auto place = Fish::LeapPlace([&](float a, float b) {
            const float v = c.draws.at(i++);
            EXPECT_GE(v, a);
            EXPECT_LE(v, b);
            return v;
        });
        EXPECT_EQ(i, c.draws.size());
        EXPECT_FLOAT_EQ(place.x, c.x);
        EXPECT_FLOAT_EQ(place.y, c.z);
    }
    engine::Random::InitState(7);
    int nearSide = 0, farSide = 0;
    for (int n = 0; n < 5000; ++n) {
        const auto p = Fish::LeapPlace([](float a, float b) { return engine::Random::Range(a, b); });
        ASSERT_FALSE(std::abs(p.x) < 32.0f && std::abs(p.y) < 32.0f) << p.x << ", " << p.y;
        ASSERT_LE(std::abs(p.x), 50.0f);
        ASSERT_LE(std::abs(p.y), 50.0f);
        (p.y < 0 ? nearSide : farSide)++;
    }
    EXPECT_GT(nearSide, 1000);
    EXPECT_GT(farSide, 1000);
}

TEST_F(SceneProps, AFishLeapsAfterItsWaitAndStartsOverAfterItsRest) {
    auto go = GameObject::Create("Fish");
    auto fish = go->AddComponent<Fish>();
    fish->repeatInterval = 3.0f;
    fish->randomizationTime = 1.0f;
    fish->timeBeforeDeath = 0.5f;
    go->transform()->SetPosition({0, 5, 0});
    Frames(170); // just short of 3 s
    EXPECT_TRUE(engine::ApproximatelyEqual(go->transform()->position(), Vector3{0, 5, 0})) << "still waiting";
    Frames(12);
    const Vector3 at = go->transform()->position();
    EXPECT_FLOAT_EQ(at.y, -0.7f) << "in the water";
    EXPECT_FALSE(std::abs(at.x) < 32.0f && std::abs(at.z) < 32.0f);
    // Without a clip playing the fish rests and then waits again, its next wait shortened by up to 1 s.
    Frames(40);
    EXPECT_FALSE(fish->hasLanded);
    EXPECT_EQ(fish->deathTimer, 0.0f);
    EXPECT_GE(fish->repeatTimer, 0.0f);
    EXPECT_LE(fish->repeatTimer, 1.0f + 0.25f);
}

TEST_F(SceneProps, TheJumpClipsEventEndsTheLeapAndStartsTheNextWait) {
    Tinkra::RegisterInventionsScenes(); // the clip event's receiver
    auto go = GameObject::Create("Fish");
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetLength(2.0f);
    engine::AnimationEvent jumpOver;
    jumpOver.time = 1.0f;
    jumpOver.functionName = "JumpOver";
    clip->AddEvent(jumpOver);
    go->AddComponent<engine::Animation>()->AddClip(clip, "Jump");
    auto fish = go->AddComponent<Fish>();
    fish->repeatInterval = 3.0f;
    fish->randomizationTime = 1.0f;
    Frames(182); // the leap: the clip starts
    ASSERT_GE(fish->repeatTimer, 3.0f) << "leaping";
    Frames(70); // past the event, the clip still playing
    EXPECT_LT(fish->repeatTimer, 3.0f) << "the event ended the leap and the next wait began";
}

TEST_F(SceneProps, TheCameraOffsetIsTakenOnlyWhileTheCameraRestsOnItsCharacter) {
    auto cam = GameObject::Create("Camera");
    auto character = GameObject::Create("Ball");
    auto calc = cam->AddComponent<CameraOffsetCalculator>();
    bool still = false;
    engine::Transform* followed = nullptr;
    calc->followedObject = [&] { return followed; };
    calc->isKindOfStill = [&] { return still; };
    cam->transform()->SetPosition({3, 9, 4});
    character->transform()->SetPosition({1, 1, 1});
    struct Step {
        bool follows, still;
        Vector3 camera, want;
    };
    const Step steps[] = {
        {false, true, {3, 9, 4}, {0, 7, 7}}, // before the camera has rested on anyone
        {true, false, {3, 9, 4}, {0, 7, 7}}, // moving
        {true, true, {3, 9, 4}, {2, 8, 3}},  // resting
        {true, false, {9, 9, 9}, {2, 8, 3}}, // moving again: the last rest is kept
        {false, true, {9, 9, 9}, {2, 8, 3}}, // following no one
    };
    for (const Step& s : steps) {
        followed = s.follows ? character->transform().get() : nullptr;
        still = s.still;
        cam->transform()->SetPosition(s.camera);
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(calc->GetOffset(), s.want)) << calc->GetOffset().x;
    }
}

TEST_F(SceneProps, TheRingStandsOnTheCharactersWholeLayerAndTheArrowTurnsWithIt) {
    auto root = GameObject::Create("Root");
    auto ring = GameObject::Create("Ring");
    auto arrow = GameObject::Create("Arrow");
    auto circle = GameObject::Create("Selection")->AddComponent<SelectionCircle>();
    circle->rootbone = root->transform().get();
    circle->ring = ring->transform().get();
    circle->arrow = arrow->transform().get();
    circle->verticalOffset = 0.1f;
    struct Case {
        float height, yaw, ringY, arrowYaw;
    };
    const Case cases[] = {{2.5f, 0, 2.1f, 0}, {3.5f, 90, 4.1f, 90}, {0.4f, -90, 0.1f, 270}, {6.51f, 450, 7.1f, 90}};
    for (const Case& c : cases) {
        root->transform()->SetPosition({5, c.height, -7});
        root->transform()->SetRotation(engine::Quat::Euler(0, c.yaw, 0));
        Frames(1);
        EXPECT_TRUE(engine::ApproximatelyEqual(ring->transform()->position(), Vector3{5, c.ringY, -7}))
            << c.height << " -> " << ring->transform()->position().y;
        EXPECT_NEAR(arrow->transform()->eulerAngles().y, c.arrowYaw, 0.01f) << c.yaw;
    }
}

TEST_F(SceneProps, LegShadowsStayOnTheGroundUnderTheirLegs) {
    auto shadows = GameObject::Create("Shadows")->AddComponent<SpiderLegShadows>();
    std::vector<engine::Ref<GameObject>> keep;
    for (int k = 0; k < 4; ++k) {
        auto leg = GameObject::Create("Leg");
        auto shadow = GameObject::Create("Shadow");
        leg->transform()->SetPosition({float(k), 3.0f + k, -float(k)});
        shadows->legs[k] = leg->transform().get();
        shadows->shadows[k] = shadow->transform().get();
        keep.push_back(leg);
        keep.push_back(shadow);
    }
    Frames(1);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(engine::ApproximatelyEqual(shadows->shadows[k]->position(), Vector3{float(k), 0.5f, -float(k)}));
}

} // namespace
