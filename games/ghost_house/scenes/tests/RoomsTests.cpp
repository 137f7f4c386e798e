// Rooms: a door switch with its fade and input hold, the room events' order, victims per room,
// power-ups, the attic camera's pan, the fade quad, the light camera's base light and layer, and the
// music back from the background.
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/LayerMask.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/SceneButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Wispen {
namespace {

// The fixture puts the game's statics back to known values around each test, since rooms,
// listeners, touch and door flags live outside a scene and would carry over from one test to the
// next. A test then either loads the Base scene or builds a few objects by hand, steps frames with
// Frames or Seconds, and watches what is broadcast through Messenger.
class GhostRooms : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        Messenger::Cleanup();
        RegisterGhostHouseScenes();
        RoomsHandler::Reset();
        // The Base scene opens in this room for a test that sets no preference, as the attic test
        // relies on; a stored count of finished tutorials sends the door test to the north hallway
        // instead.
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        DeviceMemory::isLow = false;
        // The screen counts as black at the start, which is why the fade quad's test finds a fade
        // in needed before it has broadcast anything.
        FadeQuadContainer::isBlack = true;
        VirtualTouch::inputBusy = false;
        DoorContainer::switching = false;
        // A static pointer, so a camera noted by an earlier test would otherwise still be held
        // here.
        RoomCameraContainer::removeCam = nullptr;
    }
    // The game's own statics are cleared while the engine is still up; the base fixture's teardown
    // has to come last.
    void TearDown() override {
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        VirtualTouch::inputBusy = false;
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // Turns seconds into whole frames at 60 a second. The added 0.5 rounds to the nearest frame,
    // so a product that lands just under a whole number does not lose one: 0.9 s gives 54 frames,
    // 1.3 s gives 78.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(GhostRooms, ADoorFadesSwitchesRoomsAndHoldsInputAfterTheSwitch) {
    // Must be stored before the scene loads: with three finished tutorials the game opens in the
    // hallway, where the bedroom door is, and not in the attic named by SetUp.
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    // No victims: one who greets the ghost frees the input when his greeting ends, and when he
    // gets to it depends on how fast his animations load in the background.
    const std::vector<std::string> names = RoomsHandler::victimNames;
    RoomsHandler::victimNames.clear();
    // Puts the names back on every way out of the test, including an ASSERT that returns early. It
    // holds a reference, so the copy in names has to be declared before it and thus outlives it.
    struct Restore {
        const std::vector<std::string>& names;
        ~Restore() { RoomsHandler::victimNames = names; }
    } restore{names};
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(0.5);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    EXPECT_TRUE(VirtualTouch::inputBusy) << "input waits after the first switch too";
    // With the half second above this makes 1.8 s since the load, so a hold of 1.3 s has run out
    // even if the first room came in as late as 0.5 s.
    Seconds(1.3);
    EXPECT_FALSE(VirtualTouch::inputBusy);

    std::vector<std::string> seen;
    // Notes the current room's name at the moment of the event along with the target's. An old
    // room still in place would show before the arrow; the expected entry has nothing there.
    auto pre = Messenger::AddListener<CRoom*>(Events::PreSwitchRoom, [&](CRoom* to) {
        seen.push_back("pre:" + RoomsHandler::CurrentRoomName() + "->" + to->gameObject()->name());
    });
    // Below zero stands for "not switched yet", which the ASSERT_GE further down relies on.
    float switchedAt = -1;
    auto switched = Messenger::AddListener<>(Events::SwitchedRoom, [&] {
        seen.push_back("switched:" + RoomsHandler::CurrentRoomName());
        switchedAt = engine::Time::time();
    });
    // Keeps the length of each fade asked for, so that the check sees both how many there were and
    // how long: one, of 1 second.
    std::vector<float> fades;
    auto fade = Messenger::AddListener<float>(Events::FadeToBlack, [&](float t) { fades.push_back(t); });

    // Let go of the ghost in the bedroom door (x -7.1).
    ASSERT_NE(GhostContainer::instance, nullptr);
    // Sets the ghost straight into the doorway instead of dragging it there, so no touch exists
    // and the release that follows carries a null one.
    GhostContainer::instance->PlaceAt({-7.1f, -1.2f, -1.5f});
    // The payload type is spelled out because a bare nullptr would be deduced as its own type and
    // not as the touch pointer.
    Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, nullptr);
    EXPECT_TRUE(fades.empty()) << "the switch waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(fades, std::vector<float>{1.0f});
    EXPECT_TRUE(VirtualTouch::inputBusy);
    // With the frame above this comes to 55 frames, about 0.92 s after the release, so the fade of
    // 1 s is still running and the old room must still be current.
    Seconds(0.9);
    EXPECT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH) << "the room goes after the fade";
    // (the next room loads in the background: on a loaded machine it may take a few frames more)
    ASSERT_TRUE(FramesUntil([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::BEDROOM; }));
    // The outer parentheses keep the comma between the two strings from splitting the macro's
    // arguments.
    EXPECT_EQ(seen, (std::vector<std::string>{"pre:->BedRoom", "switched:BedRoom"}))
        << "between the rooms there is no current room";
    EXPECT_FALSE(engine::GameObject::Find("HallwayNorth")) << "the old room is gone";
    // The ghost comes out of the bedroom's door back to the hallway (x -7.1), a step inside.
    EXPECT_NEAR(GhostContainer::instance->transform()->position().x, -7.1f + 2.2f, 0.3f);
    // The switch came about 1.03 s after the release; the hold lasts 1.3 s from it.
    ASSERT_GE(switchedAt, 0.0f);
    // Time is counted from the switch and not from the release, because the background load makes
    // the moment of the switch vary. The two checks at 1.2 s and 1.4 s then close in on the 1.3 s
    // hold from both sides.
    const auto sinceSwitch = [&] { return engine::Time::time() - switchedAt; };
    while (sinceSwitch() < 1.2f) Frames(1);
    EXPECT_TRUE(VirtualTouch::inputBusy);
    while (sinceSwitch() < 1.4f) Frames(1);
    EXPECT_FALSE(VirtualTouch::inputBusy);
}

