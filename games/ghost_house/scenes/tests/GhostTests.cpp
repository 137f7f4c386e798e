// The ghost: which boo a tap makes, peeking out from behind cover, being spotted, hints, listening
// before a spawn, the attic, hot spots, doors, the mouth, eating and the power-ups; checked from
// the events it raises and the animations it plays, against a stand-in victim.
#include "games/ghost_house/scenes/tests/GhostFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <functional>

namespace Wispen {
namespace {

using testing::GhostHouseFixture;

// Fixture for the ghost's tests. A test builds a room with House, names the broadcasts to record
// with Log, then drives the ghost through Messenger or its methods and reads the result from
// events, Playing and the ghost's own flags. Time moves on only through Frames, Seconds and the
// like, so a check placed straight after a broadcast proves an immediate effect.
class Ghost : public GhostHouseFixture {
protected:
    void Boo(bool atVictim) { Messenger::Broadcast<bool>(Events::BooButtonPressed, atVictim); }
    // Finds the name by comparing the active animator with the player of each listed name. The
    // check that the player exists keeps a missing one from matching an empty active animator. An
    // animation that is not in the list reads as "none", so a new one must be added here before a
    // test can expect it.
    std::string Playing() const {
        for (const char* name : {"idle", "giggle", "booSmall", "booMedium", "booBig", "spotted", "success",
                                 "openMouthStart", "openMouthLoop", "afterMediumBoo", "afterBigBoo", "eatPlum",
                                 "eatChili", "eatSoda", "plumBoo", "chiliBoo", "soapBoo", "listen", "listenEnd"})
            if (ghost->Player(name) && ghost->ActiveAnimator() == ghost->Player(name)) return name;
        return "none";
    }
    // Puts the spot where the ghost already is, so it hides without travelling. The false marks an
    // ordinary spot rather than the tutorial's, and the half second lets the hiding finish before
    // the test goes on.
    void HideInHotSpot() {
        auto spot = engine::GameObject::Create("GhostSpot");
        spot->transform()->SetPosition(ghost->transform()->position());
        Messenger::Broadcast<engine::Transform*, bool>(Events::GoToHotSpot, spot->transformPtr(), false);
        Seconds(0.5);
        spots.push_back(spot);
    }
    // Keeps a reference to each spot after HideInHotSpot returns, since the broadcast hands out
    // only a bare Transform pointer.
    std::vector<engine::Ref<engine::GameObject>> spots;
};

// The table pins the order of the rules. A corridor comes first: there the boo is medium even for
// a hidden or powered-up ghost. In a room, being hidden or having food makes it large. Only a
// large boo spends the food, so the plum is still there after the corridor boo.
TEST_F(Ghost, ABooAtAVictimIsMediumInPlainSightAndLargeWhenHiddenBehindOrPoweredUp) {
    struct Case {
        const char* name;
        std::string room;
        std::function<void()> before;
        const char* announced; // the boo's broadcast
        const char* played;    // the boo's animation
        const char* after;     // and its follow-up
        FoodType foodAfter;
    } cases[] = {
        {"in plain sight",
         RoomsHandler::LIVINGROOM,
         {},
         "VisibleBigBoo",
         "booMedium",
         "afterMediumBoo",
         FoodType::NONE},
        {"hidden in a hot spot", RoomsHandler::LIVINGROOM, [this] { HideInHotSpot(); }, "HiddenBigBoo", "booBig",
         "afterBigBoo", FoodType::NONE},
        {"behind the sofa", RoomsHandler::LIVINGROOM,
         [this] {
             // This sofa covers x -1.5..1.5 and y -3.5..-0.5, with the ghost put at its centre,
             // (0, -2). The two frames let the ghost's visibility catch up. A failed ASSERT in
             // here leaves only the lambda, not the test.
             Sofa(-1.5f, -3.5f, 3.0f, 3.0f);
             ghost->PlaceAt({0, -2, -1.5f});
             Frames(2);
             ASSERT_FALSE(ghost->IsVisible());
         },
         "HiddenBigBoo", "booBig", "afterBigBoo", FoodType::NONE},
        {"visible with soda", RoomsHandler::LIVINGROOM, [this] { ghost->SetFoodState(FoodType::SODA); }, "HiddenBigBoo",
         "soapBoo", "afterBigBoo", FoodType::NONE},
        {"visible with chili", RoomsHandler::KITCHEN, [this] { ghost->SetFoodState(FoodType::CHILI); }, "HiddenBigBoo",
         "chiliBoo", "afterBigBoo", FoodType::NONE},
        {"powered up in a corridor", RoomsHandler::HALLWAY_NORTH, [this] { ghost->SetFoodState(FoodType::PLUM); },
         "VisibleBigBoo", "booMedium", "afterMediumBoo", FoodType::PLUM},
        {"hidden in a corridor", RoomsHandler::HALLWAY_SOUTH, [this] { HideInHotSpot(); }, "VisibleBigBoo", "booMedium",
         "afterMediumBoo", FoodType::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh fixture by hand. The first TearDown undoes the SetUp that gtest
        // ran, and gtest's own TearDown clears up after the last row.
        TearDown();
        SetUp();
        House(c.room);
        // Recording starts before the row's preparation, so events.front() is the boo's
        // announcement only as long as hiding or eating raises none of these three names.
        Log({"VisibleBigBoo", "HiddenBigBoo", "KillMusic"});
        auto victim = Victim(2.0f);
        if (c.before) c.before();
        Frames(1);
        Boo(true);
        ASSERT_EQ(events.size() >= 1, true);
        EXPECT_EQ(events.front(), c.announced);
        EXPECT_EQ(Count("KillMusic"), std::string(c.announced) == "HiddenBigBoo" ? 1 : 0);
        EXPECT_EQ(Playing(), c.played);
        EXPECT_TRUE(ghost->IsBooing());
        EXPECT_EQ(ghost->foodState(), c.foodAfter);
        // Size is read from the announcement, not from whether the ghost can be seen: a visible
        // ghost with soda also announces HiddenBigBoo.
        const bool large = std::string(c.announced) == "HiddenBigBoo";
        EXPECT_EQ(ghost->TouchLocked(), large) << "a large boo locks the touch";
        // Long enough for the boo to end and its follow-up to take over, yet short enough that the
        // follow-up is still playing.
        Seconds(1.8);
        EXPECT_EQ(Playing(), c.after);
        EXPECT_FALSE(ghost->IsBooing());
        if (large) {
            EXPECT_TRUE(ghost->TouchLocked()) << "until the victim runs out";
            // The lock of a large boo outlasts its animation. Nothing in this test makes the
            // victim run, so the broadcast stands in for it.
            Messenger::Broadcast(GhostEvents::StartRunningOut);
            EXPECT_FALSE(ghost->TouchLocked());
        }
    }
}

TEST_F(Ghost, ATapOutOfReachDoesNothingAndATapAtTheSnakeIsASmallBoo) {
    House(RoomsHandler::LIVINGROOM);
    Log({"VisibleBigBoo", "HiddenBigBoo", "SmallBooFinished"});
    std::vector<engine::Transform*> small;
    // Log is only asked for names here, so a separate listener keeps the payload, which must be
    // the ghost's own transform.
    auto s = Messenger::AddListener<engine::Transform*>(GhostEvents::SmallBoo,
                                                        [&](engine::Transform* t) { small.push_back(t); });
    auto far = Victim(8.0f, -2, 0.5f);
    Boo(true);
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Playing(), "idle");

    auto snake = engine::GameObject::Create("Snake");
    // The tag alone makes this plain object count as the snake. It has no behaviour, so the test
    // must send the snake's reaction itself, and taking the tag away later is enough to make the
    // snake disappear for the ghost.
    snake->SetTag("Snake");
    Boo(false);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0], ghost->transform().get());
    EXPECT_EQ(Playing(), "booSmall");
    EXPECT_TRUE(ghost->TouchLocked());
    // The two waits bracket the end of the small boo: not yet at 0.9 s, done by 1.1 s.
    Seconds(0.9);
    EXPECT_EQ(Count("SmallBooFinished"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count("SmallBooFinished"), 1);
    EXPECT_TRUE(ghost->TouchLocked()) << "the snake's reaction unlocks the touch";
    Messenger::Broadcast(GhostEvents::NormalSnakeReaction);
    EXPECT_FALSE(ghost->TouchLocked());

    // With no snake to react, the touch comes back when the small boo ends.
    snake->SetTag("Untagged");
    Boo(false);
    Seconds(1.0);
    EXPECT_FALSE(ghost->TouchLocked());
}

// The ghost goes to the closest edge point, stopping 0.6 inside the cover. From (-1.5, -2.5) the
// left point (-2, -2) is about 0.71 away and the top (0, 0) about 2.9, so it ends at (-1.4, -2).
// From (0, -1.8) the top is 1.8 away and either side about 2.01, so the top wins and it ends at
// (0, -0.6).
TEST_F(Ghost, LetGoBehindCoverItPeeksOutAtTheNearestEdge) {
    struct Case {
        const char* name;
        engine::Vector3 at;   // where the ghost is let go
        engine::Vector4 sofa; // x, y, w, h
        bool transparent;
        // False where the ghost should stay put. In the partly covered row the sofa reaches only
        // from y -4 to -2.2, so a ghost at y -2.5 stands out above it and has no need to peek.
        bool moves;
        engine::Vector2 expected; // the peek position
    } cases[] = {
        // The sofa spans x -2..2, y -4..0; the peek offset is 0.6.
        // Its edge points: left (-2, -2), right (2, -2), top (0, 0).
        {"nearest the left edge", {-1.5f, -2.5f, -1.5f}, {-2, -4, 4, 4}, false, true, {-2 + 0.6f, -2}},
        {"nearest the right edge", {1.5f, -2.5f, -1.5f}, {-2, -4, 4, 4}, false, true, {2 - 0.6f, -2}},
        {"nearest the top", {0.0f, -1.8f, -1.5f}, {-2, -4, 4, 4}, false, true, {0, 0 - 0.6f}},
        {"only partly covered", {0, -2.5f, -1.5f}, {-2, -4, 4, 1.8f}, false, false, {}},
        {"behind a transparent screen", {-1.5f, -2.5f, -1.5f}, {-2, -4, 4, 4}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        House(RoomsHandler::LIVINGROOM, c.at.x, c.at.y);
        Sofa(c.sofa.x, c.sofa.y, c.sofa.z, c.sofa.w, c.transparent);
        ghost->PlaceAt(c.at);
        Frames(1);
        // Letting go is what starts the peek, so the ghost must already be in place behind the
        // cover. There is no finger in this test, hence the null touch.
        Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, nullptr);
        Seconds(1.5);
        const engine::Vector3 p = ghost->transform()->position();
        if (c.moves) {
            // For the side rows x changes by just 0.1, from -1.5 to -1.4 on the left, which is the
            // tolerance itself. The y check, a move of 0.5, is what really shows that the ghost
            // moved.
            EXPECT_NEAR(p.x, c.expected.x, 0.1f);
            EXPECT_NEAR(p.y, c.expected.y, 0.1f);
        } else {
            EXPECT_NEAR(p.x, c.at.x, 0.05f);
            EXPECT_NEAR(p.y, c.at.y, 0.05f);
        }
    }
}

TEST_F(Ghost, ASpotIsIgnoredWhileConcealedBooingPassingADoorOrEating) {
    struct Case {
        const char* name;
        std::function<void()> before;
    } ignored[] = {
        {"hidden in a hot spot", [this] { HideInHotSpot(); }},
        {"behind the sofa",
         [this] {
             Sofa(-1.5f, -3.5f, 3.0f, 3.0f);
             ghost->PlaceAt({0, -2, -1.5f});
             Frames(2);
         }},
        {"booing", [] { Messenger::Broadcast<bool>(Events::BooButtonPressed, true); }},
        {"passing a door", [this] { ghost->transitioning = true; }},
        {"eating", [] { Messenger::Broadcast<FoodType>(GhostEvents::EatIt, FoodType::PLUM); }},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        House(RoomsHandler::LIVINGROOM);
        // The victim must be there before the row's preparation runs, because the booing row needs
        // someone in reach for its tap to start a boo.
        auto v = Victim(2.0f);
        Log({"Ghost Spotted"});
        c.before();
        // Called with no frame in between, so the boo or the meal just started is still going on
        // when the spotting comes.
        ghost->CheckVisibleWhenSpotted();
        EXPECT_EQ(Count("Ghost Spotted"), 0);
        EXPECT_NE(Playing(), "spotted");
    }
}

// Walks through the greeting in order: the spotting takes hold of touch, input and movement,
// SpotPosition brings the ghost to the victim, PostSpotPosition sends it on and gives control back
// partway, and AfterSpotted comes last.
TEST_F(Ghost, SpottedItIsGreetedHeldAndLetGoAfterTheGreeting) {
    House(RoomsHandler::LIVINGROOM);
    auto v = Victim(3.0f);
    Log({"Ghost Spotted", "AfterSpotted"});
    ghost->CheckVisibleWhenSpotted();
    EXPECT_EQ(Count("Ghost Spotted"), 1);
    EXPECT_EQ(Playing(), "spotted");
    EXPECT_TRUE(ghost->TouchLocked());
    EXPECT_TRUE(VirtualTouch::inputBusy);
    EXPECT_FALSE(ghost->movement()->movementAllowed);
    auto spot = engine::GameObject::Create("Spot");
    spot->transform()->SetPosition({1.5f, -2, 0});
    auto post = engine::GameObject::Create("PostSpot");
    post->transform()->SetPosition({-30, -1, 0}); // off screen: clamped inside the left edge, all in view
    Messenger::Broadcast<engine::Transform*, float>(GhostEvents::SpotPosition, spot->transformPtr(), 0);
    EXPECT_FLOAT_EQ(ghost->transform()->position().z, -2.1f) << "in front of everything";
    Messenger::Broadcast<engine::Transform*, float>(GhostEvents::PostSpotPosition, post->transformPtr(), 2.0f);
    // Control returns at three quarters of the 2 s passed with PostSpotPosition, that is at 1.5 s.
    // The checks at 1.4 s and 1.6 s stand on either side of it.
    Seconds(1.4);
    EXPECT_TRUE(ghost->TouchLocked());
    EXPECT_NEAR(ghost->transform()->position().x, 1.5f, 0.1f);
    Seconds(0.2); // 0.75 x 2 s
    EXPECT_FALSE(ghost->TouchLocked());
    EXPECT_TRUE(ghost->movement()->movementAllowed);
    // Checks the target rather than the position, since the ghost has only just set off. The x of
    // -30 is clamped to the left screen bound plus the ghost's inset.
    EXPECT_NEAR(ghost->movement()->target().x, Container::screenBounds.x + ghost->insetLeft, 1e-3f);
    EXPECT_EQ(Count("AfterSpotted"), 0);
    // AfterSpotted is still missing at 1.6 s and must have come exactly once by 3.6 s, so
    // regaining control and the end of the greeting are separate moments.
    Seconds(2.0);
    EXPECT_EQ(Count("AfterSpotted"), 1);
}

// Put away in the middle of its greeting (a room change, the app leaving the game), the ghost
// comes back settled: idle, and free to cheer the next victim out.
TEST_F(Ghost, PutAwayWhileSpottedItComesBackIdleAndCheers) {
    House(RoomsHandler::LIVINGROOM);
    auto v = Victim(3.0f);
    ghost->CheckVisibleWhenSpotted();
    ASSERT_EQ(Playing(), "spotted");
    Seconds(0.1);
    ghost->gameObject()->SetActive(false);
    Seconds(0.5);
    ghost->gameObject()->SetActive(true);
    Seconds(0.1);
    EXPECT_EQ(Playing(), "idle");
    // Spotting sets three separate holds: the touch lock, the static inputBusy and the movement
    // flag. Each must be released, or the ghost would look idle but not respond.
    EXPECT_FALSE(ghost->TouchLocked());
    EXPECT_FALSE(VirtualTouch::inputBusy);
    EXPECT_TRUE(ghost->movement()->movementAllowed);
    // The cheer plays only when nothing else does, so it also proves that no trace of the greeting
    // still counts as playing.
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "oldman");
    EXPECT_EQ(Playing(), "success");
}

