// Animator: transition tables (parameters set, frames stepped, the state reached), exit times
// that wait for their point in the loop, triggers consumed by the transition that used them,
// layer weights and masks, 1-D blend tree weights, cross-fades mid-way, clip events by name, and
// the pose following the tree, the clips and the controller as they change.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// Records the string from each clip event that reaches it, in order, so a test can check both how
// many events arrived and what they carried.
class Hopper : public Component {
public:
    std::vector<std::string> heard;
    void Say(const std::string& s) { heard.push_back(s); }
};
// The initialiser runs before main, so the handler is in place before a test plays a clip. The
// comma operator drops whatever Register gives back and leaves true, which gives the call a
// namespace-scope variable to hang on. "Hop" has to match the functionName in the clips' events.
const bool kHopperHandlers = (AnimationEventHandlers::Register<Hopper>("Hop", &Hopper::Say), true);

// Holds x (or, on Body, y) at a value for one second.
std::string Hold(const char* name, const char* wrap, float x, const char* extra = "") {
    // The object is returned without its closing brace, so the caller can append more fields, such
    // as the Jump clip's events, before closing it. Both keys hold the same value, so the pose
    // depends on which clip plays and how strongly it is mixed, not on the time within the clip.
    return std::string(R"({"name": ")") + name + R"(", "wrapMode": ")" + wrap + R"(", "length": 1, "curves": [)" +
           R"({"property": "localPosition.x", "keys": [[0, )" + std::to_string(x) + "], [1, " + std::to_string(x) +
           "]]}" + extra + "]";
}

// The root's x tells the base layer's states apart: 0 for Idle and Stomp, 10 for Walk, 20 for
// Jump. Move mixes Run (30), Idle and Walk, with its children listed out of threshold order on
// purpose of the data: 2, 0, 1. Wave also drives the root's x to 99, which must never show,
// because the Arms layer's mask names Body alone.
const std::string kController = R"({"$type": "engine.AnimatorController",
  "parameters": [{"name": "Moving", "type": "Bool"}, {"name": "Speed", "type": "Float"},
                 {"name": "Stomp", "type": "Int"}, {"name": "Jump", "type": "Trigger"}],
  "clips": [)" + Hold("Idle", "Loop", 0) +
                                "}," + Hold("Walk", "Loop", 10) + "}," + Hold("Run", "Loop", 30) + "}," +
                                Hold("Jump", "Once", 20) +
                                R"(, "events": [{"time": 0.5, "functionName": "Hop", "stringParameter": "hop"}]},
            {"name": "Wave", "wrapMode": "Loop", "length": 1, "curves": [
               {"path": "Body", "property": "localPosition.y", "keys": [[0, 5], [1, 5]]},
               {"path": "", "property": "localPosition.x", "keys": [[0, 99], [1, 99]]}]}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "Idle", "transitions": [
         {"to": "Walk", "conditions": [{"parameter": "Moving", "mode": "If"}]},
         {"to": "Stomp", "conditions": [{"parameter": "Stomp", "mode": "Equals", "threshold": 2}]}]},
      {"name": "Walk", "clip": "Walk", "transitions": [
         {"to": "Idle", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Moving", "mode": "IfNot"}]}]},
      {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Stomp", "clip": "Idle"},
      {"name": "Move", "blendTree": {"parameter": "Speed", "children": [
         {"clip": "Run", "threshold": 2}, {"clip": "Idle", "threshold": 0}, {"clip": "Walk", "threshold": 1}]}}],
     "anyStateTransitions": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
    {"name": "Arms", "weight": 0.5, "mask": ["Body"], "states": [{"name": "Wave", "clip": "Wave"}]}]})";

// Pulls the trigger in its Update and notes what it sees of the animator then and in LateUpdate.
class JumpProbe : public Component {
public:
    // Must be set before the first frame runs, since both callbacks use it unchecked.
    Ref<Animator> target;
    // The starting values are the opposite of what the test expects, so a callback that never ran
    // fails the test instead of passing it by default.
    bool jumpingInUpdate = true, jumpingInLateUpdate = false;
    float xInLateUpdate = -1;
    // The state is read before the trigger is pulled, so the flag shows what the previous step
    // left behind and not the effect of this call.
    void Update() override {
        jumpingInUpdate = target->GetCurrentAnimatorStateInfo(0).IsName("Jump");
        target->SetTrigger("Jump");
    }
    void LateUpdate() override {
        jumpingInLateUpdate = target->GetCurrentAnimatorStateInfo(0).IsName("Jump");
        xInLateUpdate = target->gameObject()->transform()->localPosition().x;
    }
};

