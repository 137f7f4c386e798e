// Hot spots: who may enter and when, the tutorial's spot, hiding and coming out, the hidden boo
// and the invitation under the drag, with the ghost's own animations from the game's content.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Wispen {
namespace {

// Drives hot spots through the same messages the game sends and checks which animator they start
// and what they announce. The fixture supplies a camera, a ghost and a listener that records each
// GoToHotSpot message in entries; Spot() builds a hot spot and TouchFor() a finger that puts the
// ghost at a world point. The tests then step time with Seconds(), since entering, hiding and
// animating spread over many frames. Messages are global, so they are cleaned up before and after
// each test.
class GhostHotSpots : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Messenger::Cleanup();
        // With an orthographic size of 5 the view is 10 units high, so 720 pixels give 72 pixels a
        // unit. TouchFor() depends on this camera to turn world points into screen points.
        engine::Screen::SetSize(1280, 720);
        MeshAssetLoader::EnsureScope();
        auto cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto c = cam->AddComponent<engine::Camera>();
        c->SetOrthographic(true);
        c->SetOrthographicSize(5);
        ghost = engine::GameObject::Create("Ghost")->AddComponent<GhostContainer>().get();
        goTo = Messenger::AddListener<engine::Transform*, bool>(Events::GoToHotSpot,
                                                                [this](engine::Transform* spot, bool tutorial) {
                                                                    entries.push_back({spot, tutorial});
                                                                });
        Frames(1);
    }
    void TearDown() override {
        // The subscription is given up while the messenger still knows it, before the cleanup
        // drops the listeners.
        goTo.Reset();
        Messenger::Cleanup();
        MeshAssetLoader::ReleaseAll();
        EngineFixture::TearDown();
    }
    // Rounds to the nearest whole frame at 60 a second: 0.4 seconds are 24 frames, 1.9 are 114.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    static AnimListPtr Anims(const char* name) {
        return std::make_shared<AnimList>(AnimList{MeshAssetLoader::LoadAnimationAsset(name)});
    }
    // A hot spot at x with its area 2 wide and 2 high and its ghost spot a little above the middle.
    HotSpotContainer* Spot(const char* name, float x, const std::function<void(HotSpotContainer&)>& setUp = {},
                           bool withGhostSpot = true) {
        // Lives until Spot() returns, so it spans the area, the ghost spot, the animation lists
        // and the changes made by setUp.
        engine::AwakeBatch batch;
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        auto area = go->AddComponent<CBArea>();
        area->areaName = "CBArea";
        area->SetBox(-1, -1, 2, 2);
        if (withGhostSpot) {
            auto spot = engine::GameObject::Create("GhostSpot");
            spot->transform()->SetParent(go->transform(), false);
            spot->transform()->SetLocalPosition({0, 0.25f, 0});
        }
        auto h = go->AddComponent<HotSpotContainer>();
        h->hideGhostStartAnimations = Anims("Ghost_Giggle_1");
        h->hideGhostAnimations = Anims("Ghost_Idle_1");
        h->resetAnimations = Anims("Ghost_Idle_2");
        h->revealHotSpotAnimations = Anims("Ghost_Giggle_1");
        if (setUp) setUp(*h);
        return h.get();
    }
    // A finger below the world point by the ghost's float height, so the ghost itself is there.
    VirtualTouch::VTouchPtr TouchFor(float x, float y) {
        auto t = std::make_shared<VirtualTouch::VTouch>();
        // The offset is taken off here because the ghost floats above the finger. Asking for y =
        // 0.5 places the finger lower by fingerOffset().
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y - ghost->fingerOffset(), 0});
        t->position = {s.x, s.y, 0};
        return t;
    }
    struct Entry {
        engine::Transform* spot;
        bool tutorial;
    };
    GhostContainer* ghost = nullptr;
    std::vector<Entry> entries;
    Subscription goTo;
};

