// The tween engine: each curve at worked times through a real tween, every kind of value reaching
// its absolute target, sequences with waits and calls, kill-all and clear, and the persistent
// object the exit destroys by name.
#include "games/kit/tween/Tween.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GamesKit {
namespace {

using engine::Vector3;

// The tests drive the engine in two ways. The first three call Tweens::Step themselves with the
// same scaled and real seconds, so each check falls at an exact time that can be worked by hand.
// The last leaves the stepping to Frames, which runs the tweens from their persistent object, and
// the kill test uses both. Tweens are shared static state, so counts such as ActiveCount cover
// whatever is running, not just the tween at hand.
class TweenTest : public engine::testing::EngineFixture {
protected:
    static engine::Ref<engine::Transform> Thing(const std::string& name = "Thing") {
        return engine::GameObject::Create(name)->transform();
    }
};

// Values worked by hand from the published curves (back curves with the overshoot 1.70158).
TEST_F(TweenTest, EachEaseGivesItsCurvesValueAtWorkedTimes) {
    struct Row {
        Ease ease;
        float t;
        float expected;
    };
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f}, // 1 - cos(pi / 4)
        {Ease::OutSine, 0.5f, 0.7071068f},                                      // sin(pi / 4)
        {Ease::InOutSine, 0.25f, 0.1464466f},                                   // (1 - cos(pi / 4)) / 2
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuint, 0.5f, 0.96875f},  // 1 - 0.5^5
        {Ease::InExpo, 0.5f, 0.03125f},    // 2^(10 (0.5 - 1))
        {Ease::InBack, 0.5f, -0.0876975f}, // 0.25 (2.70158 * 0.5 - 1.70158)
        {Ease::OutBack, 0.5f, 1.0876975f}, // 0.25 (2.70158 * -0.5 + 1.70158) + 1
        {Ease::InBack, 0.9f, 0.5911720f},  // 0.81 (2.70158 * 0.9 - 1.70158)
    };
    // Each row takes a fresh object, because the expected x is 100 times the eased progress only
    // when the move starts from 0. InBack at 0.5, for example, must put it at about -8.77, behind
    // its start.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(ToString(row.ease)) + " at " + std::to_string(row.t));
        EXPECT_NEAR(Evaluate(row.ease, row.t), row.expected, 1e-5f);
        auto thing = Thing();
        auto tween = Tweens::LocalMoveX(thing, 100.0f, 1.0f)->SetEase(row.ease);
        Tweens::Step(row.t, row.t);
        // The tolerance is the curve's own 1e-5 scaled by the 100 units of the move.
        EXPECT_NEAR(thing->localPosition().x, 100.0f * row.expected, 1e-3f);
        EXPECT_TRUE(tween->IsActive());
        // This goes past the one-second duration in every row (0.25 becomes 1.25), so the
        // overshoot in time must not carry the value beyond the target. The check after it is
        // exact, not near.
        Tweens::Step(1.0f, 1.0f);
        EXPECT_EQ(thing->localPosition().x, 100.0f) << "the end is the target itself";
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST_F(TweenTest, EachKindOfValueIsHalfwayAtHalfTimeAndEndsOnItsAbsoluteTarget) {
    auto parent = Thing("Parent");
    // The offset parent tells world moves from local ones: with a local position of 0 the object
    // stands at world x 10, so a world move to 30 is at 20 halfway, where a local move would give
    // other numbers.
    parent->SetPosition({10, 0, 0});
    auto thing = Thing();
    thing->SetParent(parent, false);
    float alpha = 1.0f;
    engine::Color colour(0, 0, 0, 1);
    auto widget = engine::GameObject::Create("Sprite")->AddComponent<UISprite>();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Sprites/Default"));
    struct Row {
        // The rows hold functions so that nothing is made until its turn. All rows share one
        // object, and reset puts back just the value its row reads, before the tween takes its
        // start from it.
        const char* name;
        std::function<void()> reset;
        std::function<TweenRef()> make;
        std::function<Vector3()> read;
        Vector3 half, end;
    };
    const Row rows[] = {
        {"world position",
         [&] {
             thing->SetLocalPosition({0, 0, 0});
         },
         [&] {
             return Tweens::Move(thing, {30, 4, 0}, 1.0f);
         },
         [&] { return thing->position(); },
         {20, 2, 0},
         {30, 4, 0}},
        {"local position",
         [&] {
             thing->SetLocalPosition({0, 0, 0});
         },
         [&] {
             return Tweens::LocalMove(thing, {2, 4, 6}, 1.0f);
         },
         [&] { return thing->localPosition(); },
         {1, 2, 3},
         {2, 4, 6}},
        {"one local axis, the others left",
         [&] {
             thing->SetLocalPosition({1, 2, 3});
         },
         [&] { return Tweens::LocalMoveY(thing, -8, 1.0f); },
         [&] { return thing->localPosition(); },
         {1, -3, 3},
         {1, -8, 3}},
        {"rotation the short way round",
         [&] {
             // From 350 to 30 the short way is 40 degrees forward, through 370, which is 10, at
             // half time. Plain interpolation would go back 320 degrees and stand at 190 there.
             thing->SetLocalEulerAngles({0, 0, 350});
         },
         [&] {
             return Tweens::LocalRotate(thing, {0, 0, 30}, 1.0f);
         },
         [&] {
             // Angles above 180 are folded to negative ones, so that a result just under 360
             // compares as close to 0.
             const float z = thing->localEulerAngles().z;
             return Vector3(0, 0, z > 180 ? z - 360 : z);
         },
         {0, 0, 10},
         {0, 0, 30}},
        {"scale",
         [&] {
             thing->SetLocalScale({1, 1, 1});
         },
         [&] {
             return Tweens::Scale(thing, {1.3f, 1.3f, 1.3f}, 1.0f);
         },
         [&] { return thing->localScale(); },
         {1.15f, 1.15f, 1.15f},
         {1.3f, 1.3f, 1.3f}},
        {"alpha",
         [&] { alpha = 1.0f; },
         [&] { return Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.2f, 1.0f); },
         [&] { return Vector3(alpha, 0, 0); },
         {0.6f, 0, 0},
         {0.2f, 0, 0}},
        {"colour",
         [&] { colour = engine::Color(0, 0, 0, 1); },
         [&] {
             // The read for this row packs red, green and alpha into the vector. Alpha runs from 1
             // down to 0, hence 0.5 at half time; blue is 0 at both ends and is not compared.
             return Tweens::To([&] { return colour; }, [&](engine::Color c) { colour = c; },
                               engine::Color(1, 0.5f, 0, 0), 1.0f);
         },
         [&] { return Vector3(colour.r, colour.g, colour.a); },
         {0.5f, 0.25f, 0.5f},
         {1, 0.5f, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.reset();
        // Linear replaces the default OutQuad, which would already be at 0.75 of the way at half
        // time.
        auto tween = row.make()->SetEase(Ease::Linear);
        Tweens::Step(0.5f, 0.5f);
        const Vector3 half = row.read();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(half[k], row.half[k], 1e-3f) << k;
        Tweens::Step(0.5f, 0.5f);
        const Vector3 end = row.read();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(end[k], row.end[k], 1e-3f) << k;
        EXPECT_TRUE(tween->IsComplete());
    }
}

// The icon jump of a menu button: up to 1.3 and over to its mirrored rest, a call between, the
// sequence's own completion once at the end; a joined move runs beside the first step and a
// delayed start reads its value only when it starts.
TEST_F(TweenTest, ASequencePlaysItsStepsInTurnWithCallsAndOneCompletion) {
    auto icon = Thing("Icon");
    std::vector<std::string> calls;
    auto s = Tweens::NewSequence();
    // On the time line the scale and the joined move both take 0 to 0.15, the call sits at 0.15,
    // the second scale takes 0.15 to 0.3 and the wait ends at 0.4. Join must directly follow the
    // step it runs beside, since it goes by the last one appended.
    s->Append(Tweens::Scale(icon, {1.3f, 1.3f, 1.3f}, 0.15f)->SetEase(Ease::Linear))
        ->Join(Tweens::LocalMoveY(icon, 3.0f, 0.15f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { calls.push_back("top"); })
        ->Append(Tweens::Scale(icon, {-1, 1, 1}, 0.15f)->SetEase(Ease::Linear))
        ->AppendInterval(0.1f);
    // OnComplete hands back a plain TweenRef, which has no Append, so it is set once the steps are
    // in place.
    s->OnComplete([&] { calls.push_back("done"); });
    EXPECT_NEAR(s->duration(), 0.4f, 1e-6f);
    // Each maker starts a tween on its own, and adding it to the sequence takes it off that list.
    // Left there, it would be played by both.
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the steps run only from the sequence";
    struct Row {
        float step;
        Vector3 scale;
        float y;
        std::vector<std::string> calls;
    };
    // The steps bring the time line to 0.075, 0.15, 0.225, 0.3, 0.5 and 1.5. The call is due on
    // reaching 0.15 exactly, the fourth row shows that completion waits for the closing interval,
    // and the last that neither call is repeated.
    const Row rows[] = {
        {0.075f, {1.15f, 1.15f, 1.15f}, 1.5f, {}},
        {0.075f, {1.3f, 1.3f, 1.3f}, 3.0f, {"top"}},
        {0.075f, {0.15f, 1.15f, 1.15f}, 3.0f, {"top"}}, // from 1.3 to (-1, 1, 1), halfway
        {0.075f, {-1, 1, 1}, 3.0f, {"top"}},
        {0.2f, {-1, 1, 1}, 3.0f, {"top", "done"}},
        {1.0f, {-1, 1, 1}, 3.0f, {"top", "done"}},
    };
    for (const Row& row : rows) {
        Tweens::Step(row.step, row.step);
        // Taken after the step, so a failure names the time the values belong to.
        SCOPED_TRACE(s->elapsed());
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(icon->localScale()[k], row.scale[k], 1e-4f) << k;
        EXPECT_NEAR(icon->localPosition().y, row.y, 1e-4f);
        EXPECT_EQ(calls, row.calls);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A delay: nothing moves before it, and the start is read when it ends.
    auto late = Tweens::LocalMoveX(icon, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Tweens::Step(0.25f, 0.25f);
    // Moved by hand during the delay: a start read at creation would be 0 and give 2.5 below,
    // while one read when the delay ends gives 5.5.
    icon->SetLocalPosition({4, 0, 0});
    Tweens::Step(0.5f, 0.5f); // 0.25 s into the move
    EXPECT_NEAR(icon->localPosition().x, 4.0f + 6.0f * 0.25f, 1e-4f);
}

TEST_F(TweenTest, KillAllStopsOrCompletesEveryTweenAndClearDestroysTheEngineObject) {
    auto a = Thing("A");
    auto b = Thing("B");
    int completions = 0;
    struct Row {
        const char* name;
        bool complete;
        float ax, bx;
        int completions;
    };
    const Row rows[] = {
        {"killed where they are", false, 5, 10, 0},
        {"killed after a jump to their ends", true, 10, 20, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        a->SetLocalPosition({0, 0, 0});
        b->SetLocalPosition({0, 0, 0});
        // Both completion calls count into this one variable by reference, so it goes back to 0
        // for each row.
        completions = 0;
        Tweens::LocalMoveX(a, 10, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
        Tweens::LocalMoveX(b, 20, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
        Tweens::Step(0.5f, 0.5f);
        EXPECT_EQ(Tweens::ActiveCount(), 2);
        Tweens::KillAll(row.complete);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        // Time enough for both moves to finish: a killed tween that still ran would change the
        // positions or the count here.
        Tweens::Step(1.0f, 1.0f);
        EXPECT_FLOAT_EQ(a->localPosition().x, row.ax);
        EXPECT_FLOAT_EQ(b->localPosition().x, row.bx);
        EXPECT_EQ(completions, row.completions);
    }

    // The tweens run from one persistent object; clearing with destruction takes it away.
    Tweens::LocalMoveX(a, 0, 1);
    Frames(1);
    // An assertion that ends the test, because without the object the later check that it is gone
    // would prove nothing.
    ASSERT_TRUE(engine::GameObject::Find(Tweens::kObjectName));
    Tweens::Clear(true);
    Frames(1);
    EXPECT_FALSE(engine::GameObject::Find(Tweens::kObjectName));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The game's exit finds the engine's object by name and destroys it: whatever runs then stops
// without its completion call; a target destroyed under a tween stops it quietly; the frames drive
// tweens on scaled time unless they ask for real time.
TEST_F(TweenTest, TheEngineRunsFromItsObjectAndStopsWithItOrWithTheTarget) {
    auto a = Thing("A");
    int completions = 0;
    auto tween = Tweens::LocalMoveX(a, 60, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    Frames(30);
    const float atExit = a->localPosition().x;
    // The move covers 60 units in one second, so a frame is worth one unit and the tolerance
    // allows one frame either way.
    EXPECT_NEAR(atExit, 30.0f, 1.01f) << "half a second of frames, within one";
    engine::Object::Destroy(engine::GameObject::Find(Tweens::kObjectName));
    // A full second more, in which a tween still running would reach 60 and make its call.
    Frames(60);
    EXPECT_FALSE(tween->IsActive());
    // Neither active nor complete leaves killed as the only state.
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(a->localPosition().x, atExit, 1.01f) << "at most the frame the object went in";

    // With the game's time stopped only a tween on real time moves.
    engine::Time::SetTimeScale(0.0f);
    auto b = Thing("B");
    // The object was destroyed above, so this maker also has to bring up a new one for the frames
    // to drive.
    auto scaled = Tweens::LocalMoveX(a, 0, 1)->SetEase(Ease::Linear);
    auto real = Tweens::LocalMoveX(b, 60, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    const float stopped = a->localPosition().x;
    Frames(30);
    EXPECT_NEAR(b->localPosition().x, 30.0f, 1.01f);
    EXPECT_EQ(a->localPosition().x, stopped);
    // Put back before the last part, whose tween runs on scaled time.
    engine::Time::SetTimeScale(1.0f);

    auto gone = Thing("Gone");
    auto orphan = Tweens::Scale(gone, {2, 2, 2}, 1);
    // Lets the tween get under way, so that its target is lost in the middle of the move and not
    // before the start.
    Frames(2);
    engine::Object::Destroy(gone->gameObject());
    Frames(2);
    EXPECT_FALSE(orphan->IsActive()) << "its object is gone";
    EXPECT_EQ(CountLogs(engine::LogType::Error, ""), 0);
}

} // namespace
} // namespace GamesKit