// Gives each test a "Frog" root with a "Body" child, playing kController. The child's name
// matters: Wave's curve path and the Arms mask both find it by that name. The Hopper sits on the
// same object as the Animator, where the clip events are expected to reach it.
class AnimatorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Frog");
        body = GameObject::Create("Body");
        body->transform()->SetParent(root->transform(), false);
        hopper = root->AddComponent<Hopper>();
        animator = root->AddComponent<Animator>();
        std::string error;
        auto controller = ScriptableObject::FromJson(kController, error).As<AnimatorController>();
        ASSERT_TRUE(controller) << error;
        animator->SetRuntimeAnimatorController(controller);
    }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // The base layer's clips drive this value, so it serves as the readout of the mixed pose.
    float X() const { return root->transform()->localPosition().x; }
    Ref<GameObject> root, body;
    Ref<Hopper> hopper;
    Ref<Animator> animator;
};

} // namespace

TEST_F(AnimatorTest, TransitionTableFromParametersAndSteps) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        int frames; // of 0.25 s
        const char* expected;
    };
    // Entering a state uses up the frame: the new state starts at 0 and advances from the next
    // one. After the Jump trigger, frame 1 enters at 0 and frames 2 to 4 bring it to 0.75, so four
    // frames still show Jump. Frame 5 reaches 1.0, the exit time, and lands in Idle.
    const Case cases[] = {
        {"nothing set stays", [](Animator&) {}, 3, "Idle"},
        {"a bool", [](Animator& a) { a.SetBool("Moving", true); }, 1, "Walk"},
        {"an int equal", [](Animator& a) { a.SetInteger("Stomp", 2); }, 1, "Stomp"},
        {"an int not equal", [](Animator& a) { a.SetInteger("Stomp", 1); }, 2, "Idle"},
        {"a trigger from any state", [](Animator& a) { a.SetTrigger("Jump"); }, 1, "Jump"},
        {"any state before the state's own", [](Animator& a) { a.SetBool("Moving", true), a.SetTrigger("Jump"); }, 1,
         "Jump"},
        {"before the jump's exit time", [](Animator& a) { a.SetTrigger("Jump"); }, 4, "Jump"},
        {"at the jump's exit time", [](Animator& a) { a.SetTrigger("Jump"); }, 5, "Idle"},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp before this body and will run TearDown after
        // it. Tearing down first and then setting up keeps the two paired over the whole loop.
        TearDown(); // a fresh frog per case; the previous one's log hook goes with it
        SetUp();
        c.set(*animator);
        Frames(c.frames, 0.25);
        EXPECT_TRUE(In(c.expected)) << c.what;
        // A state answers to its bare name and also to the name prefixed with its layer's.
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(std::string("Base Layer.") + c.expected));
    }
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsedIt) {
    animator->SetTrigger("Jump");
    // A trigger can be read like a bool: true while it is pending, false once a transition has
    // used it.
    EXPECT_TRUE(animator->GetBool("Jump"));
    Frames(1, 0.25);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump")) << "consumed";
    // Jump goes from 0 to 1.0 in these four frames, passing its event at 0.5 once and leaving at
    // its exit time. Were the trigger still set, the any-state transition could take it back into
    // Jump.
    Frames(4, 0.25);
    EXPECT_TRUE(In("Idle")) << "no second jump from a spent trigger";
    EXPECT_EQ(hopper->heard, std::vector<std::string>{"hop"}) << "the clip's event once, by name";
    // Both calls come before the next step, so the animator steps with the trigger already
    // cleared.
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    Frames(1, 0.25);
    EXPECT_TRUE(In("Idle")) << "a reset trigger takes no transition";
}

