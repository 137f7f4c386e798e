// A state scrubbed at speed 0: switched on by hand with its clock standing, it shows the pose of
// whatever normalised time it is moved to, frame after frame, its end included and back again;
// a clip played over it takes the object from there.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace engine;

namespace {

Ref<AnimationClip> ScrubClipFromJson(const std::string& text) {
    std::string error;
    auto obj = ScriptableObject::FromJson(text, error);
    EXPECT_TRUE(obj) << error;
    return obj.As<AnimationClip>();
}

// The head tips from 0 to 90 degrees about z over half a second; the bounce lifts the body.
const char* kScrubTip = R"({"$type": "engine.AnimationClip", "name": "Tip", "wrapMode": "Once",
  "curves": [{"path": "Head", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 90]]}]})";
const char* kScrubHop = R"({"$type": "engine.AnimationClip", "name": "Hop", "wrapMode": "Once",
  "curves": [{"path": "Head", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 0]]},
             {"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1], [1, 0]]}]})";

class AnimationScrubTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Shell");
        head = GameObject::Create("Head");
        head->transform()->SetParent(root->transform(), false);
        anim = root->AddComponent<Animation>();
        anim->SetPlayAutomatically(false);
        anim->AddClip(ScrubClipFromJson(kScrubTip), "Tip");
        anim->AddClip(ScrubClipFromJson(kScrubHop), "Hop");
    }
    float HeadAngle() const {
        float z = head->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    Ref<GameObject> root, head;
    Ref<Animation> anim;
};

TEST_F(AnimationScrubTest, AStateAtSpeedZeroShowsTheTimeItIsMovedToAndHoldsItsEnd) {
    AnimationState* state = anim->GetState("Tip");
    ASSERT_NE(state, nullptr);
    state->SetEnabled(true);
    state->SetSpeed(0.0f);
    struct Case {
        float normalized;
        float angle;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 22.5f}, {1.0f, 90.0f}, {0.5f, 45.0f}, {1.0f, 90.0f}, {0.1f, 9.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized);
        state->SetNormalizedTime(c.normalized);
        Frames(3);
        EXPECT_NEAR(HeadAngle(), c.angle, 0.05f);
        EXPECT_NEAR(state->normalizedTime(), c.normalized, 1e-5f) << "the clock stands";
        EXPECT_TRUE(state->enabled()) << "at its end too it stays on";
    }
    // Played over it, another clip takes the object from there and the scrubbed state stops.
    EXPECT_TRUE(anim->Play("Hop"));
    Frames(30);
    EXPECT_FALSE(state->enabled());
    EXPECT_NEAR(HeadAngle(), 0.0f, 0.05f);
    EXPECT_NEAR(root->transform()->localPosition().y, 1.0f, 0.05f) << "half way through the hop";
}

TEST_F(AnimationScrubTest, AtAnyOtherSpeedAOnceClipMovedToItsEndStops) {
    AnimationState* state = anim->GetState("Tip");
    ASSERT_NE(state, nullptr);
    for (float speed : {1.0f, 0.5f, -1.0f}) {
        SCOPED_TRACE(speed);
        state->SetEnabled(true);
        state->SetSpeed(speed);
        state->SetNormalizedTime(speed < 0 ? 0.0f : 1.0f);
        Frames(1);
        EXPECT_FALSE(state->enabled());
    }
}

} // namespace
