// Lures and the bed: light, calls to the victim and its arrival, each kind's effect, touch during
// animations, seats, swipes, the hot spot inside, and the bed driven by its two lamps.
#include "games/ghost_house/house/tests/HouseTestSupport.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/house/Bed.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VumoEvents.h"
#include "games/ghost_house/scenes/GameScenes.h"

#include "engine/core/AwakeBatch.h"

#include <gtest/gtest.h>

#include <functional>

namespace Wispen {
namespace {

using Kind = LureContainer::Interaction;

// Lures built by hand on a bare house and driven through the same touches and broadcasts the game
// uses. No real victim takes part: a test plays the victim's side by broadcasting its arrival,
// then reads from the log which events the lure sent, how many and when.
class HouseLures : public testing::HouseFixture {
protected:
    // The watches are in place before a test makes its first lure, so nothing a lure sends from
    // its first frame on goes uncounted. An event without a watch here is not recorded by this
    // fixture, so a test that counts a new event needs a line for it.
    void SetUp() override {
        HouseFixture::SetUp();
        log.Watch<InteractiveObjectContainer*>(Events::Lure);
        log.Watch<InteractiveObjectContainer*>(Events::SlowLure);
        log.Watch<StoreTransforms::Array>(Events::StopLure);
        log.Watch<LureContainer*>(Events::DoTheDANCE);
        log.Watch<>(Events::StopDance);
        log.Watch<engine::Transform*, InteractiveObjectContainer::ScareLevel>(Events::GetNervous);
        log.Watch<>(Events::SplashVictim);
        log.Watch<bool, bool>(Events::StartSimpleInteract);
        log.Watch<bool, float>(Events::StartLoopingInteract);
        log.Watch<bool>(Events::StartSitInteract);
        log.Watch<bool>(Events::Rise);
        log.Watch<>(Events::StartSleepInteract);
        log.Watch<>(Events::SitUp);
        log.Watch<>(Events::GhostLockedIn);
    }
    // A lure 2 units wide around (x, 0), tapped by its own press parser, with two spots on the
    // floor to its left (the second is where it is used).
    LureContainer* Lure(const char* name, float x, const std::function<void(LureContainer&)>& setUp = {},
                        const std::function<void(engine::GameObject&)>& parts = {}) {
        // The batch lives until the function returns, so it spans the adding of the components as
        // well as the field changes made by setUp below.
        engine::AwakeBatch batch;
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, 0, -0.5f});
        AddAnimator(go);
        go->AddComponent<VumoEvents>();
        auto area = go->AddComponent<CBArea>();
        area->areaName = "TouchArea";
        area->SetBox(-1, -1, 2, 2);
        // A caller that passes parts replaces the default press parser and has to add its own;
        // without one the lure could not be tapped.
        if (parts) parts(*go);
        else go->AddComponent<TouchInputParser>();
        auto lure = go->AddComponent<LureContainer>();
        // For a lure at x = 0 the spots are at -1.5 and -0.5, both at floor height -2. Their order
        // matters: the last one is where the victim has to arrive.
        lure->interactSpots->assign({Spot("Near", x - 1.5f, -2), Spot("At", x - 0.5f, -2)});
        lure->affectLightLevel = 0.3f;
        // This runs after the defaults, so a test can override any of them, as the bed's lamps do
        // when they clear the spots.
        if (setUp) setUp(*lure);
        return lure.get();
    }
    // Plays the victim's walk to its end. The lure learns of an arrival from the position in the
    // broadcast, so the point has to be that of its final spot; the depth is dropped.
    static void Arrive(const LureContainer& lure) {
        const engine::Vector3 p = lure.GetFinalInteractSpot()->position();
        Messenger::Broadcast<engine::Vector2>(Events::Reached, {p.x, p.y});
    }
    engine::Ref<engine::GameObject> Victim(float x) {
        auto go = engine::GameObject::Create("Victim");
        go->SetTag("Victim");
        go->transform()->SetPosition({x, -1.5f, -1});
        auto area = go->AddComponent<CBArea>();
        area->areaName = "ScareArea";
        area->SetBox(-0.5f, -1, 1, 2);
        return go;
    }
};

