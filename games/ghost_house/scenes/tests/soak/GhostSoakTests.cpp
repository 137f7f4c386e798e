// The ghost house left running for a quarter of an hour of game time: entered from the shell,
// played with scripted touches (the ghost dragged about the room, the boo button pressed), its
// clock run at a raised time scale so that every frame still runs the game's own logic. Between
// the fifth and the fifteenth minute nothing may pile up (objects, components, subscriptions,
// victims, food); once the game time is out the next room ends the session, and the home button
// takes the child cleanly back to the menu. A second run presses the boo button at every other
// move, now far from the victim, now beside it. Its own binary, so that ctest starts it first.
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/scenes/tests/HostedHouseFixture.h"

#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/ShellBridge.h"
#include "games/ghost_house/victims/Victim.h"

#include "app/startup/AppStartup.h"
#include "menu/scene/MenuScene.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

namespace Wispen {
namespace {

// What a long session must not accumulate. A victim's template stays loaded once the victim has
// come into the house (below "VictimTemplates", switched off), beside the one in play; the victims'
// own objects are counted apart from the rest of the game's.
struct Census {
    size_t gameObjects = 0, components = 0, templates = 0, playing = 0, victimObjects = 0, victimComponents = 0,
           food = 0;
    int subscriptions = 0;
    static Census Take() {
        Census c;
        c.gameObjects = engine::Object::FindObjectsOfType<engine::GameObject>(true).size();
        c.components = engine::Object::FindObjectsOfType<engine::Component>(true).size();
        for (const auto& v : engine::Object::FindObjectsOfType<VictimContainer>(true)) {
            auto parent = v->transform()->parent();
            if (parent && parent->gameObject()->name() == "VictimTemplates") ++c.templates;
            else ++c.playing;
            c.victimObjects += v->GetComponentsInChildren<engine::Transform>(true).size();
            c.victimComponents += v->GetComponentsInChildren<engine::Component>(true).size();
        }
        c.food = engine::Object::FindObjectsOfType<FoodContainer>(true).size();
        c.subscriptions = Messenger::TotalListenerCount();
        c.others = c.otherObjects();
        c.otherComps = c.otherComponents();
        return c;
    }
    size_t otherObjects() const { return gameObjects - victimObjects; }
    size_t otherComponents() const { return components - victimComponents; }
    void Widen(const Census& o) {
        gameObjects = std::max(gameObjects, o.gameObjects);
        components = std::max(components, o.components);
        templates = std::max(templates, o.templates);
        playing = std::max(playing, o.playing);
        food = std::max(food, o.food);
        subscriptions = std::max(subscriptions, o.subscriptions);
        // (the rest of the game's objects, widened apart from the victims')
        others = std::max(others, o.otherObjects());
        otherComps = std::max(otherComps, o.otherComponents());
    }
    size_t others = 0, otherComps = 0;
};
std::ostream& operator<<(std::ostream& os, const Census& c) {
    return os << c.gameObjects << " objects (" << c.others << " outside the victims), " << c.components
              << " components (" << c.otherComps << "), " << c.subscriptions << " subscriptions, " << c.templates
              << " victim templates, " << c.playing << " victims in play, " << c.food << " food";
}

// Each room brings its own objects and listeners (a kitchen's lures, spider and bowl outweigh a
// bathroom's), so a census is only compared with one taken in the same room.
struct RoomCensus {
    std::map<std::string, Census> rooms;
    Census all;
    void Take() {
        const Census c = Census::Take();
        rooms[RoomsHandler::CurrentRoomName()].Widen(c);
        all.Widen(c);
    }
};
std::ostream& operator<<(std::ostream& os, const RoomCensus& r) {
    for (const auto& [room, c] : r.rooms) os << "\n  " << room << ": " << c;
    return os;
}

class GhostSoak : public testing::HostedHouseFixture {
protected:
    static constexpr float kTimeScale = 8.0f;
    void SetUp() override {
        HostedHouseFixture::SetUp();
        StartApp(320, 180, [] { engine::Random::InitState(7); });
    }
    void TearDown() override {
        subs.clear();
        HostedHouseFixture::TearDown();
    }
    engine::Vector2 Pixel(engine::Vector3 world) {
        auto camera = engine::Camera::main();
        if (!camera) return {0, 0};
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // One scripted move of the child's: the ghost taken from where it is to a point of the room,
    // or, every third move, the boo button pressed. A child who boos often presses it at every
    // other move, and every fourth move takes the ghost to the victim first so that those boos
    // reach it.
    void Play(int move) {
        if (move % (frequentBoos ? 2 : 3) == (frequentBoos ? 1 : 2)) {
            if (auto button = engine::GameObject::Find("BooButton")) {
                const engine::Vector2 at = Pixel(button->transform()->position());
                engine::Input::InjectTouch(2, engine::TouchPhase::Began, at);
                Frames(2);
                engine::Input::InjectTouch(2, engine::TouchPhase::Ended, at);
                Frames(1);
                ++presses;
            }
            return;
        }
        // A victim scared out of the room is followed: the boo button wakes again only in the
        // next room.
        if (frequentBoos && followOut) {
            if (ThroughADoor()) followOut = false;
            return;
        }
        if (frequentBoos && move % 4 == 2) {
            if (auto victim = engine::GameObject::FindWithTag("Victim")) {
                const engine::Vector3 v = victim->transform()->position();
                DragGhostTo({v.x + (v.x > 0 ? -1.0f : 1.0f), v.y + 1.0f, 0});
                return;
            }
        }
        // Now and then through one of the room's doors; else somewhere in the room.
        if (move % 12 == 0) {
            if (ThroughADoor()) return;
        }
        DragGhostTo({engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-2.5f, 1.5f), 0});
    }
    // The ghost picked up by the finger under it and let go with the ghost at `to`.
    void DragGhostTo(engine::Vector3 to) {
        GhostContainer* ghost = GhostContainer::instance;
        if (!ghost) return;
        const float offset = ghost->GetTouchOffset();
        const engine::Vector3 g = ghost->transform()->position();
        // (taken now higher, now lower on its body, as a bowl before it may take the lower touch)
        const float grip = 0.6f + 0.4f * static_cast<float>(move % 3);
        const engine::Vector3 from{g.x, g.y + grip, 0}, end{to.x, to.y - offset, 0};
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, Pixel(from));
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            engine::Input::InjectTouch(1, engine::TouchPhase::Moved, Pixel(from + (end - from) * t));
            Frames(1);
        }
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, Pixel(end));
        Frames(1);
    }
    bool ThroughADoor() {
        CRoom* room = RoomsHandler::GetCurrentRoom();
        if (!room || DoorContainer::switching) return false;
        auto doors = room->GetComponentsInChildren<DoorContainer>();
        if (doors.empty()) return false;
        auto& door = doors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(doors.size())))];
        DragGhostTo(door->transform()->position());
        return true;
    }
    // Plays on until the game has counted `until` seconds, taking a census now and then into
    // `widest` when given.
    void PlayUntil(float until, RoomCensus* widest = nullptr) {
        int frame = 0;
        while (RoomsHandler::totalGameTime < until && !HasFatalFailure()) {
            Frames(1);
            if (++frame % 20 == 0) Play(move++);
            if (widest && frame % 60 == 0) widest->Take();
        }
    }
    // Nothing added between the two spans, room for room (at least one room seen in both).
    static void ExpectNothingPiledUp(const RoomCensus& early, const RoomCensus& late) {
        SCOPED_TRACE(::testing::Message() << "earlier:" << early << "\nlater:" << late);
        // (each of the five victims, once it has come into the house, stays loaded as a template;
        // one plays at a time, a second only while one runs out as the next walks in; beyond those
        // nothing may be added)
        EXPECT_LE(late.all.templates, RoomsHandler::victimNames.size());
        EXPECT_LE(late.all.playing, 2u);
        EXPECT_LE(late.all.food, std::max<size_t>(early.all.food, 3));
        int compared = 0;
        for (const auto& [room, l] : late.rooms) {
            auto e = early.rooms.find(room);
            if (e == early.rooms.end()) continue;
            ++compared;
            SCOPED_TRACE(room);
            EXPECT_LE(l.others, e->second.others);
            EXPECT_LE(l.otherComps, e->second.otherComps);
            // (a switched-off template listens to nothing; only a second victim in play, one running
            // out as the next walks in, adds its listeners)
            const int moreInPlay = l.playing > e->second.playing ? static_cast<int>(l.playing - e->second.playing) : 0;
            EXPECT_LE(l.subscriptions, e->second.subscriptions + 8 * moreInPlay);
        }
        EXPECT_GE(compared, 1) << "no room seen in both spans";
    }
    std::vector<Subscription> subs;
    int move = 0, presses = 0;
    bool frequentBoos = false, followOut = false;
};