TEST_F(AnimatorTest, AnExitTimeBelowOneWaitsForItsPointInTheNextLoop) {
    animator->SetBool("Moving", true);
    Frames(1, 0.25); // into Walk at 0
    // Moving is still true while Walk passes 0.5, so the IfNot condition fails there and the exit
    // point goes by unused.
    Frames(3, 0.25); // Walk at 0.75: past this loop's 0.5
    // The condition holds from 0.75 on, yet Walk must play through 1.0 and 1.25. With an exit time
    // below 1, the transition is open at 0.5, 1.5 and so on, not at any moment after the first
    // such point.
    animator->SetBool("Moving", false);
    Frames(2, 0.25); // 1.25
    EXPECT_TRUE(In("Walk"));
    // The normalized time keeps counting whole loops: 1.25 is a quarter of the way through the
    // second one.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4f);
    Frames(1, 0.25); // 1.5: the next loop's exit point
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ItStepsAfterEveryUpdateAndBeforeEveryLateUpdate) {
    // Whichever component came first, a trigger pulled in Update is taken in the same frame and
    // LateUpdate sees the new state and its pose.
    for (const bool probeFirst : {true, false}) {
        SCOPED_TRACE(probeFirst ? "probe added before the animator" : "probe added after the animator");
        auto toad = GameObject::Create("Toad");
        // Left null in the second pass, where the probe is added after the animator so that the
        // component order is reversed.
        Ref<JumpProbe> probe = probeFirst ? toad->AddComponent<JumpProbe>() : nullptr;
        auto own = toad->AddComponent<Animator>();
        own->SetRuntimeAnimatorController(animator->runtimeAnimatorController());
        if (!probeFirst) probe = toad->AddComponent<JumpProbe>();
        probe->target = own;
        Frames(1, 0.25);
        // Update ran before the animator's step, so it still saw Idle. LateUpdate ran after it and
        // must see both Jump and that clip's x of 20, all within one frame.
        EXPECT_FALSE(probe->jumpingInUpdate);
        EXPECT_TRUE(probe->jumpingInLateUpdate);
        EXPECT_FLOAT_EQ(probe->xInLateUpdate, 20.0f);
        Object::Destroy(toad);
        Frames(1, 0.25);
    }
}

TEST_F(AnimatorTest, ADisabledAnimatorNeitherStepsNorKeepsTheLoopAwake) {
    Frames(1, 0.25);
    // Zero means that work is due at once: a playing animator asks for the next frame without a
    // wait.
    EXPECT_EQ(Engine::SecondsUntilWork(), 0.0);
    // Set while still enabled and left pending. The two disabled frames must not act on it, and
    // the first frame after enabling must, so the parameter has to outlive the pause.
    animator->SetBool("Moving", true);
    animator->SetEnabled(false);
    Frames(2, 0.25);
    EXPECT_TRUE(In("Idle"));
    EXPECT_GT(Engine::SecondsUntilWork(), 0.0);
    animator->SetEnabled(true);
    // Checked before another frame runs: enabling the animator has to wake the loop by itself.
    EXPECT_EQ(Engine::SecondsUntilWork(), 0.0);
    Frames(1, 0.25);
    EXPECT_TRUE(In("Walk"));
}

TEST_F(AnimatorTest, ALongStepSendsTheLastLoopsEventsAndAStateTooFastForItsClipHolds) {
    std::string error;
    auto controller = ScriptableObject::FromJson(R"({"$type": "engine.AnimatorController",
      "clips": [{"name": "Tick", "wrapMode": "Loop", "length": 0.01,
                 "events": [{"time": 0.005, "functionName": "Hop", "stringParameter": "tick"}]},
                {"name": "Blur", "wrapMode": "Loop", "length": 1e-30}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Tick", "clip": "Tick"},
                                                   {"name": "Blur", "clip": "Blur", "speed": 1e30}]}]})",
                                                 error)
                          .As<AnimatorController>();
    ASSERT_TRUE(controller) << error;
    animator->SetRuntimeAnimatorController(controller);
    struct Case {
        double dt;
        // The Hopper is not reset between steps, so these are running totals: 2, then 4 more, then
        // 1 more.
        std::size_t heard; // in all, so far
    };
    // Tick's event lies halfway through a loop of 0.01 s. A step of 0.024 s covers 2.4 loops and
    // passes the event at 0.005 and 0.015, but not at 0.025. The step of 100 s would pass it
    // 10,000 times, and the cap of four keeps one long frame from flooding the handlers.
    const Case steps[] = {{0.024, 2}, // two loops and a bit: two ticks
                          {100.0, 6}, // ten thousand loops at once: the last four
                          {0.01, 7}}; // then one a loop again
    for (const Case& c : steps) {
        Frames(1, c.dt);
        EXPECT_EQ(hopper->heard.size(), c.heard) << "after a step of " << c.dt << " s";
    }
    // A loop counter past 2^24 still moves on (a float one stopped, and the step never ended).
    animator->Play("Tick", 0, 16777216.25f);
    // Floats near 2^24 are 2 apart, so the start given to Play is exactly 16777216, the beginning
    // of a loop. One more loop of 0.01 s then passes the event at the halfway point, which makes
    // the eighth call.
    Frames(1, 0.01);
    EXPECT_EQ(hopper->heard.size(), 8u);

    animator->Play("Blur");
    // One second at speed 1e30 over a length of 1e-30 would be 1e60 loops, far above the largest
    // float of about 3.4e38. The time reported must stay finite all the same.
    Frames(1, 1.0);
    const float held = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_TRUE(std::isfinite(held)) << held;
}