// The amounts are changes, not levels: each step reads the light anew before acting. With
// affectLightLevel at 0.3, an ordinary lamp adds nothing when the room is entered, then +0.3 and
// -0.3. An inverted one shines while it is off, so entering adds 0.3, switching on takes it away
// and switching off gives it back.
TEST_F(HouseLures, SwitchingChangesTheRoomsLightBySignedAmounts) {
    struct Case {
        bool inverted;
        float onEntering, onSwitchingOn, onSwitchingOff;
    } cases[] = {{false, 0.0f, 0.3f, -0.3f}, {true, 0.3f, -0.3f, 0.3f}};
    float x = -6;
    for (const Case& c : cases) {
        // The step is added before use, so the two lamps stand at -2 and 2 and a tap on one cannot
        // land on the other.
        LureContainer* lamp = Lure("Lamp", x += 4, [&](LureContainer& l) {
            l.invertStates = c.inverted;
            l.interaction = Kind::COSMETIC;
        });
        Frames(2);
        float before = room->GetLightLevel();
        Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, room);
        EXPECT_NEAR(room->GetLightLevel() - before, c.onEntering, 1e-5f) << c.inverted;
        before = room->GetLightLevel();
        Tap(x, 0);
        ASSERT_TRUE(lamp->IsTurnedOn()) << c.inverted;
        EXPECT_NEAR(room->GetLightLevel() - before, c.onSwitchingOn, 1e-5f) << c.inverted;
        before = room->GetLightLevel();
        Tap(x, 0);
        ASSERT_FALSE(lamp->IsTurnedOn()) << c.inverted;
        EXPECT_NEAR(room->GetLightLevel() - before, c.onSwitchingOff, 1e-5f) << c.inverted;
        // Both cases measure the same room, so the first lamp is taken out of play before the
        // second one's changes are read.
        lamp->gameObject()->SetActive(false);
    }
}

// Two separate waits are checked. The call goes out nervousDelay (1.5 s) after the tap, and the
// switch back comes 1 s after the arrival at the final spot, however long the lure has been on by
// then.
TEST_F(HouseLures, ASimpleLureCallsTheVictimAndSwitchesBackASecondAfterItArrives) {
    LureContainer* lamp = Lure("Lamp", 2, [](LureContainer& l) { l.nervousDelay = 1.5f; });
    Frames(2);
    Tap(2, 0);
    const float tapped = engine::Time::time();
    Seconds(2);
    ASSERT_EQ(log.Count(Events::Lure), 1);
    EXPECT_NEAR(log.LastAt(Events::Lure) - tapped, 1.5f, 0.05f);
    Messenger::Broadcast<engine::Vector2>(Events::Reached, {0.0f, -2.0f}); // the first spot only
    Seconds(2);
    // Two seconds after a Reached elsewhere the lure is still on, which shows that the one-second
    // switch back had not been started by it.
    EXPECT_EQ(log.Count(Events::StartSimpleInteract), 0);
    EXPECT_TRUE(lamp->IsTurnedOn());
    Arrive(*lamp);
    EXPECT_EQ(log.Count(Events::StartSimpleInteract), 1);
    const float arrived = engine::Time::time();
    Seconds(1.5);
    EXPECT_FALSE(lamp->IsTurnedOn());
    EXPECT_NEAR(log.LastAt(Events::StopLure) - arrived, 1.0f, 0.05f);
}

