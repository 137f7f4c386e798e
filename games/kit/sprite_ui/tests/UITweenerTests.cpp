// Interface tweens: values at worked times for each easing, delay, reverse and ping-pong, the
// finishing call by name, and the transform tween between two poses played both ways.
#include "UIFixture.h"

#include "games/kit/sprite_ui/TweenAlpha.h"
#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/TweenScale.h"
#include "games/kit/sprite_ui/TweenTransform.h"

#include "engine/core/MessageTable.h"

namespace GamesKit::testing {
namespace {

// Counts the finishing calls its object gets.
class FinishProbe : public engine::Component {
public:
    int finished = 0;
    // The tween finds this by the string in callWhenFinished, so it has to be public and
    // registered under exactly that name.
    void DidFinishTween() { ++finished; }
};

class UITweenerTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A function-local static is initialised once per process, so the name is registered in
        // the first test's set-up and not again by later tests.
        static const bool registered = [] {
            engine::MessageTable::Register("DidFinishTween", &FinishProbe::DidFinishTween);
            return true;
        }();
        (void)registered;
        // Made anew for each test, so its count starts at 0 whatever ran before.
        receiver = engine::GameObject::Create("Receiver")->AddComponent<FinishProbe>();
    }
    engine::Ref<FinishProbe> receiver;
};

TEST_F(UITweenerTest, APositionTweenPassesTheWorkedValuesAndCallsBackByNameOnceAtTheEnd) {
    struct Case {
        const char* name;
        UITweenMethod method;
        UITweenStyle style;
        float delay;
        bool forward;
        float x[3]; // at 0.5, 1.0 and 1.5 s of a 2 s tween from x 0 to 100
        float endX; // at 2.5 s
        bool finishes;
    };
    // The three checks fall at t = 0.25, 0.5 and 0.75. Ease in at 0.25 gives 1 - sin(0.375 pi) =
    // 0.07612, so x is 7.612. At 2.5 s, 1.25 durations have passed: ping-pong is a quarter of the
    // way back, at 75, and loop a quarter into its second pass, at 25.
    const Case cases[] = {
        {"linear", UITweenMethod::Linear, UITweenStyle::Once, 0, true, {25, 50, 75}, 100, true},
        // 1 - sin(pi/2 (1 - t))
        {"ease in", UITweenMethod::EaseIn, UITweenStyle::Once, 0, true, {7.612f, 29.289f, 61.732f}, 100, true},
        // sin(pi/2 t)
        {"ease out", UITweenMethod::EaseOut, UITweenStyle::Once, 0, true, {38.268f, 70.711f, 92.388f}, 100, true},
        // t - sin(2 pi t) / (2 pi)
        {"ease in-out", UITweenMethod::EaseInOut, UITweenStyle::Once, 0, true, {9.085f, 50, 90.915f}, 100, true},
        {"half a second's delay", UITweenMethod::Linear, UITweenStyle::Once, 0.5f, true, {0, 25, 50}, 100, true},
        {"reverse from the end", UITweenMethod::Linear, UITweenStyle::Once, 0, false, {75, 50, 25}, 0, true},
        {"ping-pong turns at the end", UITweenMethod::Linear, UITweenStyle::PingPong, 0, true, {25, 50, 75}, 75, false},
        {"loop starts over", UITweenMethod::Linear, UITweenStyle::Loop, 0, true, {25, 50, 75}, 25, false},
    };
    for (const auto& c : cases) {
        auto go = engine::GameObject::Create(c.name);
        auto tween = go->AddComponent<TweenPosition>();
        // Kept off while the fields are filled in; Play starts it below.
        tween->SetEnabled(false);
        tween->from = {0, 0, 0};
        tween->to = {100, 0, 0};
        tween->duration = 2.0f;
        tween->delay = c.delay;
        tween->method = c.method;
        tween->style = c.style;
        tween->eventReceiver = receiver->gameObject();
        tween->callWhenFinished = "DidFinishTween";
        int calledBack = 0;
        tween->onFinished = [&](UITweener&) { ++calledBack; };
        receiver->finished = 0;
        // A reverse run has to begin at the far end, so the direction is turned and the end pose
        // applied first. The receiver's count is zeroed above, so a finishing call caused by this
        // preparation would fail the check at 0.5 s.
        if (!c.forward) {
            tween->Play(false);
            tween->Sample(1.0f, false);
        }
        // Reset puts the factor at the start of the direction played.
        tween->Reset();
        tween->Play(c.forward);
        for (int i = 0; i < 3; ++i) {
            // 0.25 is exact in binary, so the summed frame times carry no rounding error into the
            // expected values.
            Frames(2, 0.25);
            EXPECT_NEAR(go->transform()->localPosition().x, c.x[i], 0.01f) << c.name << " at " << 0.5 * (i + 1) << " s";
            EXPECT_EQ(receiver->finished, 0) << c.name;
        }
        Frames(4, 0.25);
        EXPECT_NEAR(go->transform()->localPosition().x, c.endX, 0.01f) << c.name << " at 2.5 s";
        // Both ways of reporting the end, the named message and the onFinished function, must have
        // fired exactly once; the styles that go on playing must have fired neither.
        EXPECT_EQ(receiver->finished, c.finishes ? 1 : 0) << c.name;
        EXPECT_EQ(calledBack, c.finishes ? 1 : 0) << c.name;
        EXPECT_EQ(tween->enabled(), !c.finishes) << c.name << ": a finished tween disables itself";
        // The onFinished lambda holds a reference to this pass's calledBack, and the loop and
        // ping-pong tweens are still playing, so the object has to go before the pass ends.
        engine::Object::DestroyImmediate(go);
    }
}