TEST_F(GhostHotSpots, TheGhostEntersOnAReleaseOverTheAreaUnlessItIsBusyAnimating) {
    HotSpotContainer* spot = Spot("Wardrobe", 3.0f);
    int insideCalls = 0;
    spot->GhostInsideHotspotDelegate = [&] { ++insideCalls; };
    Frames(1);
    struct Case {
        const char* name;
        std::function<void()> act;
        bool enters;
    } cases[] = {
        {"release over the area",
         [&] { Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, TouchFor(3.5f, 0.5f)); }, true},
        {"release beside the area",
         [&] { Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, TouchFor(0.0f, 0.5f)); }, false},
        {"release without a touch",
         [&] { Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, nullptr); }, false},
        {"release while the ghost animates",
         [&] {
             // The ghost is announced as busy for 1 second and let go after 0.9, so the release is
             // over the area but still too early.
             Messenger::Broadcast<float>(Events::AnimatingGhost, 1.0f);
             Seconds(0.9);
             Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, TouchFor(3.0f, 0.0f));
         },
         false},
        {"release once the animation is over",
         [&] {
             // Busy for 0.5 seconds and released after 0.6. That also outlasts the 0.1 seconds
             // remaining from the case before.
             Messenger::Broadcast<float>(Events::AnimatingGhost, 0.5f);
             Seconds(0.6);
             Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, TouchFor(3.0f, 0.0f));
         },
         true},
        {"a lure's call", [&] { spot->OnGhostInside(); }, true},
    };
    // A running total, because entries and insideCalls are not cleared between cases. A refused
    // release must leave both as they were.
    int expectedEntries = 0;
    for (const Case& c : cases) {
        c.act();
        expectedEntries += c.enters ? 1 : 0;
        EXPECT_EQ(spot->ContainsGhost(), c.enters) << c.name;
        ASSERT_EQ(static_cast<int>(entries.size()), expectedEntries) << c.name;
        EXPECT_EQ(insideCalls, expectedEntries) << c.name;
        if (c.enters) {
            EXPECT_EQ(entries.back().spot, spot->GhostSpot()) << c.name;
            EXPECT_FALSE(entries.back().tutorial) << c.name;
        }
        // Empties the spot so that the next case can't pass on a ghost left inside by this one.
        spot->ReleaseGhost();
    }
}

TEST_F(GhostHotSpots, TheTutorialSpotMovesTheTutorialOnOnlyTheFirstTime) {
    HotSpotContainer* spot = Spot("Chest", 0.0f, [](HotSpotContainer& h) { h.tutorialhotspot = true; });
    int tutorial = 0;
    auto in = Messenger::AddListener<>(Events::GhostInTutorialHotspot, [&] { ++tutorial; });
    Frames(1);
    spot->OnGhostInside();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].tutorial);
    EXPECT_FALSE(spot->tutorialhotspot);
    // The two waits enclose the delay: nothing has been sent after 1.9 seconds, and the message
    // has arrived after 2.1.
    Seconds(1.9);
    EXPECT_EQ(tutorial, 0);
    Seconds(0.2);
    EXPECT_EQ(tutorial, 1);
    // Empties the spot again, so the second entry is a real one and differs from the first only in
    // the tutorial mark, now cleared.
    Messenger::Broadcast(Events::HiddenBigBoo);
    spot->OnGhostInside();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[1].tutorial);
    // Longer than the delay of the first entry, so a second tutorial message would have shown up
    // by now.
    Seconds(3);
    EXPECT_EQ(tutorial, 1);
}