// Each row is one kind, with the number of times each event may be sent in the six seconds after a
// tap. The zeros matter as much as the ones: they show that a kind does not also act as another.
// The simple lure is still on at the end because nobody arrives to use it.
TEST_F(HouseLures, EachKindCallsWarnsOrSplashesAsItShould) {
    struct Case {
        const char* name;
        Kind kind;
        float victimAt; // the victim's x; the lure stands at 0
        int lures, dances, stopDances, nervous, splashes;
        bool onAfterSixSeconds;
    } cases[] = {
        {"simple lure", Kind::SIMPLE_LURE, 6, 1, 0, 0, 0, 0, true},
        {"dance, over by itself", Kind::DANCE, 6, 0, 1, 1, 0, 0, false},
        {"nervousness", Kind::NERVOSITY, 6, 0, 0, 0, 1, 0, true},
        {"cosmetic", Kind::COSMETIC, 6, 0, 0, 0, 0, 0, true},
        {"bucket away from the victim", Kind::BUCKET, 6, 0, 0, 0, 1, 0, true},
        {"bucket above the victim", Kind::BUCKET, 0, 0, 0, 0, 0, 1, true},
    };
    // Every row starts with an empty log and its own victim and lure, and both are destroyed at
    // once at the end, since a victim left over at x = 0 would stand under the next row's bucket.
    for (const Case& c : cases) {
        log.Clear();
        auto victim = Victim(c.victimAt);
        LureContainer* lure = Lure(
            "Lure", 0,
            [&](LureContainer& l) {
                l.interaction = c.kind;
                l.bucketSplashAreaName = "Splash";
            },
            [](engine::GameObject& go) {
                go.AddComponent<TouchInputParser>();
                // The splash area hangs below the lure, from -0.5 to 0.5 across and from -3 to 0
                // in height. A victim at 0 overlaps it and is splashed; one at 6 covers 5.5 to
                // 6.5, is missed, and gets nervous instead.
                auto splash = go.AddComponent<CBArea>();
                splash->areaName = "Splash";
                splash->SetBox(-0.5f, -3, 1, 3);
            });
        Frames(2);
        Tap(0, 0);
        Seconds(6);
        EXPECT_EQ(log.Count(Events::Lure), c.lures) << c.name;
        EXPECT_EQ(log.Count(Events::DoTheDANCE), c.dances) << c.name;
        EXPECT_EQ(log.Count(Events::StopDance), c.stopDances) << c.name;
        EXPECT_EQ(log.Count(Events::GetNervous), c.nervous) << c.name;
        EXPECT_EQ(log.Count(Events::SplashVictim), c.splashes) << c.name;
        EXPECT_EQ(lure->IsTurnedOn(), c.onAfterSixSeconds) << c.name;
        lure->gameObject()->SetActive(false);
        engine::Object::DestroyImmediate(lure->gameObject());
        engine::Object::DestroyImmediate(victim);
    }
}

TEST_F(HouseLures, ABigBooEndsADanceAtOnce) {
    LureContainer* radio = Lure("Radio", 0, [](LureContainer& l) { l.interaction = Kind::DANCE; });
    Frames(2);
    Tap(0, 0);
    // Two seconds in, the dance is still going, so the switch off that follows is due to the boo
    // and not to the dance's own end.
    Seconds(2);
    ASSERT_TRUE(radio->IsTurnedOn());
    Messenger::Broadcast(Events::VisibleBigBoo);
    EXPECT_FALSE(radio->IsTurnedOn());
    EXPECT_EQ(log.Count(Events::StopDance), 1);
    // This takes the time to seven seconds after the tap, past the six within which an undisturbed
    // dance ends by itself, so a leftover timer would show up as a second StopDance.
    Seconds(5); // the dance's own switch back was cancelled
    EXPECT_EQ(log.Count(Events::StopDance), 1);
}