// The second name is kept out of the room given third, unless a fourth argument names who goes
// there. With a room given first, the second name is put into that one instead.
TEST_F(GhostRooms, VictimsFillTheNormalRoomsAndNeverFailWhenNamesRunOut) {
    const std::vector<std::string> five{"oldman", "grandma", "boy", "girl", "twins"};
    // Repeated because a filling that put the old man in the kitchen now and then could pass a
    // single round.
    for (int i = 0; i < 20; ++i) {
        RoomsHandler::SetVictimsInRooms({}, "oldman", "Kitchen", {}, five);
        EXPECT_NE(RoomsHandler::VictimsInRooms["Kitchen"], "oldman");
        EXPECT_EQ(RoomsHandler::VictimsInRooms.size(), 5u);
        // A set drops duplicates, so five distinct names over five rooms mean that nobody was
        // placed twice.
        std::set<std::string> distinct;
        for (auto& [room, victim] : RoomsHandler::VictimsInRooms) distinct.insert(victim);
        EXPECT_EQ(distinct.size(), 5u);
    }
    // A name given for the kitchen decides who is there, even though the old man is barred from
    // that room in the same call.
    RoomsHandler::SetVictimsInRooms({}, "oldman", "Kitchen", "boy", five);
    EXPECT_EQ(RoomsHandler::VictimsInRooms["Kitchen"], "boy");
    // A victim forced into a room outside the five leaves four names for five rooms.
    RoomsHandler::SetVictimsInRooms("Attic", "oldman", {}, {}, five);
    // The old man in the attic plus the four names left over make five entries, so one of the
    // normal rooms has none.
    EXPECT_EQ(RoomsHandler::VictimsInRooms.size(), 5u);
    // Two names fill two rooms, and the rooms left over get no entry at all instead of an empty or
    // repeated name.
    RoomsHandler::SetVictimsInRooms({}, {}, {}, {}, {"oldman", "boy"});
    EXPECT_EQ(RoomsHandler::VictimsInRooms.size(), 2u);
}

