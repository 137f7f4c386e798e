// Clip animation: curves between and beyond their keys, clips read from their stored form, play
// once / loop / clamp over frames (checked mid-way, not only at the ends), events reaching named
// handlers once per pass, a state moved to its end by hand, and what Play and Stop do to time.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Creak : public Component {
public:
    std::vector<std::string> heard;
    void Play() { heard.push_back("play"); }
    void Volume(float v) { heard.push_back("volume " + std::to_string(static_cast<int>(v * 10))); }
    void Say(const std::string& s) { heard.push_back(s); }
};
const bool kHandlers = (AnimationEventHandlers::Register<Creak>("PlayAudioClip", &Creak::Play),
                        AnimationEventHandlers::Register<Creak>("SetVolume", &Creak::Volume),
                        AnimationEventHandlers::Register<Creak>("Say", &Creak::Say), true);

Ref<AnimationClip> ClipFromJson(const std::string& text) {
    std::string error;
    auto obj = ScriptableObject::FromJson(text, error);
    EXPECT_TRUE(obj) << error;
    return obj.As<AnimationClip>();
}

// Rises from y 0 to y 2 over one second (linear), says "top" at the end and clicks at 0.5 s.
const char* kRise = R"({"$type": "engine.AnimationClip", "name": "Rise", "wrapMode": "Once",
  "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [1, 2]]},
             {"path": "", "property": "localScale.x", "interpolation": "constant", "keys": [[0, 1], [0.5, 3]]}],
  "events": [{"time": 0.5, "functionName": "PlayAudioClip"},
             {"time": 1.0, "functionName": "Say", "stringParameter": "top"}]})";

class AnimationTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Lamp");
        body = GameObject::Create("Body");
        body->transform()->SetParent(root->transform(), false);
        creak = root->AddComponent<Creak>();
        anim = root->AddComponent<Animation>();
        anim->SetPlayAutomatically(false);
    }
    float BodyY() const { return body->transform()->localPosition().y; }
    Ref<GameObject> root, body;
    Ref<Creak> creak;
    Ref<Animation> anim;
};

} // namespace

TEST(AnimationCurveTest, ValuesBetweenAndBeyondKeys) {
    struct Case {
        CurveInterpolation mode;
        float t;
        float expected;
    };
    const std::vector<Keyframe> keys = {{0, 0}, {1, 10}, {2, 0}};
    const Case cases[] = {
        {CurveInterpolation::Linear, -1, 0},          {CurveInterpolation::Linear, 0.25f, 2.5f},
        {CurveInterpolation::Linear, 1.5f, 5},        {CurveInterpolation::Linear, 3, 0},
        {CurveInterpolation::Constant, 0.9f, 0},      {CurveInterpolation::Constant, 1.2f, 10},
        {CurveInterpolation::Smooth, 1, 10},          {CurveInterpolation::Smooth, 0.5f, 5},
        {CurveInterpolation::Smooth, 0.25f, 1.5625f}, // flat at the start: eases in
    };
    for (const Case& c : cases) {
        AnimationCurve curve(keys, c.mode);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-4f) << "mode " << static_cast<int>(c.mode) << " t " << c.t;
    }
}

TEST_F(AnimationTest, PlayOnceMovesThroughTheMiddleAndStopsOnItsEndPose) {
    auto clip = ClipFromJson(kRise);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    anim->AddClip(clip, "Rise");
    ASSERT_TRUE(anim->Play("Rise"));
    Frames(5, 0.1);
    EXPECT_NEAR(BodyY(), 1.0f, 1e-4f) << "half way after half the time";
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 3.0f) << "a constant curve switched at 0.5 s";
    EXPECT_EQ(creak->heard, std::vector<std::string>{"play"});
    EXPECT_NEAR((*anim)["Rise"]->normalizedTime(), 0.5f, 1e-4f);
    Frames(7, 0.1);
    EXPECT_FLOAT_EQ(BodyY(), 2.0f) << "the end pose stays";
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(creak->heard, (std::vector<std::string>{"play", "top"})) << "each event once";
}