// The second tap comes about 0.4 s into a switching-on animation of 1 s. With an interrupt time of
// 0 it is ignored and the lure goes on to its on animation; with 0.3 that moment has already
// passed, so the tap turns the lure off through its stop animation.
TEST_F(HouseLures, TouchWaitsForTheSwitchingAnimationUnlessAnInterruptTimeIsSet) {
    struct Case {
        float interruptStartTime;
        bool offAfterASecondTap;
    } cases[] = {{0.0f, false}, {0.3f, true}};
    float x = -6;
    for (const Case& c : cases) {
        LureContainer* tap = Lure("Tap", x += 4, [&](LureContainer& l) {
            l.interaction = Kind::COSMETIC;
            l.startAnimations = Anims("Ghost_Giggle_1"); // 1 s
            l.stopAnimations = Anims("Ghost_Boo_Medium_1");
            l.interruptStartTime = c.interruptStartTime;
        });
        Frames(2);
        Tap(x, 0);
        EXPECT_EQ(tap->activeAnimator(), tap->startAnimator());
        Seconds(0.4);
        Tap(x, 0);
        EXPECT_EQ(!tap->IsTurnedOn(), c.offAfterASecondTap) << c.interruptStartTime;
        if (c.offAfterASecondTap) {
            EXPECT_EQ(tap->activeAnimator(), tap->stopAnimator());
            Seconds(1.2);
            EXPECT_EQ(tap->activeAnimator(), tap->offAnimator());
        } else {
            // Together with the 0.4 s before the tap this makes 1.1 s, just past the end of the 1
            // s start animation.
            Seconds(0.7);
            EXPECT_EQ(tap->activeAnimator(), tap->onAnimator());
        }
        tap->gameObject()->SetActive(false);
    }
}

// The victim is seated first, then each row ends the sitting in its own way. A tap sends Rise and
// turns the chair off; a boo turns it off without Rise. A rise time of 0 means no timed rise, even
// after ten seconds.
TEST_F(HouseLures, ASeatedVictimRisesByTapOrByTimeButNotByABoo) {
    struct Case {
        const char* name;
        float riseAfterSeconds;
        std::function<void(HouseLures&)> act;
        int rises, slowLures;
        bool on;
    } cases[] = {
        {"switched off by a tap", 0, [](HouseLures& t) { t.Tap(0, 0); }, 1, 0, false},
        {"a big boo", 0, [](HouseLures&) { Messenger::Broadcast(Events::HiddenBigBoo); }, 0, 0, false},
        {"no rise time", 0, [](HouseLures& t) { t.Seconds(10); }, 0, 0, true},
        {"rising after 2 s", 2, [](HouseLures& t) { t.Seconds(3.5); }, 1, 1, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        LureContainer* chair = Lure("Chair", 0, [&](LureContainer& l) {
            l.interaction = Kind::SIT;
            l.riseAfterSeconds = c.riseAfterSeconds;
            l.timeAfterRiseLure = 1;
        });
        Frames(2);
        Tap(0, 0);
        Seconds(1.5);
        Arrive(*chair);
        ASSERT_EQ(log.Count(Events::StartSitInteract), 1) << c.name;
        EXPECT_EQ(chair->VictimInteractingOnMe(), InteractiveObjectContainer::InteractType::SIT) << c.name;
        c.act(*this);
        EXPECT_EQ(log.Count(Events::Rise), c.rises) << c.name;
        EXPECT_EQ(log.Count(Events::SlowLure), c.slowLures) << c.name;
        EXPECT_EQ(chair->IsTurnedOn(), c.on) << c.name;
        chair->gameObject()->SetActive(false);
        engine::Object::DestroyImmediate(chair->gameObject());
    }
}

// The steps share one curtain and each starts from the state the last one left, so their order is
// part of the test. A swipe has a fixed direction, left for on and right for off, and repeating it
// changes nothing, while a tap toggles.
TEST_F(HouseLures, ASwipeLureSwitchesBySwipesAndByTapsOnItsPressParser) {
    LureContainer* curtain = Lure(
        "Curtain", 0,
        [](LureContainer& l) {
            l.interaction = Kind::COSMETIC;
            l.leftSwipeToTurnOnRightSwipeToTurnOff = true;
        },
        [](engine::GameObject& go) {
            // Two parsers share the object: one follows moves for the swipes, the other takes
            // presses. The press parser is told to give up when the finger moves, so that a swipe
            // is not also counted as a tap, which would toggle the lure a second time.
            auto drag = go.AddComponent<TouchInputParser>();
            drag->TouchParseType = TouchInputParser::ParseType::Move;
            go.AddComponent<TouchInputParser>()->pressDisableIfMove = true;
        });
    Frames(2);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool on;
    } steps[] = {
        {"right swipe while off", [&] { Swipe(0, 0, 0.8f); }, false},
        {"left swipe while off", [&] { Swipe(0, 0, -0.8f); }, true},
        {"left swipe while on", [&] { Swipe(0, 0, -0.8f); }, true},
        {"right swipe while on", [&] { Swipe(0, 0, 0.8f); }, false},
        {"tap", [&] { Tap(0, 0); }, true},
        {"another tap", [&] { Tap(0, 0); }, false},
    };
    for (const Step& s : steps) {
        s.act();
        Frames(2);
        EXPECT_EQ(curtain->IsTurnedOn(), s.on) << s.name;
    }
}