// Whether the ghost is concealed is judged when the second hint arrives. A visible ghost gets no
// hint, even when it hides later. A hidden one gets it, loses it on coming out and sees it again
// behind the sofa. The first hint shows regardless and does not follow the ghost in and out.
TEST_F(Ghost, HintsShowAtOnceOrOnlyForAConcealedGhost) {
    struct Case {
        const char* name;
        bool second;
        bool hiddenFirst;
        std::vector<std::string> log; // after the hint, then after showing, then after hiding again
    } cases[] = {
        {"the first hint", false, false, {"DisplayHint"}},
        {"the second, visible", true, false, {}},
        {"the second, hidden", true, true, {"DisplayHint", "HideHint", "DisplayHint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        House(RoomsHandler::LIVINGROOM);
        if (c.hiddenFirst) HideInHotSpot();
        Log({"DisplayHint", "HideHint"});
        Messenger::Broadcast<bool>(GhostEvents::GiveHelp, c.second);
        Frames(2);
        // Out of hiding (a pick), then behind a sofa.
        if (c.hiddenFirst) {
            Messenger::Broadcast(Events::ShowGhost); // (others hear it; the ghost is shown by a pick)
            ghost->LockTouch(false);
        }
        auto* parser = ghost->GetComponent<TouchInputParser>().get();
        ASSERT_TRUE(parser);
        // Calls the pick handler directly, with no touch, so the ghost comes out without a
        // simulated finger.
        if (parser->OnPick) parser->OnPick(nullptr, true);
        Seconds(0.3);
        DragTo(5, -2); // away, and then in behind the sofa
        Seconds(1.0);
        // The sofa is added only once the ghost has been dragged clear to x 5. It covers x
        // -1.5..1.5, so the drag back to 0.3 is what hides the ghost.
        Sofa(-1.5f, -3.5f, 3.0f, 3.0f);
        DragTo(0.3f, -2);
        Seconds(1.0);
        ASSERT_FALSE(ghost->IsVisible());
        // Compares the whole log at the end, so order and number count: one extra HideHint fails
        // the row.
        EXPECT_EQ(events, c.log);
    }
}

TEST_F(Ghost, ItListensBeforeASpawnAndSettlesAfterTheVictimIsIn) {
    House(RoomsHandler::LIVINGROOM);
    Log({"DoAutoSpawn", "ZoomReset"});
    Messenger::Broadcast(Events::Listen);
    EXPECT_TRUE(ghost->IsListening());
    EXPECT_EQ(Playing(), "listen");
    EXPECT_TRUE(VirtualTouch::inputBusy) << "the listen zoom holds input";
    Seconds(1.0);
    EXPECT_EQ(Count("DoAutoSpawn"), 1);
    EXPECT_TRUE(ghost->IsAnimationBusy());
    Messenger::Broadcast(GhostEvents::VictimCompletelySpawned);
    // The ghost goes on listening for about a second after the victim is in: still at 0.9 s, over
    // by 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(ghost->IsListening());
    Seconds(0.2);
    EXPECT_FALSE(ghost->IsListening());
    EXPECT_EQ(Count("ZoomReset"), 1);
    EXPECT_FALSE(VirtualTouch::inputBusy);
    EXPECT_EQ(Playing(), "listenEnd");
    Seconds(1.0);
    // Busy lasts longer than listening: it also covers the listenEnd animation, which needs this
    // further second.
    EXPECT_FALSE(ghost->IsAnimationBusy());
}

TEST_F(Ghost, InTheAtticItWaitsHiddenUntilTheLampIsLit) {
    House(RoomsHandler::ATTIC);
    EXPECT_TRUE(ghost->IsHidden());
    EXPECT_TRUE(ghost->TouchLocked());
    for (auto& r : ghost->gameObject()->GetComponentsInChildren<engine::Renderer>()) EXPECT_FALSE(r->enabled());
    Messenger::Broadcast(GhostEvents::AtticLampTurnedOn);
    Seconds(0.2);
    EXPECT_FALSE(ghost->IsHidden());
    EXPECT_FALSE(ghost->TouchLocked());
}

TEST_F(Ghost, InAHotSpotItHidesAndAPickBringsItOut) {
    House(RoomsHandler::BEDROOM);
    std::vector<engine::Vector2> reached;
    auto r = Messenger::AddListener<engine::Vector2>(Events::ReachedHotSpot,
                                                     [&](engine::Vector2 p) { reached.push_back(p); });
    auto spot = engine::GameObject::Create("GhostSpot");
    spot->transform()->SetPosition({2, -1, 0});
    Messenger::Broadcast<engine::Transform*, bool>(Events::GoToHotSpot, spot->transformPtr(), false);
    EXPECT_TRUE(ghost->IsHidden());
    EXPECT_TRUE(ghost->TouchLocked());
    // Listening is blocked from the moment the ghost sets off and allowed again on arrival,
    // together with the touch.
    EXPECT_FALSE(GhostContainer::listenReady);
    Seconds(0.35);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_NEAR(reached[0].x, 2, 1e-4f);
    EXPECT_FALSE(ghost->TouchLocked());
    EXPECT_TRUE(GhostContainer::listenReady);
    for (auto& rr : ghost->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        // Particle renderers are left out, since hiding in a spot need not switch them off.
        if (!rr->gameObject()->CompareTag("Particles")) {
            EXPECT_FALSE(rr->enabled());
        }
    }
    Log({"ShowGhost"});
    ghost->GetComponent<TouchInputParser>()->OnPick(nullptr, true);
    EXPECT_EQ(Count("ShowGhost"), 1);
    Seconds(0.15);
    EXPECT_FALSE(ghost->IsHidden());

    // The tutorial's hot spot keeps the ghost in until the tutorial lets it out.
    Messenger::Broadcast<engine::Transform*, bool>(Events::GoToHotSpot, spot->transformPtr(), true);
    // The same wait unlocked the touch in the ordinary spot above, so a lock that still holds here
    // comes from the flag.
    Seconds(0.35);
    EXPECT_TRUE(ghost->IsHidden());
    EXPECT_TRUE(ghost->TouchLocked());
}

TEST_F(Ghost, ThroughADoorItComesOutAtTheArrivalPointAndGlidesIn) {
    House(RoomsHandler::LIVINGROOM);
    // The ghost is given only the door's name. The arrival point carries that name and the place
    // to glide to has "Finish" added, so both objects must exist under these names before the
    // fade.
    auto at = engine::GameObject::Create("HallwayNorth.Right");
    at->transform()->SetPosition({9, -1, 0});
    auto finish = engine::GameObject::Create("HallwayNorth.RightFinish");
    finish->transform()->SetPosition({6, -1, 0});
    ghost->UpdateDoorName("HallwayNorth.Right");
    Messenger::Broadcast<engine::Vector3, float>(Events::StartRoomTransition, {-7, -1, 0}, 2.0f);
    EXPECT_TRUE(ghost->transitioning);
    EXPECT_FALSE(GhostContainer::listenReady);
    // Clearing the fade ends the passage and puts the ghost at x 9 at once. Its argument is the
    // delay before the glide: the target is still 9 after 0.9 s and is 6 after 1.1 s.
    Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    EXPECT_FALSE(ghost->transitioning);
    EXPECT_TRUE(GhostContainer::listenReady);
    EXPECT_NEAR(ghost->transform()->position().x, 9, 1e-3f);
    Seconds(0.9);
    EXPECT_NEAR(ghost->movement()->target().x, 9, 1e-3f) << "waits the delay after the fade";
    Seconds(0.2);
    EXPECT_NEAR(ghost->movement()->target().x, 6, 1e-3f);
}

TEST_F(Ghost, RoomsSetItsDepthAndBounds) {
    struct Case {
        std::string room;
        float forcedZ; // 0: not forced
        bool boundRight;
    } cases[] = {
        {RoomsHandler::STAIRS_EAST, -2.2f, true},
        {RoomsHandler::HALLWAY_NORTH, -1.8f, false},
        {RoomsHandler::LIVINGROOM, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        TearDown();
        SetUp();
        auto bound = engine::GameObject::Create("Bound");
        // The bound is placed before the house is built, so the room can find it while setting up.
        // It is there in all three rows, which shows that only the stairs heed it.
        bound->SetTag("GhostBound");
        bound->transform()->SetPosition({3, 2, 0});
        House(c.room);
        if (c.forcedZ != 0) {
            EXPECT_FLOAT_EQ(ghost->transform()->position().z, c.forcedZ);
        } else {
            EXPECT_FALSE(ghost->GetDepthHandler()->depthForced);
        }
        auto touch = std::make_shared<VirtualTouch::VTouch>();
        // Touches are in screen pixels, so the world point is converted first. At x 9 it lies well
        // past the bound at 3, which makes the clamping on the stairs visible.
        const engine::Vector3 far = camera->WorldToScreenPoint({9, -2, 0});
        touch->position = {far.x, far.y, 0};
        ghost->movement()->TryMove(touch);
        EXPECT_NEAR(ghost->movement()->target().x, c.boundRight ? 3.0f : 9.6f - ghost->insetRight, 1e-3f);
    }
}

TEST_F(Ghost, TheMouthOpensForFoodAndEatingGivesThePowerUp) {
    House(RoomsHandler::LIVINGROOM);
    Messenger::Broadcast(GhostEvents::OpenMouth);
    EXPECT_EQ(Playing(), "openMouthStart");
    Seconds(0.4);
    EXPECT_EQ(Playing(), "openMouthLoop");
    Seconds(1.0);
    EXPECT_EQ(Playing(), "openMouthLoop") << "the mouth stays open";
    // Closing takes effect at once: idle is expected without a single frame passing.
    Messenger::Broadcast(GhostEvents::CloseMouth);
    EXPECT_EQ(Playing(), "idle");

    // During a medium boo food is refused and the mouth opens only once the boo is over.
    auto v = Victim(2.0f);
    Messenger::Broadcast<bool>(Events::BooButtonPressed, true);
    ASSERT_EQ(Playing(), "booMedium");
    Messenger::Broadcast<FoodType>(GhostEvents::EatIt, FoodType::SODA);
    EXPECT_EQ(ghost->foodState(), FoodType::NONE);
    EXPECT_FALSE(ghost->IsEatReady());
    // The request is kept, not dropped: the boo plays on, and 1.2 s later the mouth opens without
    // being asked again.
    Messenger::Broadcast(GhostEvents::OpenMouth);
    EXPECT_EQ(Playing(), "booMedium");
    Seconds(1.2);
    EXPECT_EQ(Playing(), "openMouthStart");
    Messenger::Broadcast(GhostEvents::CloseMouth);

    Log({"OmNomNom"});
    // Eating takes two steps. This one locks touch and movement, and EatIt then plays the
    // animation and grants the power-up. Both holds must be gone when the meal ends.
    Messenger::Broadcast(Events::StartEatingProcess);
    EXPECT_TRUE(ghost->TouchLocked());
    EXPECT_FALSE(ghost->movement()->movementAllowed);
    Messenger::Broadcast<FoodType>(GhostEvents::EatIt, FoodType::SODA);
    EXPECT_EQ(Count("OmNomNom"), 1);
    EXPECT_TRUE(ghost->IsEating());
    EXPECT_EQ(Playing(), "eatSoda");
    EXPECT_EQ(ghost->foodState(), FoodType::SODA);
    auto soap = engine::GameObject::Find("SoapFloatParticles");
    ASSERT_TRUE(soap);
    EXPECT_TRUE(soap->activeSelf());
    EXPECT_TRUE(soap->GetComponent<engine::ParticleSystem>()->isPlaying());
    Seconds(1.5);
    EXPECT_FALSE(ghost->IsEating());
    EXPECT_FALSE(ghost->TouchLocked());
    EXPECT_TRUE(ghost->movement()->movementAllowed);

    // A room switch puts the particles out; the fade into the next room lights them again.
    Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, room);
    // Only the particles go out with the room. The soda itself is kept, as the soapBoo further
    // down needs it.
    EXPECT_FALSE(soap->activeSelf());
    Messenger::Broadcast(Events::SwitchedRoom);
    Messenger::Broadcast<bool>(Events::DoneFading, false);
    EXPECT_TRUE(soap->activeSelf());
    // The large boo spends the soda with a burst of bubbles.
    Messenger::Broadcast<bool>(Events::BooButtonPressed, true);
    EXPECT_EQ(Playing(), "soapBoo");
    EXPECT_TRUE(engine::GameObject::Find("SoapBubbleBurst")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(soap->activeSelf());
    EXPECT_EQ(ghost->foodState(), FoodType::NONE);
}

TEST_F(Ghost, ASuccessShowsOnlyWhenNothingElsePlaysAndTheSessionEndsInANormalRoom) {
    House(RoomsHandler::LIVINGROOM);
    auto v = Victim(2.0f);
    Messenger::Broadcast<bool>(Events::BooButtonPressed, true);
    // A victim leaving during the boo is not cheered, so the test has to send the broadcast again
    // once the boo and its follow-up are over.
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "oldman");
    EXPECT_EQ(Playing(), "booMedium");
    Seconds(3.0);
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "oldman");
    EXPECT_EQ(Playing(), "success");

    ghost->AddScaredVictim("oldman");
    // Adding the same name twice leaves one entry, so a victim scared again does not count twice.
    ghost->AddScaredVictim("oldman");
    EXPECT_EQ(ghost->ScaredVictims().size(), 1u);
    Log({"EndAllThings", "GhostAsleep"});
    // With this flag set, the next room switch ends the session. The living room serves as the
    // normal room, and the two broadcasts must come in exactly this order.
    RoomsHandler::sessionEnding = true;
    Messenger::Broadcast(Events::SwitchedRoom);
    EXPECT_EQ(events, (std::vector<std::string>{"EndAllThings", "GhostAsleep"}));
    EXPECT_TRUE(ghost->TouchLocked());
    EXPECT_TRUE(ghost->ScaredVictims().empty());
}

TEST_F(Ghost, WithoutItsAnimationsItLogsOnceAndStillFlies) {
    // Must come before House, so the ghost finds no animations when it is set up.
    MeshAssetLoader::ReleaseAll();
    House(RoomsHandler::LIVINGROOM);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "GhostAnimations resource couldn't be loaded"), 1);
    ASSERT_TRUE(ghost->movement());
    auto v = Victim(2.0f);
    Messenger::Broadcast<bool>(Events::BooButtonPressed, true);
    Messenger::Broadcast(GhostEvents::OpenMouth);
    Messenger::Broadcast(Events::Listen);
    Messenger::Broadcast(GhostEvents::VictimCompletelySpawned);
    // Slightly longer than the settling time after a spawn, so listening must end by its timer
    // even though no animation plays to finish it.
    Seconds(1.1);
    EXPECT_FALSE(ghost->IsAnimationBusy());
    EXPECT_FALSE(ghost->IsListening());
}

TEST_F(Ghost, AMismatchedBooIsALoggedErrorNotACrash) {
    House(RoomsHandler::LIVINGROOM);
    auto v = Victim(2.0f);
    Log({"VisibleBigBoo"});
    // Messenger tells broadcasts apart by their argument types, so this one fits no listener. It
    // must end in a logged error, and the ghost must announce no boo although a victim is in
    // reach.
    Messenger::Broadcast(Events::BooButtonPressed); // without the bool every listener takes
    EXPECT_GE(CountLogs(engine::LogType::Error, "BooButtonPressed"), 1);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace Wispen