TEST_F(AnimatorTest, LayerWeightsScaleTheirPoseAndMasksKeepThemToTheirBranch) {
    struct Case {
        float weight;
        float bodyY;
    };
    // The weight of 0.5 comes twice to show that mixing starts from the rest pose, not from the
    // last pose written. Rest is 0 and Wave is 5, so both frames give 2.5; mixing over the
    // previous result would give 3.75 the second time. A weight of 0 brings the body back to rest.
    for (const Case& c : {Case{0.5f, 2.5f}, Case{0.5f, 2.5f}, Case{1, 5}, Case{0, 0}}) {
        animator->SetLayerWeight(1, c.weight);
        Frames(1, 0.1);
        EXPECT_NEAR(body->transform()->localPosition().y, c.bodyY, 1e-4f)
            << "weight " << c.weight << ": over the rest pose";
        EXPECT_FLOAT_EQ(X(), 0.0f) << "the mask keeps the arms' layer off the root";
    }
    EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
    // The call is expected to have no effect, since layers above are mixed over a base at full
    // weight.
    animator->SetLayerWeight(0, 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer always weighs 1";
}

TEST_F(AnimatorTest, BlendTreeWeightsFollowTheParameter) {
    struct Case {
        float speed;
        float x;
    };
    // No transition leads to Move, so it has to be played by name.
    animator->Play("Move");
    // With Idle at 0, Walk at 1 and Run at 2, a speed of 1.5 weighs Walk and Run by half each: (10
    // + 30) / 2 = 20. Speeds of -1 and 3 lie outside the thresholds and take the nearest end, 0
    // and 30, without extrapolating.
    for (const Case& c : {Case{-1, 0}, Case{0.5f, 5}, Case{1, 10}, Case{1.5f, 20}, Case{3, 30}}) {
        animator->SetFloat("Speed", c.speed);
        Frames(1, 0.1);
        EXPECT_NEAR(X(), c.x, 1e-4f) << "speed " << c.speed;
    }
}

TEST_F(AnimatorTest, CrossFadeIsInTransitionAndMixesMidWay) {
    Frames(1, 0.1);
    // The fade time is in seconds. Idle holds 0 and Walk holds 10, so after 0.1 s of 0.4 s the mix
    // is 0.25 * 10 = 2.5, after 0.2 s it is 5, and two more frames complete it.
    animator->CrossFadeInFixedTime("Walk", 0.4f);
    Frames(1, 0.1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Until the fade ends, the target is the next state; only afterwards does it become the
    // current one.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    Frames(1, 0.1);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    Frames(2, 0.1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Walk"));
    // The third argument is a normalized start time. It is read back with no frame in between, so
    // Play must take effect at once.
    animator->Play("Jump", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Stomp")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Fly")));
}