// An empty string means the room has no power-up. Low memory takes it from the nursery and the
// kitchen but leaves the living room's, and the attic has none even with memory to spare.
TEST_F(GhostRooms, PowerUpsByRoomAndMemory) {
    struct Case {
        std::string room;
        bool lowMemory;
        std::string powerUp;
    } cases[] = {{"LivingRoom", false, "PlumBowl"},
                 {"LivingRoom", true, "PlumBowl"},
                 {"Nursery", false, "Soda"},
                 {"Nursery", true, ""},
                 {"Kitchen", false, "ChiliBowl"},
                 {"Kitchen", true, ""},
                 {"Attic", false, ""}};
    for (auto& c : cases) {
        // PowerUpFor takes the room alone and reads memory from this static, so the flag must be
        // set before the call.
        DeviceMemory::isLow = c.lowMemory;
        EXPECT_EQ(RoomsHandler::PowerUpFor(c.room), c.powerUp) << c.room;
    }
}

TEST_F(GhostRooms, AtticCameraPansToExactlySixAndAHalf) {
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(0.5);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::ATTIC);
    auto cam = engine::GameObject::Find("RoomCamera");
    ASSERT_TRUE(cam);
    // The room's camera pans, and the light camera with it, so that the glow stays on the lamps.
    ASSERT_TRUE(cam->GetComponent<AtticCameraContainer>());
    auto light = engine::GameObject::Find("LightCamera");
    ASSERT_TRUE(light);
    int finished = 0;
    auto done = Messenger::AddListener<>(Events::FinishedPan, [&] { ++finished; });
    // This message starts the pan. The type is given as std::string because the bare literal would
    // be deduced as a character pointer, not as the string type listeners are added with.
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "oldman");
    Seconds(1.0);
    EXPECT_NEAR(cam->transform()->position().x, 2.0f, 0.1f) << "two units a second";
    // At two units a second the 6.5 units take 3.25 s; the 4 s in total leave three quarters of a
    // second to spare.
    Seconds(3.0);
    // Compared exactly on purpose: a step is about 0.033 units at 60 frames a second, and a pan
    // that stopped wherever its last step fell would miss 6.5 slightly.
    EXPECT_EQ(cam->transform()->position().x, 6.5f);
    EXPECT_EQ(light->transform()->position().x, 6.5f);
    EXPECT_EQ(finished, 1) << "announced by the room camera alone";
    // Both cameras are back at 0 as soon as the broadcast returns. No frame is stepped before the
    // checks, so the way back must be a jump and not another pan.
    Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    EXPECT_EQ(cam->transform()->position().x, 0.0f);
    EXPECT_EQ(light->transform()->position().x, 0.0f);
}