TEST_F(HouseLures, TouchIsRefusedAtTheEndOfTheGameAndWhileLockedForAwhile) {
    LureContainer* lamp = Lure("Lamp", 0, [](LureContainer& l) { l.interaction = Kind::COSMETIC; });
    Frames(2);
    lamp->DisableTouchEntirelyForAwhile(1.0f);
    Tap(0, 0);
    EXPECT_FALSE(lamp->IsTurnedOn()) << "locked for a while";
    Seconds(1.1);
    Tap(0, 0);
    EXPECT_TRUE(lamp->IsTurnedOn()) << "the lock is over";
    // The lamp is on at this point, so an accepted tap would turn it off; still being on is the
    // proof of refusal. This step comes last because the test has no way back from the end of the
    // game.
    Messenger::Broadcast(Events::EndAllThings);
    Tap(0, 0);
    EXPECT_TRUE(lamp->IsTurnedOn()) << "after the end of the game";
}

// The two ways of closing on a hidden ghost are set against each other: an ordinary switch off
// keeps it inside and reports GhostLockedIn, while a hidden boo turns the lure off and empties the
// hot spot.
TEST_F(HouseLures, SwitchingOffWithTheGhostInsideLocksItInAndAHiddenBooLetsItOut) {
    LureContainer* wardrobe = Lure(
        "Wardrobe", 0,
        [](LureContainer& l) {
            l.interaction = Kind::COSMETIC;
            l.stopAnimations = Anims("Ghost_Giggle_1");
        },
        [](engine::GameObject& go) {
            go.AddComponent<TouchInputParser>();
            auto area = go.AddComponent<CBArea>();
            area->areaName = "CBArea";
            area->SetBox(-1, -1, 2, 2);
            auto spot = engine::GameObject::Create("GhostSpot");
            spot->transform()->SetParent(go.transform(), false);
            go.AddComponent<HotSpotContainer>();
        });
    Frames(2);
    ASSERT_NE(wardrobe->hotSpot(), nullptr);
    EXPECT_FALSE(wardrobe->hotSpot()->enabled()) << "the hot spot opens only while the lure is on";
    Tap(0, 0);
    EXPECT_TRUE(wardrobe->hotSpot()->enabled());
    // The ghost's entry is played by calling the hot spot directly; there is no ghost object in
    // this test.
    wardrobe->hotSpot()->OnGhostInside();
    // The hidden ghost holds the object's touch; the switch off comes from the victim's side.
    Tap(0, 0);
    EXPECT_TRUE(wardrobe->IsTurnedOn());
    wardrobe->SwitchState();
    EXPECT_EQ(log.Count(Events::GhostLockedIn), 1);
    // The stop animation lasts 1 s, so it is over before the wardrobe is switched on again for the
    // second round.
    Seconds(1.2);
    wardrobe->SwitchState();
    wardrobe->hotSpot()->OnGhostInside();
    Messenger::Broadcast(Events::HiddenBigBoo);
    EXPECT_FALSE(wardrobe->IsTurnedOn());
    EXPECT_FALSE(wardrobe->hotSpot()->ContainsGhost());
}