namespace {

// A base layer reaching "Body/Arm" (z held at `z`) under a half-weight layer lifting the body.
Ref<AnimatorController> Reaching(float z) {
    // Curve paths are object names joined by slashes, starting below the animator's own object.
    // The base clip leaves the body alone, so its y comes from the Half layer: halfway from rest 0
    // to 5, which is 2.5.
    const std::string text = R"({"$type": "engine.AnimatorController",
      "clips": [{"name": "Reach", "wrapMode": "Loop", "length": 1, "curves": [
                   {"path": "Body/Arm", "property": "localPosition.z", "keys": [[0, )" +
                             std::to_string(z) + "], [1, " + std::to_string(z) + R"(]]}]},
                {"name": "Lift", "wrapMode": "Loop", "length": 1, "curves": [
                   {"path": "Body", "property": "localPosition.y", "keys": [[0, 5], [1, 5]]}]}],
      "layers": [{"name": "Base Layer", "defaultState": "Reach", "states": [{"name": "Reach", "clip": "Reach"}]},
                 {"name": "Half", "weight": 0.5, "defaultState": "Lift", "states": [{"name": "Lift", "clip": "Lift"}]}]})";
    std::string error;
    auto controller = ScriptableObject::FromJson(text, error).As<AnimatorController>();
    // A fatal assertion returns without a value and would not compile in a function that returns
    // one, so this is a non-fatal check.
    EXPECT_TRUE(controller) << error;
    return controller;
}

} // namespace

TEST_F(AnimatorTest, ThePoseFollowsBonesAddedRemovedRenamedOrMovedAndClipsOrControllersChanged) {
    animator->SetRuntimeAnimatorController(Reaching(7));
    Ref<GameObject> first, second;
    auto armOf = [this](Ref<GameObject>& arm, const char* name) {
        arm = GameObject::Create(name);
        arm->transform()->SetParent(body->transform(), false);
    };
    auto z = [](const Ref<GameObject>& arm) { return arm->transform()->localPosition().z; };
    // Used to mark an arm with 1, a value no clip here holds. If the animator still drives that
    // arm, the next frame overwrites the mark; if it has let go, the mark stays.
    auto setZ = [](const Ref<GameObject>& arm, float v) { arm->transform()->SetLocalPosition(Vector3(0, 0, v)); };
    struct Case {
        const char* what;
        std::function<void()> change;
        float firstZ, secondZ; // NAN: not made yet or gone
    };
    // The cases build on one another: each starts from the scene the one before it left, so they
    // can't be reordered or run alone. Where two arms share the name, the earlier sibling gets the
    // pose and the other keeps its mark of 1.
    const Case cases[] = {
        {"no arm yet", [] {}, NAN, NAN},
        {"an arm made under the body", [&] { armOf(first, "Arm"); }, 7, NAN},
        {"the arm renamed is let go", [&] { first->SetName("Hand"), setZ(first, 1); }, 1, NAN},
        {"a new arm by the old name", [&] { armOf(second, "Arm"); }, 1, 7},
        {"two of that name: the first child", [&] { first->SetName("Arm"), setZ(second, 1); }, 7, 1},
        {"the children reordered", [&] { first->transform()->SetAsLastSibling(), setZ(first, 1); }, 1, 7},
        {"the posed arm destroyed and another made first",
         [&] {
             Object::Destroy(second);
             Frames(1, 0.1);
             armOf(second, "Arm");
             // The first arm also bears the name at this point. Were the new one left as the last
             // child, the first arm would be the match and the new one would go unposed.
             second->transform()->SetAsFirstSibling();
         },
         1, 7},
        {"the body taken out of the tree",
         [&] { body->transform()->SetParent(static_cast<Transform*>(nullptr)), setZ(second, 1); }, 1, 1},
        {"the body put back", [&] { body->transform()->SetParent(root->transform(), false); }, 1, 7},
        {"the clip's curve replaced",
         [&] {
             // The clip is edited in place while the controller and the playing state stay the
             // same, so the animator has to notice a change inside a clip, not just a new clip or
             // controller.
             animator->runtimeAnimatorController()->GetClip("Reach")->SetCurve("Body/Arm", "localPosition.z",
                                                                               AnimationCurve::Constant(0, 1, 9));
         },
         1, 9},
        {"the controller given another clip of that name",
         [&] { animator->runtimeAnimatorController()->AddClip(Reaching(11)->GetClip("Reach")); }, 1, 11},
        {"another controller", [&] { animator->SetRuntimeAnimatorController(Reaching(13)); }, 1, 13},
    };
    for (const Case& c : cases) {
        c.change();
        // One frame is all the animator gets: a change must show in the pose at the very next
        // step.
        Frames(1, 0.1);
        // NAN compares unequal even to itself, so it needs isnan. The check also keeps the null
        // reference of an arm not yet made from being used.
        if (!std::isnan(c.firstZ)) {
            EXPECT_FLOAT_EQ(z(first), c.firstZ) << c.what << ": the first arm";
        }
        if (!std::isnan(c.secondZ)) {
            EXPECT_FLOAT_EQ(z(second), c.secondZ) << c.what << ": the second arm";
        }
        // Lost and found again, the body must keep its original rest y of 0. Taking the posed 2.5
        // as the new rest value would give (2.5 + 5) / 2 = 3.75. While it is out of the tree, it
        // simply keeps the last value written.
        EXPECT_FLOAT_EQ(body->transform()->localPosition().y, 2.5f)
            << c.what << ": the half-weight lift still mixes with the body's first rest value";
    }
}

TEST(AnimatorControllerTest, BadStoredControllersAreRefused) {
    // In order: a layer without states, a transition to a state that doesn't exist, an unknown
    // parameter type, an unknown condition mode, then numbers out of range. For the latter, 1e39
    // is a valid double but exceeds the largest float, and 1e20 doesn't fit even a 64-bit integer.
    for (
        const char* text :
        {R"({"$type": "engine.AnimatorController", "layers": [{"states": []}]})",
         R"({"$type": "engine.AnimatorController", "layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         R"({"$type": "engine.AnimatorController", "parameters": [{"name": "p", "type": "Colour"}], "layers": []})",
         R"({"$type": "engine.AnimatorController", "layers": [{"states": [{"name": "A", "transitions":
                [{"to": "A", "conditions": [{"parameter": "p", "mode": "Sometimes"}]}]}]}]})",
         // Numbers too large for their fields (they used to be narrowed regardless).
         R"({"$type": "engine.AnimatorController", "parameters": [{"name": "p", "type": "Int", "default": 1e20}],
             "layers": [{"states": [{"name": "A"}]}]})",
         R"({"$type": "engine.AnimatorController", "layers": [{"states": [{"name": "A", "speed": 1e39}]}]})",
         R"({"$type": "engine.AnimatorController", "layers": [{"states": [{"name": "A", "transitions":
                [{"to": "A", "duration": -1e300}]}]}]})",
         R"({"$type": "engine.AnimatorController", "clips": [{"name": "C", "events":
                [{"time": 0, "functionName": "F", "intParameter": 1e30}]}], "layers": [{"states": [{"name": "A"}]}]})"}) {
        // Declared inside the loop so that each text has to produce its own message; one left from
        // an earlier text can't satisfy the check.
        std::string error;
        EXPECT_FALSE(ScriptableObject::FromJson(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

namespace {
// Notes each enter and the seconds of each update of the state it is attached to.
class StateProbe : public StateMachineBehaviour {
public:
    int enters = 0;
    float seconds = 0;
    int updates = 0;
    // The checks run on each enter: by the time of the call, the info must already describe the
    // state being entered and not the one being left.
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        ++enters;
        EXPECT_TRUE(info.IsName("Jump"));
        EXPECT_EQ(layer, 0);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int, float dt) override {
        ++updates;
        seconds += dt;
    }
};
} // namespace

TEST_F(AnimatorTest, AStatesBehaviourIsEnteredOnceAndUpdatedEveryStepWhileItPlays) {
    // The test keeps its own shared pointer so it can read the counts after handing the behaviour
    // to the animator.
    auto probe = std::make_shared<StateProbe>();
    animator->AddStateBehaviour("Jump", probe);
    Frames(2, 0.25);
    EXPECT_EQ(probe->enters, 0) << "not while idling";
    animator->SetTrigger("Jump");
    Frames(1, 0.25);
    EXPECT_EQ(probe->enters, 1);
    Frames(3, 0.25);
    EXPECT_EQ(probe->enters, 1) << "entered once however long it plays";
    // The entering frame counts as an update too: one frame plus three more makes four, and 4 *
    // 0.25 s gives the full second, although Jump itself has only reached 0.75.
    EXPECT_EQ(probe->updates, 4);
    EXPECT_NEAR(probe->seconds, 1.0f, 1e-4f);
    Frames(2, 0.25); // the jump ends at its exit time: back to idle, no more updates
    ASSERT_TRUE(In("Idle"));
    // Taken once Idle is confirmed, so the check doesn't depend on whether the frame that left
    // Jump still sent an update.
    const int updates = probe->updates;
    Frames(2, 0.25);
    EXPECT_EQ(probe->updates, updates);
    // Jumping again is a new enter; a jump by hand is too.
    animator->SetTrigger("Jump");
    Frames(1, 0.25);
    EXPECT_EQ(probe->enters, 2);
    // Leaves Jump first, so that playing it by hand afterwards is a real entry from another state
    // and brings the count to three.
    animator->Play("Idle");
    Frames(1, 0.25);
    animator->Play("Jump");
    Frames(1, 0.25);
    EXPECT_EQ(probe->enters, 3);
}