TEST_F(GhostRooms, FadeQuadAnnouncesTheLastFadeOnly) {
    auto go = engine::GameObject::Create("Quad");
    auto quad = go->AddComponent<FadeQuadContainer>();
    std::vector<bool> done;
    auto l = Messenger::AddListener<bool>(Events::DoneFading, [&](bool black) { done.push_back(black); });
    EXPECT_TRUE(FadeQuadContainer::NeedsToFadeIn());
    // This fade is cut off after 0.2 s by the one to black and must not report.
    Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    Seconds(0.2);
    Messenger::Broadcast<float>(Events::FadeToBlack, 1.0f);
    // By now 1.3 s have passed since the first fade began, so it would have ended too if it were
    // still running, and a false would stand in the list beside the true.
    Seconds(1.1);
    EXPECT_EQ(done, std::vector<bool>{true});
    Messenger::Broadcast<float>(Events::FadeToClear, 0.5f);
    Seconds(0.6);
    EXPECT_EQ(done, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(quad->color().a, 0.0f);
}

TEST_F(GhostRooms, BaseLightIsColourTimesLevelTimesEffect) {
    // Without a camera the next call must log its error once and return, instead of going through
    // the null pointer.
    LightCamera::myCamera = nullptr;
    LightCamera::AffectBaseLighting(0.5f);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No lightcamera yet"), 1);
    auto go = engine::GameObject::Create("LightCamera");
    auto cam = go->AddComponent<engine::Camera>();
    // Set before the LightCamera joins the object. The checks below treat this as the base colour:
    // it is what level and effect multiply and what ResetLightColor brings back.
    cam->SetBackgroundColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    go->AddComponent<LightCamera>();
    LightCamera::LightingEffect(1);
    LightCamera::AffectBaseLighting(0.5f);
    const engine::Color c = cam->backgroundColor();
    // Red is 0.2 x 0.5 x 1 = 0.1. Alpha is scaled along with the colours, from 1 to 0.5.
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // An effect of 0 wins over whatever level follows it: 0.7 times 0 leaves black, with alpha 0
    // as well.
    LightCamera::LightingEffect(0);
    LightCamera::AffectBaseLighting(0.7f);
    EXPECT_EQ(cam->backgroundColor(), engine::Color(0, 0, 0, 0));
    LightCamera::SetLightColor(engine::Color(1, 0, 0, 1));
    LightCamera::ResetLightColor();
    // The reset must give the camera's first colour, not the red just set and not the black that
    // the zero effect left as background.
    EXPECT_EQ(LightCamera::myColor, engine::Color(0.2f, 0.4f, 0.6f, 1));
}

// The light pass flattens the layer the game's own list names "Default", wherever that list puts
// it, and nothing when the list has no such name.
TEST_F(GhostRooms, TheLightPassFlattensTheLayerTheGameNamesDefault) {
    const LayerMask::Shell installed = LayerMask::shell;
    // Holds a copy of the shell and puts it back when the test ends, early or not, since the cases
    // below replace its map for the whole process.
    struct Restore {
        LayerMask::Shell shell;
        ~Restore() { LayerMask::shell = shell; }
    } restore{installed};
    ASSERT_TRUE(installed.map) << "the scenes hand the shell's side in";
    struct Case {
        const char* list;
        // A plain function pointer; the lambdas in the table convert to it because they capture
        // nothing.
        LayerMask::Names (*map)();
        int layer;
    } cases[] = {
        {"the content's", installed.map, 0},
        {"Default third",
         [] {
             // The layer is the index in this list. "Walls" takes slot 0, so code that assumed
             // layer 0 instead of looking the name up would fail this case.
             LayerMask::Names names(32);
             names[0] = "Walls";
             names[3] = "Default";
             return names;
         },
         3},
        {"no Default", [] { return LayerMask::Names(32); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        LayerMask::shell.map = c.map;
        EXPECT_EQ(LayerMask::NameToLayer("Default"), c.layer);
        auto go = engine::GameObject::Create("LightCamera");
        auto cam = go->AddComponent<engine::Camera>();
        auto light = go->AddComponent<LightCamera>();
        // The component gets a frame to start before its layer and the camera's mask are read.
        Frames(1);
        EXPECT_EQ(light->defaultLayer, c.layer);
        // Layer 3 gives the mask 1 << 3 = 8. A missing layer is -1, by which nothing may be
        // shifted, so the mask must then be 0.
        EXPECT_EQ(cam->replacementLayerMask(), c.layer >= 0 ? 1 << c.layer : 0);
        // Taken away at once, so that the next list meets a light camera of its own.
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "names no \"Default\" layer"), 1);
}

// Back from the background, the game's music reads its preference again: the base scene has the
// pause handler that tells it so, and a pause alone changes nothing.
TEST_F(GhostRooms, BackFromTheBackgroundTheGamesMusicFollowsItsPreferenceAgain) {
    engine::PlayerPrefs::SetInt(kMusicPreference, 1);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(0.5);
    auto handler = engine::GameObject::Find("PauseHandler");
    ASSERT_TRUE(handler && handler->GetComponent<PauseHandler>());
    auto music = engine::GameObject::Find("Music");
    ASSERT_TRUE(music);
    auto source = music->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip());
    EXPECT_TRUE(source->isPlaying());
    // The music plays for 1 and for no other value here; 7 is off just as 0 is. Beginning from
    // music that plays, each case flips the state, so a resume that did nothing would fail every
    // one of them.
    struct Case {
        int preference;
        bool playing;
    } cases[] = {{0, false}, {1, true}, {7, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        const bool before = source->isPlaying();
        engine::PlayerPrefs::SetInt(kMusicPreference, c.preference);
        // Two frames without a pause show that the preference is not polled while the game runs.
        Frames(2);
        EXPECT_EQ(source->isPlaying(), before) << "the preference alone changes nothing";
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
        Frames(1);
        EXPECT_EQ(source->isPlaying(), c.playing);
    }
}

} // namespace
} // namespace Wispen