// [SECTION] The bed -------------------------------------------------------------------------------

class HouseBed : public HouseLures {
protected:
    void SetUp() override {
        HouseLures::SetUp();
        // The lamps are cosmetic and have no spots, so they call nobody themselves and a Lure in
        // the log comes from the bed. They are made before the bed because it is given their
        // transforms.
        lamps = Lure("BedLamps", -3, [](LureContainer& l) {
            l.interaction = Kind::COSMETIC;
            l.interactSpots->clear();
        });
        ceiling = Lure("CeilingLight", 3, [](LureContainer& l) {
            l.interaction = Kind::COSMETIC;
            l.interactSpots->clear();
        });
        engine::AwakeBatch batch;
        auto go = engine::GameObject::Create("Bed");
        bed = go->AddComponent<BedContainer>().get();
        bed->interactSpots->assign({Spot("BedNear", -1, -2), Spot("BedSide", 0, -2)});
        bed->oldManInteractSpot = Spot("OldMansSide", 0.5f, -2);
        bed->bedLampsTransform = lamps->GetTransform() ? lamps->GetTransform() : lamps->transform().get();
        bed->ceilingLightTransform = ceiling->transform().get();
        bed->nervousDelay = 1.0f;
    }
    void ArriveAtBed(engine::Transform* at) {
        const engine::Vector3 p = at->position();
        Messenger::Broadcast<engine::Vector2>(Events::Reached, {p.x, p.y});
    }
    // The current victim is static and would outlive the test, leaving the next one with the old
    // man's side of the bed.
    void TearDown() override {
        VictimMetaData::currentVictim.clear();
        HouseLures::TearDown();
    }
    LureContainer *lamps = nullptr, *ceiling = nullptr;
    BedContainer* bed = nullptr;
};

// The taps turn the lamps on, off after half a second, and on again at once. The first call, due
// after 1 s, is dropped by the switch off, so a single call remains, timed from the last tap.
TEST_F(HouseBed, LampsSwitchedTwiceInQuickSuccessionCallOnceAfterTheSecond) {
    Frames(2);
    Tap(-3, 0);
    Seconds(0.5);
    Tap(-3, 0);
    Tap(-3, 0);
    const float last = engine::Time::time();
    Seconds(2);
    ASSERT_EQ(log.Count(Events::Lure), 1);
    EXPECT_NEAR(log.LastAt(Events::Lure) - last, 1.0f, 0.05f);
}

TEST_F(HouseBed, TheLampsSeatTheVictimTheCeilingLightPutsItToSleepAndDarknessGetsItUp) {
    // Set before the lamps are tapped, because the bed's spots depend on who the victim is: for
    // the old man the last spot becomes his own side, and arriving there is what seats him.
    VictimMetaData::currentVictim = "oldman";
    Frames(2);
    Tap(-3, 0);
    Seconds(1.5);
    ASSERT_EQ(log.Count(Events::Lure), 1);
    EXPECT_EQ(bed->GetInteractSpots()->back(), bed->oldManInteractSpot) << "the old man's own side";
    ArriveAtBed(bed->interactSpots->front());
    EXPECT_EQ(log.Count(Events::StartSitInteract), 0) << "not yet at the bed";
    ArriveAtBed(bed->oldManInteractSpot);
    EXPECT_EQ(log.Count(Events::StartSitInteract), 1);
    EXPECT_EQ(bed->VictimInteractingOnMe(), InteractiveObjectContainer::InteractType::SIT);
    // The steps build on each other. The ceiling light going on puts the seated victim to sleep,
    // going off sits it up, and going on again puts it back to sleep. The last tap turns the
    // bedside lamps off, which gets the victim up straight from sleep.
    struct Step {
        float tapX;
        const char* event;
        InteractiveObjectContainer::InteractType after;
    } steps[] = {{3, Events::StartSleepInteract, InteractiveObjectContainer::InteractType::SLEEP},
                 {3, Events::SitUp, InteractiveObjectContainer::InteractType::SIT},
                 {3, Events::StartSleepInteract, InteractiveObjectContainer::InteractType::SLEEP},
                 {-3, Events::Rise, InteractiveObjectContainer::InteractType::NONE}};
    for (const Step& s : steps) {
        // StartSleepInteract is expected in two of the steps, so each step checks for one more
        // than before rather than for a fixed total.
        const int before = log.Count(s.event);
        Tap(s.tapX, 0);
        EXPECT_EQ(log.Count(s.event), before + 1) << s.event;
        EXPECT_EQ(bed->VictimInteractingOnMe(), s.after) << s.event;
        Seconds(0.2);
    }
}

