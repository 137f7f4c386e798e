// Random play for headless runs: its switch's value read or refused, and the hands it draws: the
// same for the same seed, on the window and between their frames, with every kind of touch a
// child makes (taps lifted in the frame they came down, drags, long presses) and fingers down
// together.
#include "app/startup/RandomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using PipkinApp::ParseRandomPlay;
using PipkinApp::RandomPlayTouches;
using PipkinApp::ScriptedTouch;

TEST(RandomPlay, ReadsASeedAndAStartFrameAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool ok;
        long seed;
        int from;
    };
    // The seed and start frame in a refused row are placeholders: the checks below compare with -1
    // instead. The rows sit on the edges: 2147483647, the largest 32-bit signed value, is read and
    // one more is refused, while 10000001 is refused as a start frame although it would fit an
    // int.
    const Case cases[] = {
        {"7", true, 7, 0},           {"7@800", true, 7, 800},
        {"0@0", true, 0, 0},         {"2147483647", true, 2147483647L, 0},
        {"", false, 0, 0},           {"@5", false, 0, 0},
        {"7@", false, 0, 0},         {"x", false, 0, 0},
        {"-1", false, 0, 0},         {"7@-3", false, 0, 0},
        {"7@5x", false, 0, 0},       {"2147483648", false, 0, 0},
        {"7@10000001", false, 0, 0}, {"7@8@9", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No accepted row expects -1, so a value left alone can be told from a 0 that was written.
        // In "7@5x" the seed part reads well by itself, yet both outputs must still be -1: nothing
        // may be stored until the whole text is accepted.
        long seed = -1;
        int from = -1;
        ASSERT_EQ(ParseRandomPlay(c.text, seed, from), c.ok);
        EXPECT_EQ(seed, c.ok ? c.seed : -1) << "a refused value leaves the seed as it was";
        EXPECT_EQ(from, c.ok ? c.from : -1);
    }
}

TEST(RandomPlay, TheSameSeedGivesTheSameHandsAndEveryFingerLiftsOnTheWindowInTime) {
    constexpr int kFrom = 800, kUntil = 4800;
    constexpr float kWidth = 1280, kHeight = 720;
    const auto hands = RandomPlayTouches(3, kFrom, kUntil, kWidth, kHeight);
    ASSERT_GT(hands.size(), 200u) << "a child's pace: a touch every few frames";
    const auto again = RandomPlayTouches(3, kFrom, kUntil, kWidth, kHeight);
    ASSERT_EQ(again.size(), hands.size());
    bool same = true;
    // The equal sizes asserted above keep again[i] in range.
    for (size_t i = 0; i < hands.size(); ++i)
        same = same && hands[i].frame == again[i].frame && hands[i].held == again[i].held && hands[i].x == again[i].x &&
               hands[i].toY == again[i].toY;
    EXPECT_TRUE(same);
    const auto other = RandomPlayTouches(4, kFrom, kUntil, kWidth, kHeight);
    // If the sizes are equal, the list has over 200 touches, so other[0] exists; if they differ,
    // it isn't read.
    EXPECT_TRUE(other.size() != hands.size() || other[0].x != hands[0].x) << "another seed, other hands";

    int instant = 0, taps = 0, drags = 0, longPresses = 0, mostDown = 0, sameFrameStarts = 0;
    // One counter per frame, indexed by the frame number itself. The two frame assertions in the
    // loop must come before the counting, as they keep its index inside this vector.
    std::vector<int> down(kUntil + 1, 0);
    for (size_t i = 0; i < hands.size(); ++i) {
        const ScriptedTouch& t = hands[i];
        ASSERT_GE(t.frame, kFrom);
        ASSERT_LT(t.frame + t.held, kUntil) << "lifted before the run ends";
        for (float v : {t.x, t.toX}) ASSERT_TRUE(v > 0 && v < kWidth) << v;
        for (float v : {t.y, t.toY}) ASSERT_TRUE(v > 0 && v < kHeight) << v;
        ASSERT_TRUE(t.fromTag.empty() && t.toTag.empty());
        // A touch held 0 frames counts here even if it is a drag. One that stays put for 6 to 44
        // frames falls in none of these three groups.
        if (t.held == 0) ++instant;
        else if (!t.drag && t.held <= 5) ++taps;
        else if (!t.drag && t.held >= 45) ++longPresses;
        if (t.drag) ++drags;
        // Looks only at the neighbour before, so three touches listed in a row with one start
        // frame add 2.
        if (i > 0 && hands[i - 1].frame == t.frame) ++sameFrameStarts;
        // The lifting frame counts as down: a touch at 900 held 3 adds to 900, 901, 902 and 903.
        for (int f = t.frame; f <= t.frame + t.held; ++f) mostDown = std::max(mostDown, ++down[size_t(f)]);
    }
    EXPECT_GT(instant, 10) << "taps lifted in the frame they came down";
    EXPECT_GT(taps, 30);
    EXPECT_GT(drags, 50);
    EXPECT_GT(longPresses, 15);
    EXPECT_GT(sameFrameStarts, 10) << "fingers that come down together";
    EXPECT_GE(mostDown, 4) << "fingers that overlap";

    // A tap lifted in its own frame goes down and up in that frame, in that order.
    const auto instantTap =
        std::find_if(hands.begin(), hands.end(), [](const ScriptedTouch& t) { return t.held == 0; });
    // Stops here if no such touch was drawn, since the end iterator can't be dereferenced below.
    ASSERT_NE(instantTap, hands.end());
    const auto events = PipkinApp::ScriptedTouchEventsAt(*instantTap, instantTap->frame);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PipkinApp::ScriptedTouchEvent::Phase::Down);
    EXPECT_EQ(events[1].phase, PipkinApp::ScriptedTouchEvent::Phase::Up);
    EXPECT_TRUE(PipkinApp::ScriptedTouchEventsAt(*instantTap, instantTap->frame + 1).empty());
}

TEST(RandomPlay, NoHandsOutsideTheirFramesOrOnAWindowOfNoSize) {
    EXPECT_TRUE(RandomPlayTouches(1, 500, 500, 1280, 720).empty());
    EXPECT_TRUE(RandomPlayTouches(1, 600, 500, 1280, 720).empty());
    EXPECT_TRUE(RandomPlayTouches(1, 0, 1000, 0, 720).empty());
    // A side of 1 pixel gives no hands either, not just a side of 0.
    EXPECT_TRUE(RandomPlayTouches(1, 0, 1000, 1280, 1).empty());
    // A portrait window: the hands keep to its narrow width.
    for (const ScriptedTouch& t : RandomPlayTouches(9, 0, 2000, 720, 1280)) {
        // With the sides swapped, x could run up to 1280 and fail here.
        ASSERT_LT(std::max(t.x, t.toX), 720.0f);
        ASSERT_LT(std::max(t.y, t.toY), 1280.0f);
    }
}

} // namespace