namespace Wispen {
namespace {

TEST_F(GhostRooms, PathFinderPrefersShortLegsAndReportsMissingDoors) {
    // A -- B -- C with the long way A -- C: legs of 1 and 1 against one of 1.5 (cost 2 < 2.25).
    auto root = engine::GameObject::Create("Corridor");
    // Makes a point under the corridor, with a door of its own when a room is named. That door's
    // levelToLoad is what the finder matches the start and end names against.
    auto point = [&](const char* name, float x, float y, const char* door) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform());
        go->transform()->SetPosition({x, y, 0});
        auto p = go->AddComponent<PathPoint>();
        if (door) {
            auto d = go->AddComponent<DoorContainer>();
            d->levelToLoad = door;
            p->myDoor = d.get();
        }
        return p.get();
    };
    PathPoint* a = point("A", 0, 0, "Kitchen");
    PathPoint* b = point("B", 0.75f, 0.6614f, nullptr); // 1 from A and from C
    PathPoint* c = point("C", 1.5f, 0, "Toilet");
    // Links run one way and are set by hand for both directions. Emptying one point's list, as the
    // last case does, cuts the way out of it while the others still lead to it.
    a->points = {b, c};
    b->points = {a, c};
    c->points = {a, b};
    PathFinder finder;
    // By plain length the direct leg would win, 1.5 against 2. Legs are summed as squares, so the
    // detour over B costs 1 + 1 = 2 against 2.25. The path holds both end points.
    EXPECT_EQ(finder.GetPathAndSetDistance("Kitchen", "Toilet"), (std::vector<PathPoint*>{a, b, c}));
    // The cost is left on the end point. The margin is there because B's height is a rounded
    // figure.
    EXPECT_NEAR(c->moveDistSqr, 2.0f, 1e-3f);
    // A room that no door leads to gives an empty path and an error, with one message for a
    // missing start and another for a missing end.
    EXPECT_TRUE(finder.GetPathAndSetDistance("Attic", "Toilet").empty());
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No startpoint for path zomg D:"), 1);
    EXPECT_TRUE(finder.GetPathAndSetDistance("Kitchen", "Attic").empty());
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No endpoint for path zomg D:"), 1);
    // An end that cannot be reached gives the end alone.
    a->points.clear();
    // A result of one point can therefore mean "no way there". The points still carry what the
    // earlier searches wrote on them, and that must not let the old path through.
    EXPECT_EQ(finder.GetPathAndSetDistance("Kitchen", "Toilet"), std::vector<PathPoint*>{c});
}

} // namespace
} // namespace Wispen

namespace Wispen {
namespace {

// After two switches the camera made first is gone, and the one left is also the one noted in
// removeCam.
TEST_F(GhostRooms, OneRoomCameraSurvivesRoomSwitches) {
    RoomCameraContainer::removeCam = nullptr;
    std::vector<engine::Ref<engine::GameObject>> cams;
    for (const char* name : {"RoomCameraA", "RoomCameraB"}) {
        auto go = engine::GameObject::Create(name);
        go->AddComponent<engine::Camera>();
        go->AddComponent<RoomCameraContainer>();
        cams.push_back(go);
    }
    int resized = 0;
    auto r = Messenger::AddListener<>(Events::ResizeCamera, [&] { ++resized; });
    // No room is handed over: the cameras have to cope with a null one. The frame stepped after
    // each broadcast lets a removal put off to the end of the frame take place before the next
    // switch.
    Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, nullptr);
    Frames(1);
    Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, nullptr);
    Frames(1);
    EXPECT_FALSE(engine::GameObject::Find("RoomCameraA"));
    EXPECT_TRUE(engine::GameObject::Find("RoomCameraB"));
    EXPECT_EQ(RoomCameraContainer::removeCam, cams[1].get());
    EXPECT_GE(resized, 2);
    // The camera noted here belongs to this test, so the static must not go on pointing at it.
    RoomCameraContainer::removeCam = nullptr;
}

} // namespace
} // namespace Wispen