TEST_F(AnimationTest, LoopsSendTheirEventsOncePerPass) {
    auto clip = ClipFromJson(R"({"$type": "engine.AnimationClip", "wrapMode": "Loop", "length": 1,
      "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 4]]}],
      "events": [{"time": 0, "functionName": "SetVolume", "floatParameter": 0.5}]})");
    anim->SetClip(clip);
    anim->SetPlayAutomatically(true);
    // Start plays the default clip by itself.
    Frames(1, 0.25);
    Frames(9, 0.25);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(root->transform()->localPosition().x, 2.0f, 1e-4f) << "2.5 s in: half way through the third pass";
    EXPECT_EQ(creak->heard.size(), 3u) << "the event at 0 fires at the start of each pass";
    EXPECT_EQ(creak->heard.front(), "volume 5");
}

TEST_F(AnimationTest, AStateMovedToItsEndShowsTheEndPose) {
    anim->AddClip(ClipFromJson(kRise), "Cancel");
    AnimationState* state = anim->GetState("Cancel");
    ASSERT_NE(state, nullptr);
    state->SetEnabled(true);
    state->SetNormalizedTime(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(BodyY(), 2.0f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, PlayKeepsARunningClipAndStopRewinds) {
    anim->AddClip(ClipFromJson(kRise), "Rise");
    anim->Play("Rise");
    Frames(3, 0.1);
    anim->Play("Rise");
    Frames(1, 0.1);
    EXPECT_NEAR(BodyY(), 0.8f, 1e-4f) << "a second Play does not rewind";
    anim->Stop();
    EXPECT_FLOAT_EQ((*anim)["Rise"]->time(), 0.0f);
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_EQ(CountLogs(LogType::Warning, "Missing"), 1);
}

TEST_F(AnimationTest, ActivityRendererSwitchesAndColoursAreAnimated) {
    auto sprite = body->AddComponent<SpriteRenderer>();
    anim->AddClip(ClipFromJson(R"({"$type": "engine.AnimationClip", "length": 1,
      "curves": [{"path": "Body", "property": "color.a", "keys": [[0, 0], [1, 1]]},
                 {"path": "Body", "property": "enabled", "interpolation": "constant", "keys": [[0, 0], [0.5, 1]]}]})"),
                  "Show");
    anim->Play("Show");
    Frames(3, 0.1);
    EXPECT_NEAR(sprite->color().a, 0.3f, 1e-4f);
    EXPECT_FALSE(sprite->enabled());
    Frames(3, 0.1);
    EXPECT_TRUE(sprite->enabled());
}

TEST_F(AnimationTest, AStepPastManyLoopsSendsTheLastLoopsEventsOnly) {
    struct Case {
        const char* wrap;
        const char* length;
        const char* event; // half way
        double dt;
        std::size_t least; // a loop below the time's step has no room to place its event in
    };
    // A hundred thousand loops, and loops far shorter than the time's step (which never ended).
    const Case cases[] = {{"Loop", "0.001", "0.0005", 100.0, 1},
                          {"PingPong", "0.001", "0.0005", 100.0, 1},
                          {"Loop", "1e-30", "5e-31", 1.0, 0},
                          {"PingPong", "1e-30", "5e-31", 1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wrap << " of " << c.length << " s");
        TearDown();
        SetUp();
        anim->AddClip(ClipFromJson(std::string(R"({"$type": "engine.AnimationClip", "wrapMode": ")") + c.wrap +
                                   R"(", "length": )" + c.length + R"(, "events": [{"time": )" + c.event +
                                   R"(, "functionName": "Say", "stringParameter": "tick"}]})"),
                      "Tick");
        anim->Play("Tick");
        Frames(1, c.dt);
        EXPECT_GE(creak->heard.size(), c.least);
        EXPECT_LE(creak->heard.size(), static_cast<std::size_t>(kMaxLoopsWithEventsPerStep));
    }
}

TEST_F(AnimationTest, EventsWithoutAReceiverAreReportedOnceByName) {
    anim->AddClip(ClipFromJson(R"({"$type": "engine.AnimationClip", "wrapMode": "Loop", "length": 0.2,
      "events": [{"time": 0.1, "functionName": "NobodyListens"}]})"),
                  "Hum");
    anim->Play("Hum");
    Frames(10, 0.1);
    EXPECT_EQ(CountLogs(LogType::Warning, "NobodyListens"), 1);
}

TEST(AnimationClipTest, BadStoredClipsAreRefused) {
    for (const char* text : {R"({"$type": "engine.AnimationClip", "wrapMode": "Sideways"})",
                             R"({"$type": "engine.AnimationClip", "curves": [{"property": "x", "keys": [[0]]}]})",
                             R"({"$type": "engine.AnimationClip", "curves": [{"keys": []}]})"}) {
        std::string error;
        EXPECT_FALSE(ScriptableObject::FromJson(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

namespace {

// Holds the object's x at a value, looping, one second long.
Ref<AnimationClip> HoldX(float x, const char* wrap = "Loop", const char* path = "") {
    return ClipFromJson(std::string(R"({"$type": "engine.AnimationClip", "length": 1, "wrapMode": ")") + wrap +
                        R"(", "curves": [{"path": ")" + path + R"(", "property": "localPosition.x", "keys": [[0, )" +
                        std::to_string(x) + "], [1, " + std::to_string(x) + "]]}]}");
}

} // namespace

TEST_F(AnimationTest, CrossFadeMovesWeightsOverTheFadeAndStopsTheOld) {
    anim->AddClip(HoldX(0), "A");
    anim->AddClip(HoldX(10), "B");
    anim->Play("A");
    Frames(2, 0.1);
    ASSERT_TRUE(anim->CrossFade("B", 0.4f));
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float x : expected) {
        Frames(1, 0.1);
        EXPECT_NEAR(root->transform()->localPosition().x, x, 1e-4f);
    }
    EXPECT_FALSE(anim->IsPlaying("A")) << "faded out and stopped";
    EXPECT_TRUE(anim->IsPlaying("B"));
    EXPECT_FLOAT_EQ(anim->GetState("B")->weight(), 1.0f);
}

TEST_F(AnimationTest, BlendWeightsShareALayerAndHigherLayersTakeFirst) {
    struct Case {
        int layer;
        float weight;
        float expected;
    };
    const Case cases[] = {
        {0, 0.5f, 10 * 0.5f / 1.5f}, // one layer: weights over 1 are scaled to 1
        {1, 0.5f, 5},                // the upper layer takes half, the rest goes below
        {1, 1.0f, 10},
        {0, 1.0f, 5},
    };
    for (const Case& c : cases) {
        anim->AddClip(HoldX(0), "A");
        anim->AddClip(HoldX(10), "B");
        anim->GetState("B")->SetLayer(c.layer);
        anim->Play("A");
        ASSERT_TRUE(anim->Blend("B", c.weight, 0));
        Frames(1, 0.1);
        EXPECT_NEAR(root->transform()->localPosition().x, c.expected, 1e-4f)
            << "layer " << c.layer << " w " << c.weight;
        EXPECT_TRUE(anim->IsPlaying("A")) << "blending leaves the others playing";
        anim->Stop();
    }
    EXPECT_FALSE(anim->Blend("Missing"));
}

TEST_F(AnimationTest, RotationPartsMixIntoAUnitRotationBetweenTheClips) {
    // "Turn" holds Body at a quarter turn about y; blended over the rest at a weight the parts
    // mix, and the result is the unit rotation between, turned by the weight's share (within
    // what a normalised mix of parts gives: exact at the ends and the middle).
    auto turn = MakeRef<AnimationClip>();
    const Quaternion quarter = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    const char* parts[] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};
    for (int i = 0; i < 4; ++i) turn->SetCurve("Body", parts[i], AnimationCurve::Constant(0, 1, quarter[i]));
    struct Case {
        float weight;
        float degrees;
    };
    const Case cases[] = {{0.0f, 0}, {0.5f, 45}, {1.0f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        body->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
        anim->AddClip(turn, "Turn");
        ASSERT_TRUE(anim->Blend("Turn", c.weight, 0));
        Frames(1, 0.1);
        const Quaternion q = body->transform()->localRotation();
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::degrees(glm::angle(q)), c.degrees, 1e-2f);
        anim->Stop();
        anim->RemoveClip("Turn");
    }
}

TEST_F(AnimationTest, MixingTransformsLimitAClipToABranch) {
    auto clip = ClipFromJson(R"({"$type": "engine.AnimationClip", "length": 1,
      "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 3], [1, 3]]},
                 {"path": "Body", "property": "localPosition.y", "keys": [[0, 4], [1, 4]]}]})");
    anim->AddClip(clip, "Nod");
    anim->GetState("Nod")->AddMixingTransform(body->transform());
    anim->Play("Nod");
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(BodyY(), 4.0f);
    EXPECT_FLOAT_EQ(root->transform()->localPosition().x, 0.0f) << "the root is outside the branch";
}

TEST_F(AnimationTest, QueuedClipsStartWhenTheOthersFinish) {
    struct Case {
        const char* wrap;
        float fade;
        int framesUntilQueuedPlays; // frames of 0.25 s; -1: never within 12
    };
    const Case cases[] = {
        {"Once", 0, 2},     // A plays at speed 2: done after two frames
        {"Once", 0.25f, 1}, // a fade of 0.25 s starts when A has 0.25 s left
        {"Loop", 0, -1},    // a loop never finishes
    };
    for (const Case& c : cases) {
        anim->AddClip(HoldX(0, c.wrap), "A");
        anim->AddClip(HoldX(10, "Once"), "B");
        anim->GetState("A")->SetSpeed(2);
        anim->Play("A");
        ASSERT_TRUE(anim->CrossFadeQueued("B", c.fade));
        EXPECT_FALSE(anim->IsPlaying("B"));
        int frames = 0;
        while (!anim->IsPlaying("B") && frames < 12) {
            Frames(1, 0.25);
            ++frames;
        }
        EXPECT_EQ(anim->IsPlaying("B") ? frames : -1, c.framesUntilQueuedPlays) << c.wrap << " fade " << c.fade;
        anim->Stop();
    }
    anim->Play("A");
    ASSERT_TRUE(anim->PlayQueued("B", QueueMode::PlayNow));
    EXPECT_TRUE(anim->IsPlaying("B"));
    EXPECT_FALSE(anim->IsPlaying("A")) << "PlayNow plays at once, stopping its layer";
}

namespace {

// Moves Body's y from 0 to 4 over two seconds (linear), looping: a walk cycle's bob.
const char* kBob = R"({"$type": "engine.AnimationClip", "length": 2, "wrapMode": "Loop",
  "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [2, 4]]}]})";

} // namespace

TEST_F(AnimationTest, AStateTimeAndSpeedCarriedToAnotherComponentContinueThePose) {
    // A second model of the same rig: what a switch from the overview model to the close-up one
    // does with the clip that plays (the new player's state takes the old one's speed, plays and
    // continues at the old one's time; the old player stops).
    auto other = GameObject::Create("LampClose");
    auto otherBody = GameObject::Create("Body");
    otherBody->transform()->SetParent(other->transform(), false);
    auto otherAnim = other->AddComponent<Animation>();
    otherAnim->SetPlayAutomatically(false);
    anim->AddClip(ClipFromJson(kBob), "Bob");
    otherAnim->AddClip(ClipFromJson(kBob), "Bob");
    struct Case {
        float speed;
        int framesBefore; // frames of 0.1 s on the first player
    };
    const Case cases[] = {
        {1.0f, 3},  // time 0.3, then 0.4 on the second player: y = 2 * t
        {1.5f, 4},  // time 0.6, then 0.75: the speed came along
        {0.5f, 10}, // time 0.5, then 0.55
        {2.0f, 12}, // time 2.4, past the loop's end, then 2.6: pose at 0.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        anim->Stop();
        otherAnim->Stop();
        anim->GetState("Bob")->SetSpeed(c.speed);
        otherAnim->GetState("Bob")->SetSpeed(1);
        ASSERT_TRUE(anim->Play("Bob"));
        Frames(c.framesBefore, 0.1);
        AnimationState* from = anim->GetState("Bob");
        AnimationState* to = otherAnim->GetState("Bob");
        to->SetSpeed(from->speed());
        ASSERT_TRUE(otherAnim->Play("Bob"));
        to->SetTime(from->time());
        anim->Stop();
        Frames(1, 0.1);
        const float t = std::fmod(c.framesBefore * 0.1f * c.speed + 0.1f * c.speed, 2.0f);
        EXPECT_NEAR(otherBody->transform()->localPosition().y, 2 * t, 1e-3f) << "the pose continues";
        EXPECT_FLOAT_EQ(to->speed(), c.speed);
        EXPECT_FALSE(anim->IsPlaying("Bob"));
        EXPECT_TRUE(otherAnim->IsPlaying("Bob"));
    }
}

TEST_F(AnimationTest, AHeadOnlyClipOnLayerTwoLeavesTheBodyToTheClipBeneath) {
    // Body is the head here; Body/Top its child. "Swim" drives the root and the head on layer 0;
    // "Eat", limited to the head (with its children) and moved to layer 2, drives only those.
    auto top = GameObject::Create("Top");
    top->transform()->SetParent(body->transform(), false);
    auto swim = ClipFromJson(R"({"$type": "engine.AnimationClip", "length": 1, "wrapMode": "Loop",
      "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 5], [1, 5]]},
                 {"path": "Body", "property": "localPosition.y", "keys": [[0, 1], [1, 1]]},
                 {"path": "Body/Top", "property": "localPosition.z", "keys": [[0, 2], [1, 2]]}]})");
    auto eat = ClipFromJson(R"({"$type": "engine.AnimationClip", "length": 1, "wrapMode": "Loop",
      "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, -3], [1, -3]]},
                 {"path": "Body", "property": "localPosition.y", "keys": [[0, 7], [1, 7]]},
                 {"path": "Body/Top", "property": "localPosition.z", "keys": [[0, 9], [1, 9]]}]})");
    anim->AddClip(swim, "Swim");
    anim->AddClip(eat, "Eat");
    anim->GetState("Eat")->SetLayer(1);
    ASSERT_TRUE(anim->Play("Swim"));
    struct Case {
        bool headOnly;
        float rootX, headY, topZ;
    };
    const Case cases[] = {
        {true, 5, 7, 9},   // the head and its child eat, the body swims
        {false, -3, 7, 9}, // mixing undone, back on layer 1: the one-shot takes the whole model
        {true, 5, 7, 9},   // and again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headOnly);
        AnimationState* e = anim->GetState("Eat");
        if (c.headOnly) {
            e->AddMixingTransform(body->transform());
            e->SetLayer(2);
        } else {
            e->RemoveMixingTransform(body->transform());
            e->SetLayer(1);
        }
        ASSERT_TRUE(anim->CrossFade("Eat", 0));
        Frames(1, 0.1);
        EXPECT_NEAR(root->transform()->localPosition().x, c.rootX, 1e-4f);
        EXPECT_NEAR(body->transform()->localPosition().y, c.headY, 1e-4f);
        EXPECT_NEAR(top->transform()->localPosition().z, c.topZ, 1e-4f);
        EXPECT_TRUE(anim->IsPlaying("Swim")) << "a cross-fade on another layer leaves the body clip playing";
    }
}