// The broadcast's value is how long the change of pose takes, and touch on both lamps is locked
// for that long: a tap at once is refused, one after 1.1 s is taken.
TEST_F(HouseBed, ThePoseChangeOfTheVictimLocksBothLamps) {
    Frames(2);
    Messenger::Broadcast<float>(Events::VictimSwitchingState, 1.0f);
    for (LureContainer* l : {lamps, ceiling}) EXPECT_TRUE(l->touchDisabledForAwhile());
    Tap(-3, 0);
    EXPECT_FALSE(lamps->IsTurnedOn());
    Seconds(1.1);
    Tap(-3, 0);
    EXPECT_TRUE(lamps->IsTurnedOn());
}

} // namespace
} // namespace Wispen

namespace Wispen {
namespace {

// The real bedroom scene is loaded here instead of hand-made lures, to check that its bed finds
// the lamp and the ceiling light and that the lamp's tap reaches the room's light and the bed's
// call.
TEST_F(HouseLures, TheBedroomIsFurnishedWithItsLampsItsCeilingLightAndItsBed) {
    // The scenes have to be registered before the bedroom can be loaded by name.
    RegisterGhostHouseScenes();
    RoomsHandler::setupGame = true; // the room switches itself in without bringing the base along
    engine::SceneManager::LoadScene(RoomsHandler::BEDROOM, engine::LoadSceneMode::Additive);
    Seconds(2);
    VirtualTouch::inputBusy = false; // (the base's rooms handler would hand input back after the switch)
    auto lampObject = engine::GameObject::Find("BedLamp");
    auto bedObject = engine::GameObject::Find("BedInteract");
    ASSERT_TRUE(lampObject && bedObject);
    auto lamp = lampObject->GetComponent<LureContainer>();
    auto roomBed = bedObject->GetComponent<BedContainer>();
    ASSERT_TRUE(lamp && roomBed);
    EXPECT_EQ(roomBed->bedLamps(), lamp.get());
    ASSERT_NE(roomBed->ceilingLight(), nullptr);
    EXPECT_EQ(roomBed->ceilingLight()->gameObject()->name(), "CeilingLight");
    ASSERT_NE(RoomsHandler::activeRoom, nullptr);
    const float before = RoomsHandler::activeRoom->GetLightLevel();
    const engine::Vector3 at = lamp->transform()->position();
    Tap(at.x, at.y + 1.5f);
    EXPECT_TRUE(lamp->IsTurnedOn());
    EXPECT_NEAR(RoomsHandler::activeRoom->GetLightLevel() - before, lamp->affectLightLevel, 1e-5f);
    // Without this the check above would also pass for a lamp that changes nothing, since the
    // expected change is read from the lamp itself.
    EXPECT_GT(lamp->affectLightLevel, 0.0f);
    Seconds(1.5);
    EXPECT_EQ(log.Count(Events::Lure), 1) << "the lamps call the victim to bed";
    RoomsHandler::setupGame = false;
}

} // namespace
} // namespace Wispen