TEST_F(GhostSoak, AQuarterOfAnHourOfPlayEndsTheSessionWithNothingPilingUpAndGoesHome) {
    EnterTheGame();
    if (HasFatalFailure()) return;

    int spawned = 0, asleep = 0, ended = 0;
    subs.push_back(Messenger::AddListener<engine::GameObject*>(Events::Spawn, [&](engine::GameObject*) { ++spawned; }));
    subs.push_back(Messenger::AddListener<>(Events::GhostAsleep, [&] { ++asleep; }));
    subs.push_back(Messenger::AddListener<>(GhostEvents::EndAllThings, [&] { ++ended; }));

    // The game started its own clock as it set up.
    EXPECT_TRUE(RoomsHandler::RHandler->CountingGameTime());
    engine::Time::SetTimeScale(kTimeScale);
    // (the ghost wanders from room to room: each room seen in the last two and a half minutes is
    // held against its widest from minute five on)
    PlayUntil(300.0f);
    RoomCensus early, late;
    PlayUntil(750.0f, &early);
    PlayUntil(899.0f, &late);
    const int spawnedInPlay = spawned;
    EXPECT_GT(spawnedInPlay, 3) << "victims kept coming";
    ExpectNothingPiledUp(early, late);
    EXPECT_FALSE(RoomsHandler::sessionEnding);
    EXPECT_EQ(asleep, 0);

    // Time is out: the session ends when the ghost next comes into a normal room.
    ASSERT_TRUE(FramesUntil([] { return RoomsHandler::sessionEnding; }, 20.0));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(asleep, 0) << "not before the next room";
    for (int tries = 0; tries < 40 && asleep == 0; ++tries) {
        if (RoomsHandler::IsNormalRoomName(RoomsHandler::CurrentRoomName())) ThroughADoor();
        else if (!ThroughADoor()) Frames(1);
        Frames(240);
    }
    EXPECT_TRUE(RoomsHandler::IsNormalRoomName(RoomsHandler::CurrentRoomName()));
    EXPECT_EQ(asleep, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(spawned, spawnedInPlay) << "no victim comes once the session is over";

    // Home.
    GoHome();
    EXPECT_EQ(Errors(), 0);
}

// A child who presses the boo button at every other move, now with the ghost far from the victim,
// now beside it, and follows a victim scared out of the room: ten minutes of that add nothing between the fourth and
// the tenth, and leaving in the middle of play cleans up.
TEST_F(GhostSoak, BoosAtEveryOtherMoveAddNothingAndLeaveCleanly) {
    EnterTheGame();
    if (HasFatalFailure()) return;
    int boos = 0, frights = 0;
    subs.push_back(Messenger::AddListener<bool>(Events::BooButtonPressed, [&](bool) { ++boos; }));
    subs.push_back(Messenger::AddListener<>(VictimEvents::Scared, [&] { ++frights; }));
    subs.push_back(Messenger::AddListener<>(VictimEvents::StartRunningOut, [&] { followOut = true; }));
    frequentBoos = true;
    engine::Time::SetTimeScale(kTimeScale);
    PlayUntil(240.0f);
    RoomCensus early, late;
    PlayUntil(450.0f, &early);
    PlayUntil(600.0f, &late);
    engine::Time::SetTimeScale(1.0f);
    SCOPED_TRACE(::testing::Message() << presses << " presses, " << boos << " boos, " << frights << " frights");
    // (a press before an event has enabled the button again boos nothing, so most presses far
    // from the victim are taken by the ones before them)
    EXPECT_GE(presses, 60);
    EXPECT_GE(boos, 20);
    EXPECT_GE(frights, 5) << "boos that reached the victim";
    ExpectNothingPiledUp(early, late);
    GoHome();
    EXPECT_EQ(Errors(), 0);
}

} // namespace
} // namespace Wispen