TEST_F(GhostHotSpots, HidingLoopsUntilTheGhostComesOutAndAHiddenBooResetsEverySpot) {
    HotSpotContainer* a = Spot("Wardrobe", -3.0f);
    HotSpotContainer* b =
        Spot("Basket", 3.0f, [](HotSpotContainer& h) { h.stopRevealAnimations = Anims("Ghost_Giggle_1"); });
    int leftA = 0, leftB = 0;
    a->GhostLeftHotspotDelegate = [&] { ++leftA; };
    b->GhostLeftHotspotDelegate = [&] { ++leftB; };
    Frames(1);
    a->OnGhostInside();

    // Only the spot whose ghost spot the ghost reached starts hiding: the ghost flies in, goes out
    // of sight and says where it is.
    Messenger::Broadcast<engine::Vector2>(Events::ReachedHotSpot, {-3.0f, 0.3f});
    // Hiding doesn't start with the message itself; the ghost first needs time to fly in.
    EXPECT_EQ(a->lastStarted(), nullptr);
    Seconds(0.4);
    EXPECT_TRUE(ghost->hidden());
    EXPECT_NEAR(ghost->transform()->position().x, a->GhostSpot()->position().x, 1e-4f);
    EXPECT_EQ(a->lastStarted(), a->hideStart());
    EXPECT_GT(a->hideStart()->AnimationToPlayDuration(), 0.2f);
    EXPECT_EQ(b->lastStarted(), nullptr);
    // The extra 0.1 seconds carry the test past the last frame of the opening animation, where the
    // loop takes over.
    Seconds(a->hideStart()->AnimationToPlayDuration() + 0.1);
    EXPECT_EQ(a->lastStarted(), a->hideLoop());
    EXPECT_TRUE(a->hideLoop()->isLooping());

    // Out again: without reveal-max animations the spot answers with its invitation.
    Messenger::Broadcast(Events::ShowGhost);
    EXPECT_FALSE(a->ContainsGhost());
    EXPECT_EQ(a->lastStarted(), a->invitation());
    EXPECT_EQ(b->lastStarted(), nullptr) << "only the spot that held the ghost comes out";

    // A hidden boo resets every spot, with its stop-reveal first where it has one.
    b->OnGhostInside();
    Seconds(0.4); // in and hiding
    EXPECT_EQ(b->lastStarted(), b->hideStart());
    Messenger::Broadcast(Events::HiddenBigBoo);
    // The spot of a is already empty, yet its delegate has been called too: the reset reaches
    // spots without a ghost. Both counts are totals for the whole test.
    EXPECT_EQ(leftA, 1);
    EXPECT_EQ(leftB, 1);
    EXPECT_FALSE(b->ContainsGhost());
    EXPECT_EQ(a->lastStarted(), a->rest());
    // Only b was given stop-reveal animations, so a rests at once while b plays them first and
    // rests when they have ended.
    EXPECT_NE(b->lastStarted(), b->rest());
    Seconds(b->lastStarted()->AnimationToPlayDuration() + 0.1);
    EXPECT_EQ(b->lastStarted(), b->rest());
}

TEST_F(GhostHotSpots, TheInvitationPlaysUnderTheDragAndEndsWhenTheDragHasLeft) {
    HotSpotContainer* spot = Spot("Wardrobe", 0.0f);
    int left = 0;
    spot->GhostLeftHotspotDelegate = [&] { ++left; };
    Frames(1);
    // The area reaches from x = -1 to 1, so a finger at -3 is outside and must start nothing,
    // while 0.2 is inside.
    spot->CheckContainsTouch(TouchFor(-3.0f, 0.0f));
    EXPECT_EQ(spot->lastStarted(), nullptr);
    spot->CheckContainsTouch(TouchFor(0.2f, 0.0f));
    EXPECT_EQ(spot->activeAnimator(), spot->invitation());
    EXPECT_TRUE(spot->touchInsideNow());
    // Leaving while the invitation plays lets it finish, then the spot goes back to rest.
    spot->CheckContainsTouch(TouchFor(-3.0f, 0.0f));
    EXPECT_FALSE(spot->touchInsideNow());
    EXPECT_EQ(spot->activeAnimator(), spot->invitation());
    // The leave call waits for the invitation to end, although the touch is already known to be
    // outside.
    EXPECT_EQ(left, 0);
    Seconds(spot->invitation()->AnimationToPlayDuration() + 0.1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(spot->lastStarted(), spot->rest());

    // Staying inside keeps the invitation's end without a reset.
    spot->CheckContainsTouch(TouchFor(0.2f, 0.0f));
    Seconds(spot->invitation()->AnimationToPlayDuration() + 0.1);
    // Still 1 from the first half of the test: with the finger inside, the end of the invitation
    // adds no leave call.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(spot->lastStarted(), spot->invitation());
}

TEST_F(GhostHotSpots, ASpotWithoutItsGhostSpotSaysSo) {
    Spot("Crate", 0.0f, {}, false);
    // No frame is run after Spot(), so the message has to be logged while the spot is being set
    // up, and exactly once.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Hotspot Crate is missing it's GhostSpot"), 1);
}

} // namespace
} // namespace Wispen