// The scale tween is given no duration and so relies on the default of one second: after 0.25 s, x
// is 8 + 8 * 0.25 = 10 and y is 8 - 4 * 0.25 = 7. The alpha tween lasts half as long and is
// already halfway.
TEST_F(UITweenerTest, ScaleAndAlphaTweensApplyTheirValues) {
    auto atlas = MakeAtlas("Atlas", {{"Red", engine::Color32(255, 0, 0)}});
    auto panel = MakePanel();
    auto sprite = MakeSprite(panel, atlas, "Red", {0, 0, 0}, {8, 8});
    auto scale = sprite->gameObject()->AddComponent<TweenScale>();
    scale->from = {8, 8, 1};
    scale->to = {16, 4, 1};
    auto alpha = sprite->gameObject()->AddComponent<TweenAlpha>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    alpha->duration = 0.5f;
    Frames(1, 0.25);
    EXPECT_NEAR(sprite->transform()->localScale().x, 10.0f, 1e-4f);
    EXPECT_NEAR(sprite->transform()->localScale().y, 7.0f, 1e-4f);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4f);
    Frames(1, 0.25);
    EXPECT_NEAR(sprite->alpha(), 0.0f, 1e-4f);
    EXPECT_FALSE(alpha->enabled());
    // At 0.5 s the scale tween is only halfway, so one tween's end must not stop another on the
    // same object.
    EXPECT_TRUE(scale->enabled());
}

TEST_F(UITweenerTest, ATransformTweenFliesBetweenTwoPosesBothWaysAndCallsBackEachTime) {
    auto start = engine::GameObject::Create("Camera Start Position")->transform();
    start->SetPositionAndRotation({0, 10, -20}, engine::Quat::Euler({0, 0, 0}));
    auto end = engine::GameObject::Create("Level select pose")->transform();
    end->SetPositionAndRotation({40, 2, 0}, engine::Quat::Euler({0, 90, 0}));
    end->SetLocalScale({3, 3, 3});
    auto cam = engine::GameObject::Create("Main Camera");
    auto tween = cam->AddComponent<TweenTransform>();
    tween->SetEnabled(false);
    tween->from = start;
    tween->to = end;
    tween->duration = 1.0f;
    tween->eventReceiver = receiver->gameObject();
    tween->callWhenFinished = "DidFinishTween";
    tween->PlayForward();
    Frames(2, 0.25);
    // Halfway between the poses: x (0 + 40) / 2, y (10 + 2) / 2, yaw half of 90 degrees, and scale
    // between the camera's own 1 and the end's 3.
    EXPECT_NEAR(cam->transform()->position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().y, 6.0f, 1e-3f);
    EXPECT_NEAR(cam->transform()->eulerAngles().y, 45.0f, 0.05f);
    EXPECT_NEAR(cam->transform()->localScale().x, 2.0f, 1e-4f);
    Frames(2, 0.25);
    EXPECT_NEAR(cam->transform()->position().x, 40.0f, 1e-3f);
    EXPECT_EQ(receiver->finished, 1);
    // No Reset here: the reverse run goes on from where the forward one stopped, so a quarter of a
    // second later x is 40 - 40 * 0.25 = 30.
    tween->PlayReverse();
    Frames(1, 0.25);
    EXPECT_NEAR(cam->transform()->position().x, 30.0f, 1e-3f);
    Frames(3, 0.25);
    EXPECT_NEAR(cam->transform()->position().z, -20.0f, 1e-3f);
    EXPECT_EQ(receiver->finished, 2);
}

} // namespace
} // namespace GamesKit::testing
