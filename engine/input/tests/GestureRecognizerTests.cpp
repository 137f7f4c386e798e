// Gestures from scripted touch tracks: each track (fingers down, moving and up over time, at a
// given density) against the gestures recognised and their values.
#include "engine/input/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// These raw reports accompany the recognised gestures; Names leaves them out so that the expected
// lists stay short.
bool IsFingerReport(GestureKind kind) {
    return kind == GestureKind::FingerDown || kind == GestureKind::FingerMove || kind == GestureKind::FingerUp;
}

// Plays fingers at 60 frames a second into a recogniser and keeps what it reports.
class TouchScript {
public:
    explicit TouchScript(float dpi) : m_Dpi(dpi) {
        // The callback holds this object's address, so a script must stay where it was made: a
        // copy's recogniser would report into the first object's list.
        recognizer.onGesture = [this](const Gesture& g) { gestures.push_back(g); };
    }
    // One frame: the fingers given move to (or come down at) their positions; others stay.
    void Frame(std::vector<std::pair<int, Vector2>> fingers, std::vector<int> lifted = {}) {
        // The frame is put together in three passes: fingers given, fingers lifted, then those
        // resting. The recogniser thus receives all fingers that are down, as it would from a real
        // frame.
        std::vector<Touch> touches;
        for (auto& [id, pos] : fingers) {
            Touch t;
            t.SetFingerId(id);
            // This must be looked up before the position is stored below, since storing adds the
            // id and a new finger would then be reported as Moved.
            const bool known = m_Down.count(id) != 0;
            t.SetPhase(known ? TouchPhase::Moved : TouchPhase::Began);
            t.SetPosition(pos);
            m_Down[id] = pos;
            touches.push_back(t);
        }
        for (int id : lifted) {
            Touch t;
            t.SetFingerId(id);
            t.SetPhase(TouchPhase::Ended);
            // A lift happens at the finger's last known place, so the position is read before the
            // entry is erased. List only fingers that are down; another id would be created here
            // at the origin.
            t.SetPosition(m_Down[id]);
            m_Down.erase(id);
            touches.push_back(t);
        }
        // Lifted fingers are already erased, so what remains unlisted is resting and gets a
        // Stationary touch.
        for (auto& [id, pos] : m_Down) {
            bool listed = false;
            for (auto& t : touches) listed |= t.fingerId() == id;
            if (listed) continue;
            Touch t;
            t.SetFingerId(id);
            t.SetPhase(TouchPhase::Stationary);
            t.SetPosition(pos);
            touches.push_back(t);
        }
        // The time advances after the update, which puts the first frame at 0 and frame n at n/60
        // seconds.
        recognizer.Update(touches, m_Time, m_Dpi);
        m_Time += 1.0f / 60.0f;
    }
    void Wait(float seconds) {
        // Empty frames let time pass while held fingers rest; 0.1 seconds is six of them. Rounding
        // keeps a float slightly below a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(std::round(seconds * 60.0f)); ++i) Frame({});
    }
    // One finger from a to b over the seconds, in even steps.
    void Slide(int id, Vector2 a, Vector2 b, float seconds) {
        // At least one frame is played, which also keeps the division below from being by zero.
        const int n = std::max(1, static_cast<int>(std::round(seconds * 60.0f)));
        // Counting starts at 1 because the finger is expected to be at the start point already;
        // the last step has the factor 1 and lands exactly on the end point.
        for (int i = 1; i <= n; ++i) Frame({{id, a + (b - a) * (float(i) / n)}});
    }
    // The gestures' names, one per run of updates; the fingers' own reports have their own test.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& g : gestures) {
            if (IsFingerReport(g.kind)) continue;
            std::string name = ToString(g.kind);
            // Kinds that last over several frames get their phase in the name; a tap, swipe or
            // long press stands by its name alone.
            if (g.kind == GestureKind::Drag || g.kind == GestureKind::Pinch || g.kind == GestureKind::Twist ||
                g.kind == GestureKind::TwoFingerDrag)
                name += std::string(" ") + ToString(g.phase);
            // An entry is dropped only when it is an update with the same name as the one before.
            // Two taps in a row therefore both stay, and updates of two kinds that alternate are
            // not merged.
            if (out.empty() || out.back() != name || g.phase != GesturePhase::Updated) out.push_back(name);
        }
        return out;
    }
    const Gesture* Last(GestureKind kind) const {
        // Searches from the newest back. The pointer leads into the gesture list, so it must not
        // be used after another frame has added reports.
        for (auto it = gestures.rbegin(); it != gestures.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

    GestureRecognizer recognizer;
    std::vector<Gesture> gestures;

private:
    float m_Dpi;
    float m_Time = 0.0f;
    // The fingers now down with their latest positions; being in this map is what makes a finger
    // known.
    std::map<int, Vector2> m_Down;
};

using Names = std::vector<std::string>;

// The track is a std::function because some tracks capture the inch constant and so cannot be
// plain function pointers.
struct Case {
    const char* name;
    float dpi;
    std::function<void(TouchScript&)> track;
    Names expected;
};

// The order of the expected names matters as much as their presence, since the whole list is
// compared.
TEST(GestureRecognizer, ScriptedTracksGiveTheirGestures) {
    const float inch = 160.0f; // pixels per inch at the tracks' own density
    const Case cases[] = {
        {"a quick still press is a tap",
         160,
         [](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             // Six resting frames put the lift at 7/60 of a second, about 0.117.
             s.Wait(0.1f);
             s.Frame({}, {0});
         },
         {"Tap"}},
        {"two quick taps close together",
         160,
         [](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             s.Frame({}, {0});
             s.Wait(0.15f);
             // The second tap comes from a different finger id, about 11 pixels or 0.07 inch away,
             // so the pair is joined by time and place and not by id. Its lift reports its own tap
             // first and then the double tap.
             s.Frame({{1, {110, 105}}});
             s.Frame({}, {1});
         },
         {"Tap", "Tap", "DoubleTap"}},
        {"two taps too far apart",
         160,
         [&](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             s.Frame({}, {0});
             s.Wait(0.1f);
             // The pause is shorter than in the row above, so the distance of a whole inch is what
             // keeps these two apart.
             s.Frame({{1, {100 + inch, 100}}});
             s.Frame({}, {1});
         },
         {"Tap", "Tap"}},
        {"held still",
         160,
         [](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             // The hold outlasts the 0.6 seconds after which a long press falls due, and the lift
             // that follows must not add a tap.
             s.Wait(0.8f);
             s.Frame({}, {0});
         },
         {"LongPress"}},
        {"a slow drag",
         160,
         [&](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             // One inch in a full second, about 2.7 pixels a frame, is far enough for a drag but
             // too slow for a swipe.
             s.Slide(0, {100, 100}, {100 + inch, 100}, 1.0f);
             s.Frame({}, {0});
         },
         {"Drag Started", "Drag Updated", "Drag Ended"}},
        {"a fast flick left is a swipe",
         160,
         [&](TouchScript& s) {
             s.Frame({{0, {400, 100}}});
             // The same inch in 12 frames is fast enough. The drag runs its full course first, and
             // the swipe follows its end.
             s.Slide(0, {400, 100}, {400 - inch, 110}, 0.2f);
             s.Frame({}, {0});
         },
         {"Drag Started", "Drag Updated", "Drag Ended", "Swipe"}},
        {"a wobble within the tap distance",
         160,
         [&](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             // A tenth of an inch, 16 pixels here, is still a wobble.
             s.Slide(0, {100, 100}, {100 + 0.1f * inch, 100}, 0.1f);
             s.Frame({}, {0});
         },
         {"Tap"}},
        {"the same pixels on a dense screen are a wobble",
         480,
         [&](TouchScript& s) {
             s.Frame({{0, {100, 100}}});
             // The move is 48 pixels, three times the row above, but at 480 pixels an inch that is
             // again a tenth of an inch. Limits taken in pixels would fail this row.
             s.Slide(0, {100, 100}, {100 + 0.3f * inch, 100}, 0.1f);
             s.Frame({}, {0});
         },
         {"Tap"}},
        {"fingers spreading",
         160,
         [&](TouchScript& s) {
             s.Frame({{0, {200, 200}}, {1, {200 + inch, 200}}});
             // The gap grows by a twentieth of an inch a frame, from one inch to two, while finger
             // 0 is left out and so rests.
             for (int i = 1; i <= 20; ++i) s.Frame({{1, {200 + inch * (1 + i * 0.05f), 200}}});
             s.Frame({}, {1});
             // The remaining finger lifts a frame later, and that lift must not count as a tap.
             s.Frame({}, {0});
         },
         {"Pinch Started", "Pinch Updated", "Pinch Ended"}}, // the first finger stayed: no drag
        {"fingers turning",
         160,
         [&](TouchScript& s) {
             s.Frame({{0, {200, 200}}, {1, {200 + inch, 200}}});
             for (int i = 1; i <= 30; ++i) {
                 const float a = i * Mathf::Deg2Rad; // one degree a frame about finger 0
                 // Finger 1 moves on a circle around finger 0, so the distance stays one inch and
                 // no pinch may appear beside the twist.
                 s.Frame({{1, {200 + inch * std::cos(a), 200 + inch * std::sin(a)}}});
             }
             s.Frame({}, {0, 1});
         },
         {"Twist Started", "Twist Updated", "Twist Ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each row starts with no fingers, no earlier taps and the time at 0.
        TouchScript s(c.dpi);
        c.track(s);
        EXPECT_EQ(s.Names(), c.expected);
    }
}

TEST(GestureRecognizer, SwipesReportDirectionAndSpeedInInches) {
    struct Row {
        // Kept in inches and multiplied by the density when played, so both densities expect the
        // same speed.
        Vector2 travel; // inches
        float seconds;
        SwipeDirection direction;
    };
    // Two rows lean to the side, by 0.1 against 1 and by 0.2 against 1.5, to show that the larger
    // part of the move decides the direction.
    const Row rows[] = {
        {{1, 0.1f}, 0.25f, SwipeDirection::Right},
        {{-1, 0}, 0.25f, SwipeDirection::Left},
        {{0.2f, 1.5f}, 0.25f, SwipeDirection::Up},
        {{0, -1}, 0.4f, SwipeDirection::Down},
    };
    for (const float dpi : {160.0f, 320.0f}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(::testing::Message() << ToString(r.direction) << " at " << dpi << " dpi");
            TouchScript s(dpi);
            const Vector2 start{500, 500};
            s.Frame({{0, start}});
            s.Slide(0, start, start + r.travel * dpi, r.seconds);
            s.Frame({}, {0});
            const Gesture* swipe = s.Last(GestureKind::Swipe);
            // The checks below dereference the pointer, so a missing swipe has to end the test
            // here.
            ASSERT_NE(swipe, nullptr);
            EXPECT_EQ(swipe->direction, r.direction);
            // Down on one frame, moving over the next ones, up one frame later.
            const float seconds = r.seconds + 1.0f / 60.0f;
            // Speed is in inches a second and velocity in pixels a second. One inch to the left in
            // 0.25 + 1/60 seconds gives a speed of 3.75 and, at 160 pixels an inch, a velocity of
            // -600.
            EXPECT_NEAR(swipe->speed, glm::length(r.travel) / seconds, 0.05f * glm::length(r.travel) / seconds);
            EXPECT_NEAR(swipe->velocity.x, r.travel.x * dpi / seconds, 0.05f * dpi);
        }
    }
    TouchScript slow(160);
    slow.Frame({{0, {500, 500}}});
    // The same one-inch length as a row above, spread over 48 frames.
    slow.Slide(0, {500, 500}, {660, 500}, 0.8f);
    slow.Frame({}, {0});
    EXPECT_EQ(slow.Last(GestureKind::Swipe), nullptr) << "too slow for a swipe";
}

TEST(GestureRecognizer, PinchScalesAndTwistAnglesFollowTheFingers) {
    TouchScript s(160);
    s.Frame({{0, {100, 100}}, {1, {260, 100}}}); // an inch apart
    // Each frame adds 16 pixels, a tenth of an inch, so ten frames take the distance from 160 to
    // 320.
    for (int i = 1; i <= 10; ++i) s.Frame({{1, {260 + i * 16.0f, 100}}});
    const Gesture* pinch = s.Last(GestureKind::Pinch);
    ASSERT_NE(pinch, nullptr);
    EXPECT_NEAR(pinch->scale, 2.0f, 1e-4f) << "twice the distance";
    EXPECT_NEAR(pinch->deltaDistance, 0.1f, 1e-4f) << "the last frame's tenth of an inch";
    EXPECT_NEAR(pinch->position.x, (100 + 420) * 0.5f, 1e-3f);
    float sum = 0;
    // Reports of all phases are added, so movement made before the pinch was recognised has to be
    // contained in them.
    for (const auto& g : s.gestures)
        if (g.kind == GestureKind::Pinch) sum += g.deltaDistance;
    EXPECT_NEAR(sum, 1.0f, 1e-4f) << "the deltas add up to the whole change";

    TouchScript t(160);
    t.Frame({{0, {100, 100}}, {1, {260, 100}}});
    // Forty-five frames of two degrees make the quarter turn expected below.
    for (int i = 1; i <= 45; ++i) {
        const float a = i * 2.0f * Mathf::Deg2Rad;
        t.Frame({{1, {100 + 160 * std::cos(a), 100 + 160 * std::sin(a)}}});
    }
    const Gesture* twist = t.Last(GestureKind::Twist);
    ASSERT_NE(twist, nullptr);
    EXPECT_NEAR(twist->totalRotation, 90.0f, 1e-2f);
    EXPECT_NEAR(twist->deltaRotation, 2.0f, 1e-2f);
    EXPECT_EQ(t.Last(GestureKind::Pinch), nullptr) << "the distance did not change";
}

} // namespace

namespace {

// Each finger's own reports, in order among the gestures, with the values the games read: the
// previous position (position minus the move) and the time held down.
TEST(GestureRecognizer, FingersReportDownMovesAndUpBeforeTheGesturesTheyMake) {
    TouchScript s(160);
    s.Frame({{0, {100, 100}}});
    // The move is 4 across and 3 up, 5 pixels in all, which gives a FingerMove but stays small
    // enough for the press to end as a tap.
    s.Frame({{0, {104, 103}}});
    s.Wait(0.1f);
    s.Frame({}, {0});
    std::vector<std::string> order;
    for (const auto& g : s.gestures) order.push_back(std::string(ToString(g.kind)) + " " + ToString(g.phase));
    // The resting frames add no reports, and the lift itself is reported before the tap it makes.
    EXPECT_EQ(order, (Names{"FingerDown Started", "FingerMove Updated", "FingerUp Ended", "Tap Ended"}));
    // The entries are used by index below, so their number has to be certain first.
    ASSERT_EQ(s.gestures.size(), 4u);
    const Gesture& move = s.gestures[1];
    EXPECT_EQ(move.position - move.deltaPosition, Vector2(100, 100)) << "the previous position";
    const Gesture& up = s.gestures[2];
    EXPECT_EQ(up.startPosition, Vector2(100, 100));
    EXPECT_EQ(up.fingerCount, 0) << "counted off when reported";
    // Down on frame 0, moved on frame 1, resting on frames 2 to 7 and up on frame 8 make 8/60 of a
    // second.
    EXPECT_NEAR(up.duration, 8.0f / 60.0f, 1e-4f) << "held down from the first frame to the lift";
}

// The moves differ only in how far each finger goes, so the rows separate the travel of the
// midpoint from the change in distance.
TEST(GestureRecognizer, TwoFingersMovingOneWayDragTogetherButSpreadingOrTurningDoNot) {
    const float inch = 160.0f;
    struct Case {
        const char* name;
        float moveA, moveB; // each finger's whole move to the right, inches, over 20 frames
        Names expected;     // each name once, in the order first seen
    };
    // (the first finger's own drag runs beside, reported with two fingers down; however fast, a
    // finger of a pair makes no swipe)
    const Case cases[] = {
        {"both alike",
         1.2f,
         1.2f,
         {"Drag Started", "TwoFingerDrag Started", "Drag Updated", "TwoFingerDrag Updated", "TwoFingerDrag Ended",
          "Drag Ended"}},
        {"both, spreading on the way",
         0.9f,
         1.5f,
         {"TwoFingerDrag Started", "Drag Started", "Pinch Started", "TwoFingerDrag Updated", "Drag Updated",
          "Pinch Updated", "Pinch Ended", "TwoFingerDrag Ended", "Drag Ended"}},
        {"one stays, the other spreads away", 0.0f, 1.0f, {"Pinch Started", "Pinch Updated", "Pinch Ended"}},
        {"both spread apart",
         -0.5f,
         0.5f,
         {"Pinch Started", "Pinch Updated", "Drag Started", "Drag Updated", "Pinch Ended", "Drag Ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script takes a density, and 160 pixels an inch makes the constant serve as both.
        TouchScript s(inch);
        const Vector2 a{300, 300}, b{300 + inch, 300};
        s.Frame({{0, a}, {1, b}});
        for (int i = 1; i <= 20; ++i) {
            const float f = static_cast<float>(i) / 20.0f;
            // Both fingers are passed in each frame, so the one that stays is reported as Moved
            // with an unchanged position; such a touch must not start a drag.
            s.Frame({{0, a + Vector2(c.moveA * inch * f, 0)}, {1, b + Vector2(c.moveB * inch * f, 0)}});
        }
        s.Frame({}, {0, 1});
        // Updates of several kinds alternate here and are not merged by Names, so the comparison
        // uses the first appearance of each name.
        Names firstSeen;
        for (const std::string& name : s.Names())
            if (std::find(firstSeen.begin(), firstSeen.end(), name) == firstSeen.end()) firstSeen.push_back(name);
        EXPECT_EQ(firstSeen, c.expected);
        for (const auto& g : s.gestures) {
            // An ending drag is left out because its finger has already been counted off by then.
            if (g.kind == GestureKind::Drag && g.phase != GesturePhase::Ended) {
                EXPECT_EQ(g.fingerCount, 2);
            }
        }
        float moved = 0;
        for (const auto& g : s.gestures)
            if (g.kind == GestureKind::TwoFingerDrag) moved += g.deltaPosition.x;
        // For moves of 0.9 and 1.5 inches the midpoint travels 1.2 inches, 192 pixels. Rows
        // without this gesture have nothing to add up.
        if (s.Last(GestureKind::TwoFingerDrag)) {
            EXPECT_NEAR(moved, (c.moveA + c.moveB) * 0.5f * inch, 1e-3f) << "the moves add up to the midpoint's";
        }
    }
}

TEST(GestureRecognizer, AFingerHeldStillIsDueAsALongPress) {
    TouchScript s(160);
    // Infinity stands for nothing to wait for, so callers must be ready for it.
    EXPECT_TRUE(std::isinf(s.recognizer.SecondsUntilDue(0.0f))) << "no finger";
    s.Frame({{0, {100, 100}}}); // down at 0
    // Put down at 0 and asked at 0.25 seconds, the press is due 0.35 later, that is, at 0.6.
    EXPECT_NEAR(s.recognizer.SecondsUntilDue(0.25f), 0.35f, 1e-5f);
    s.Wait(0.7f);
    ASSERT_NE(s.Last(GestureKind::LongPress), nullptr);
    EXPECT_TRUE(std::isinf(s.recognizer.SecondsUntilDue(0.8f))) << "pressed already";
    s.Frame({}, {0});
    s.Frame({{0, {100, 100}}});
    s.Slide(0, {100, 100}, {200, 100}, 0.1f);
    // The time asked about is well past when the second press would have been due, so a press
    // still pending could not give infinity; the drag must have called it off.
    EXPECT_TRUE(std::isinf(s.recognizer.SecondsUntilDue(2.0f))) << "a drag is no long press";
}

// A finger the platform takes away (Canceled: a call, the app losing focus) ends what it was
// doing, but what only a lift makes (a tap, a swipe) does not come.
TEST(GestureRecognizer, ACancelledFingerEndsItsDragButMakesNoTapOrSwipe) {
    struct Case {
        const char* name;
        Vector2 to; // where the finger is after 6 frames
        // What the same track gives when the finger is lifted and when it is cancelled.
        Names ended, cancelled;
    };
    const Case cases[] = {
        {"a still press", {100, 100}, {"Tap"}, {}},
        {"a flick",
         {400, 100},
         {"Drag Started", "Drag Updated", "Drag Ended", "Swipe"},
         {"Drag Started", "Drag Updated", "Drag Ended"}},
    };
    for (const Case& c : cases) {
        for (const TouchPhase lift : {TouchPhase::Ended, TouchPhase::Canceled}) {
            SCOPED_TRACE(std::string(c.name) + ", " + ToString(lift));
            TouchScript s(160);
            s.Frame({{0, {100, 100}}});
            // For the still press both ends are the same point, which makes six Moved frames
            // without movement. The flick covers 300 pixels, nearly two inches, in the same time.
            s.Slide(0, {100, 100}, c.to, 0.1f);
            Touch t;
            t.SetFingerId(0);
            t.SetPhase(lift);
            t.SetPosition(c.to);
            // The last touch goes to the recogniser directly because Frame can end a finger only
            // with Ended. Its time of 0.2 lies after the last played frame at 0.1.
            s.recognizer.Update({t}, 0.2f, 160);
            EXPECT_EQ(s.Names(), lift == TouchPhase::Ended ? c.ended : c.cancelled);
        }
    }
}

} // namespace

namespace {

// Each pinch and twist report carries its own change since the one before: the pinch in pixels
// and inches, the twist in degrees (counter-clockwise positive); the changes add up to the whole.
TEST(GestureRecognizer, PinchesAndTwistsReportTheirChangeSinceTheLastReport) {
    struct Row {
        const char* name;
        float dpi;
        GestureKind kind;
        std::function<Vector2(int)> second; // the second finger in frame i; the first stays at (100, 100)
        int frames;
        float updatedDelta; // each Updated report's change
        float total;        // all reports' changes together
    };
    // The inner function copies its step, since the parameter is gone by the time the row is
    // played.
    auto spread = [](float step) { return [step](int i) { return Vector2(260 + i * step, 100); }; };
    auto turn = [](float degrees) {
        return [degrees](int i) {
            const float a = i * degrees * Mathf::Deg2Rad;
            return Vector2(100 + 160 * std::cos(a), 100 + 160 * std::sin(a));
        };
    };
    // The total is the frames times the change in each: ten closings of 8 pixels make -80, and
    // twenty turns of 3 degrees backwards make -60.
    const Row rows[] = {
        {"spreading 16 px a frame", 160, GestureKind::Pinch, spread(16), 10, 16.0f, 160.0f},
        {"closing 8 px a frame on a dense screen", 320, GestureKind::Pinch, spread(-8), 10, -8.0f, -80.0f},
        {"turning 2 degrees a frame", 160, GestureKind::Twist, turn(2), 20, 2.0f, 40.0f},
        {"turning back 3 degrees a frame", 160, GestureKind::Twist, turn(-3), 20, -3.0f, -60.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TouchScript s(row.dpi);
        s.Frame({{0, {100, 100}}, {1, {260, 100}}});
        for (int i = 1; i <= row.frames; ++i) s.Frame({{1, row.second(i)}});
        s.Frame({}, {0, 1});
        float total = 0.0f, inches = 0.0f;
        int updated = 0;
        for (const Gesture& g : s.gestures) {
            if (g.kind != row.kind) continue;
            const float delta = row.kind == GestureKind::Pinch ? g.deltaPixels : g.deltaRotation;
            total += delta;
            inches += g.deltaDistance;
            // Started and Ended reports count towards the total, but only updates are held to the
            // change of a single frame.
            if (g.phase == GesturePhase::Updated) {
                ++updated;
                EXPECT_NEAR(delta, row.updatedDelta, 1e-2f);
            }
        }
        // Without this, a run that gave no updates would pass the check in the loop unnoticed.
        EXPECT_GT(updated, 0);
        EXPECT_NEAR(total, row.total, 1e-2f);
        // Closing by 80 pixels at 320 pixels an inch is -0.25 inch, so the inches must follow the
        // script's density.
        if (row.kind == GestureKind::Pinch) EXPECT_NEAR(inches, row.total / row.dpi, 1e-4f);
        else EXPECT_EQ(inches, 0.0f) << "a twist changes no distance";
    }
}

// Fingers take the lowest index free when they come down and keep it until they lift, so "the
// first finger" (index 0) is the one that came down first while it stays; a new finger takes a
// freed index again. Every report of a finger carries its index.
TEST(GestureRecognizer, FingersDownAndUpReportTheirIndex) {
    // The arguments of one Frame call: fingers placed or moved, then fingers lifted.
    struct Step {
        std::vector<std::pair<int, Vector2>> down;
        std::vector<int> up;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected; // "Down id index" / "Up id index"
    };
    // In the last row finger 3 frees index 0 while finger 5 keeps index 1, so finger 8 gets 0 and
    // not 2. The ids differ from the indices on purpose, so that a mix-up shows.
    const Row rows[] = {
        {"one finger", {{{{7, {10, 10}}}, {}}, {{}, {7}}}, {"Down 7 0", "Up 7 0"}},
        {"two fingers, the second lifts first",
         {{{{3, {10, 10}}}, {}}, {{{5, {90, 10}}}, {}}, {{}, {5}}, {{}, {3}}},
         {"Down 3 0", "Down 5 1", "Up 5 1", "Up 3 0"}},
        {"the first lifts and a new finger takes its index",
         {{{{3, {10, 10}}}, {}}, {{{5, {90, 10}}}, {}}, {{}, {3}}, {{{8, {50, 50}}}, {}}, {{}, {5, 8}}},
         {"Down 3 0", "Down 5 1", "Up 3 0", "Down 8 0", "Up 5 1", "Up 8 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TouchScript s(160);
        for (const Step& step : row.steps) s.Frame(step.down, step.up);
        std::vector<std::string> got;
        for (const Gesture& g : s.gestures) {
            // Taps and moves made along the way are passed over, since this table is about the two
            // ends of a finger's life.
            if (g.kind == GestureKind::FingerDown || g.kind == GestureKind::FingerUp)
                got.push_back(std::string(g.kind == GestureKind::FingerDown ? "Down " : "Up ") +
                              std::to_string(g.fingerId) + " " + std::to_string(g.fingerIndex));
        }
        EXPECT_EQ(got, row.expected);
    }
    // A drag reports the index of its finger.
    TouchScript d(160);
    d.Frame({{4, {10, 10}}});
    d.Frame({{9, {200, 200}}});
    // Finger 9 is now the only one down, so an index worked out from the fingers present would
    // wrongly be 0.
    d.Frame({}, {4});
    // A hundred pixels, 0.625 inch, is enough travel to be recognised as a drag.
    d.Slide(9, {200, 200}, {200, 300}, 0.2f);
    const Gesture* drag = d.Last(GestureKind::Drag);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->fingerId, 9);
    EXPECT_EQ(drag->fingerIndex, 1) << "it keeps the index it came down with";
}

} // namespace
