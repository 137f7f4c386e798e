// The house's small details in the game's real scenes: the northern hallway's tall clock (its hands
// and its tick), the mouse that runs along the hallway's skirting from beyond the screen's edge, the
// victims' shadows, the camera a room opened on its own is seen through, and the restart button's
// chime as it pops up at the end of the game time.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/HouseUnits.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/SmallBehaviours.h"
#include "games/ghost_house/kit/VumoEvents.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <set>
#include <string>

namespace Wispen {
namespace {

using engine::GameObject;

// Each test opens the house afresh in a 640 by 360 window. The scenes are not loaded here, so a
// test can choose its own way in, through the base scene or straight into a room.
class HouseDetails : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(640, 360, 29);
    }
    void TearDown() override {
        RealHouseFixture::TearDown();
        // The window goes last, so the base fixture's teardown still runs with it open.
        engine::Window::Destroy();
    }
    // The component of the type below the current room's object.
    template <class T>
    T* InRoom() {
        CRoom* room = RoomsHandler::GetCurrentRoom();
        if (!room) return nullptr;
        // The search also covers inactive objects. The caller gets a bare pointer that keeps
        // nothing alive, so it must not be used once the room is destroyed. Null means either no
        // current room or no such component.
        auto found = room->GetComponentInChildren<T>(true);
        return found ? found.get() : nullptr;
    }
};

// Where a hand's picture points, in degrees clockwise from twelve.
float PointsAt(const engine::Transform& hand) {
    auto picture = hand.Find("Picture");
    // NAN is near no number, so a hand without its picture fails whatever EXPECT_NEAR it is used
    // in.
    if (!picture) return NAN;
    const engine::Vector3 up = picture->up();
    EXPECT_NEAR(up.z, 0.0f, 1e-4f) << "the hand lies in the room's plane";
    // With x given before y the angle counts from straight up and grows clockwise: an up vector of
    // (1, 0) gives 90, and (-1, 0) gives -90, which becomes 270 below. A hand at twelve that
    // rounding puts a hair to the left, down to -0.01, is left as it is, since 359.99 would fail a
    // comparison with 0.
    const float degrees = std::atan2(up.x, up.y) * 180.0f / 3.14159265f;
    return degrees < -0.01f ? degrees + 360.0f : degrees;
}

TEST_F(HouseDetails, TheHallwaysTallClockShowsTheTimeOfDayAndTicksEachSecond) {
    LoadBase(2.5);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    ClockBehaviour* clock = InRoom<ClockBehaviour>();
    ASSERT_TRUE(clock) << "the hallway's clock has its hands";
    ASSERT_TRUE(clock->hours && clock->minutes && clock->seconds);
    EXPECT_NEAR(clock->transform()->position().x, -4.85f, 0.01f) << "on the face of the clock in the picture";
    // On its own it shows the device's time of day.
    EXPECT_GE(clock->ticks(), 1);
    Frames(1);
    const ClockBehaviour::HandAngles device = ClockBehaviour::AnglesAt(ClockBehaviour::LocalTimeOfDay());
    // (how far the hand is from where the device's time puts it, clockwise, between -180 and 180)
    auto off = [](const engine::Transform& hand, float turn) {
        // The turn counts the other way round from PointsAt, so the two cancel when the hand is
        // right. Adding 540 keeps the outer fmod's input positive and wraps across twelve: a sum
        // of 359.95 becomes 899.95, then 179.95, and comes out as -0.05 instead of nearly a full
        // turn.
        return std::fmod(std::fmod(PointsAt(hand) + turn, 360.0f) + 540.0f, 360.0f) - 180.0f;
    };
    // The device's clock runs on between the frame and the reading. The hour hand turns 1/120 of a
    // degree a second, so 0.1 allows 12 seconds; the minute hand turns 0.1 of a degree a second,
    // so 0.5 allows 5. The second hand is too quick for this and is checked below against a set
    // time.
    EXPECT_NEAR(off(*clock->hours, device.hour), 0.0f, 0.1f);
    EXPECT_NEAR(off(*clock->minutes, device.minute), 0.0f, 0.5f);

    double now = 0;
    // The clock reads the variable by reference, so from here on setting it and running one frame
    // is enough to move the hands.
    clock->timeOfDay = [&now] { return now; };
    struct Case {
        double secondsOfDay;
        float hour, minute, second;
    };
    // At 9:45:15 the hour hand stands at 270 + 22.5 + 0.125 = 292.625 and the minute hand at 270 +
    // 1.5 = 271.5, so both creep on with the seconds. The second hand jumps: 40.5 seconds shows 40
    // * 6 = 240, not 243. Eighteen hours shows as six, 180 degrees, before its minutes are added.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3 * 3600.0, 90, 0, 0}, Case{3 * 3600.0 + 30 * 60, 105, 180, 0},
                          Case{9 * 3600.0 + 45 * 60 + 15, 292.625f, 271.5f, 90},
                          Case{18 * 3600.0 + 20 * 60 + 40.5, 190.3375f, 124.05f, 240}}) {
        now = c.secondsOfDay;
        Frames(1);
        SCOPED_TRACE(c.secondsOfDay);
        EXPECT_NEAR(PointsAt(*clock->hours), c.hour, 0.05f);
        EXPECT_NEAR(PointsAt(*clock->minutes), c.minute, 0.05f);
        EXPECT_NEAR(PointsAt(*clock->seconds), c.second, 0.05f);
    }

    now = 10 * 3600.0 + 10 * 60 + 35;
    Shot("hallway-clock");

    // One tick a second, however many frames the second lasts, each heard.
    auto tick = clock->GetComponentInChildren<engine::AudioSource>(true);
    ASSERT_TRUE(tick && tick->clip());
    EXPECT_EQ(tick->clip(), engine::Resources::Load<engine::AudioClip>("Sounds/ClockTick"));
    // The extra hundredth keeps the samples off the whole seconds: frame 60 reads 1.01 seconds
    // past noon, so rounding can't push a tick into the next frame.
    const double noon = 12 * 3600.0 + 0.01;
    now = noon;
    Frames(1);
    // The jump to noon may have set off a tick of its own. It is silenced and left out of the
    // count, so the sound heard at the end comes from the loop, whose third tick falls on its last
    // frame.
    tick->Stop();
    const int before = clock->ticks();
    for (int frame = 1; frame <= 180; ++frame) {
        now = noon + frame / 60.0;
        Frames(1);
    }
    EXPECT_EQ(clock->ticks() - before, 3);
    EXPECT_TRUE(tick->isPlaying());
}

// The mouse starts just beyond the left edge of the screen, whatever its shape (laid out for a 4:3
// screen and spread over a wider one), runs right along the skirting at its own speed and leaves
// the game's pace as it was.
struct Screenful {
    int width, height;
    float pace;
};
// GoogleTest finds this by the argument's type and uses it to show the parameter in its messages.
void PrintTo(const Screenful& s, std::ostream* os) { *os << s.width << "x" << s.height << " at " << s.pace; }

class HallwayMouse : public testing::RealHouseFixture, public ::testing::WithParamInterface<Screenful> {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(GetParam().width, GetParam().height, 31);
    }
    void TearDown() override {
        RealHouseFixture::TearDown();
        engine::Window::Destroy();
    }
};

TEST_P(HallwayMouse, RunsInFromBeyondTheScreensLeftEdgeAlongTheSkirting) {
    const Screenful s = GetParam();
    // The pace is set before the scene loads, so the mouse's first steps are already taken at it.
    engine::Time::SetTimeScale(s.pace);
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    engine::Ref<GameObject> mouse;
    // The wait ends as soon as the mouse exists, so its position is read within a few steps of its
    // start; the tolerance of three steps below covers those.
    ASSERT_TRUE(Until([&] { return (mouse = GameObject::Find("Mouse")) != nullptr; }));
    ASSERT_TRUE(mouse->GetComponent<CStretchPosition>() && mouse->GetComponent<Walker>());
    // The distance for one frame of a sixtieth of a second: 0.04 units at pace 1, 0.08 at pace 2.
    const float step = 2.4f * s.pace / 60.0f;
    const float start = mouse->transform()->position().x;
    EXPECT_NEAR(start, CStretchPosition::Stretched(-7.8f, static_cast<float>(s.width), static_cast<float>(s.height)),
                3 * step);
    // Half the view's width is its half height times the screen's shape, so the left edge lies
    // further out on a wider screen: 4/3 of the half height at 640x480, 7/3 at 840x360.
    const float halfView = HouseUnits::kRestSize * static_cast<float>(s.width) / static_cast<float>(s.height);
    EXPECT_LT(start + 0.45f, -halfView) << "out of sight as the room opens";
    EXPECT_GT(start + 0.45f, -halfView - 1.0f) << "but only just";
    EXPECT_NEAR(mouse->transform()->position().y, -2.88f, 0.01f) << "on the skirting";

    Frames(120);
    // 120 frames make 4.8 units at pace 1 and 9.6 at pace 2.
    EXPECT_NEAR(mouse->transform()->position().x - start, 120 * step, 3 * step) << "at its own speed";
    EXPECT_NEAR(mouse->transform()->position().y, -2.88f, 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.pace) << "the game's pace kept";
}

INSTANTIATE_TEST_SUITE_P(Screens, HallwayMouse,
                         ::testing::Values(Screenful{640, 480, 1}, Screenful{640, 360, 2}, Screenful{840, 360, 1}),
                         [](const ::testing::TestParamInfo<Screenful>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ. The pace is cut to a whole number, so two paces such as 1
                             // and 1.5 on the same screen would clash.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "AtPace" + std::to_string(static_cast<int>(info.param.pace));
                         });

TEST_F(HouseDetails, AVictimsShadowFollowsItsFramesBelowItsFeetAndHidesWithIt) {
    LoadBase(2.5);
    EnterRoom(RoomsHandler::NURSERY, "boy");
    ASSERT_TRUE(FramesUntil([&] { return Victim() && Victim()->StartSequenceDone(); }, 20));
    VictimContainer* victim = Victim();
    auto body = victim->transform()->Find("Animator");
    ASSERT_TRUE(body);
    auto shadow = victim->GetComponentInChildren<ShadowHandler>(true);
    ASSERT_TRUE(shadow && shadow->shadowFilter() && shadow->shadowRenderer()) << "the boy casts a shadow";
    ASSERT_TRUE(shadow->ShadowMat && shadow->ShadowMat->shader());
    EXPECT_EQ(shadow->ShadowMat->shader()->name(), LightCamera::kShadowShader);
    EXPECT_FLOAT_EQ(shadow->ShadowMat->GetFloat("_HorizontalShift"), shadow->HorizontalSkew);
    auto bodyFilter = body->gameObject()->GetComponent<engine::MeshFilter>();
    auto bodyRenderer = body->gameObject()->GetComponent<engine::MeshRenderer>();

    // Frame by frame the shadow shows the frame the body shows.
    std::set<const engine::Mesh*> shown;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // The very same mesh object is expected, not just an equal one.
        ASSERT_EQ(shadow->shadowFilter()->sharedMesh(), bodyFilter->sharedMesh()) << "frame " << frame;
        shown.insert(bodyFilter->sharedMesh().get());
    }
    // A body stuck on one frame would pass the comparison above without proving anything.
    EXPECT_GT(shown.size(), 3u) << "the boy's frames went on";
    Shot("nursery-shadow");

    // Mirrored below his feet, flattened, just behind him.
    const engine::Transform& drawn = *shadow->shadowFilter()->transform();
    const engine::Vector3 feet = victim->transform()->position();
    // The top of the frame, put through the shadow's own transform, must land below the feet, and
    // by less than a unit.
    const engine::Vector3 head = drawn.TransformPoint({0, 210, 0}); // the boy's frames stand 210 px high
    EXPECT_LT(head.y, feet.y - 0.4f);
    EXPECT_GT(head.y, feet.y - 1.0f);
    EXPECT_GT(drawn.position().z, body->position().z);

    bodyRenderer->SetEnabled(false);
    // The shadow takes over the body's state as frames run, so each switch needs one before it is
    // checked.
    Frames(1);
    EXPECT_FALSE(shadow->shadowRenderer()->enabled()) << "no shadow without the figure";
    bodyRenderer->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(shadow->shadowRenderer()->enabled());
}

TEST_F(HouseDetails, ARoomOpenedOnItsOwnIsSeenThroughItsOwnCameraUntilTheBaseScenesCamerasCome) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(RoomsHandler::HALLWAY_NORTH);
    engine::Ref<GameObject> temp;
    ASSERT_TRUE(Until([&] { return (temp = GameObject::Find("TempCamera")) != nullptr; }));
    EXPECT_TRUE(temp->GetComponent<TempCameraContainer>());
    auto camera = temp->GetComponent<engine::Camera>();
    ASSERT_TRUE(camera && camera->enabled());
    EXPECT_FALSE(GameObject::Find("RoomCamera")) << "the base scene is not there yet";
    engine::WeakRef<GameObject> weak = temp;
    // Our own reference has to go first, or it would keep the object alive and the weak one could
    // never come up empty.
    temp = nullptr;
    ASSERT_TRUE(Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH; }));
    Frames(1);
    EXPECT_FALSE(weak.Lock()) << "gone once the base scene came";
    EXPECT_TRUE(GameObject::Find("RoomCamera"));

    // A room opened from the house has one too, taken by the room change that switches it in.
    if (CRoom* hall = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(hall->gameObject());
    RoomsHandler::ForceLoadRoom(RoomsHandler::NURSERY);
    ASSERT_TRUE(Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::NURSERY; }));
    Frames(1);
    // Inactive objects are searched too, so a camera merely switched off would still be found.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<TempCameraContainer>(true).empty()) << "the room change took it";
}

TEST_F(HouseDetails, WhenTheGhostFallsAsleepTheRestartButtonPopsUpWithAChime) {
    LoadBase(2.5);
    // Every victim's name now gives an empty template.
    Spawner::loadVictimTemplate = [](const std::string&) { return engine::Ref<GameObject>(); };
    // Recording starts before the time runs out, so no event can slip by uncounted.
    Record({"GhostAsleep"});
    RoomsHandler::totalGameTime = RoomsHandler::RHandler->gameLength;
    Frames(2);
    ASSERT_TRUE(RoomsHandler::sessionEnding);
    if (CRoom* hall = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(hall->gameObject());
    RoomsHandler::ForceLoadRoom(RoomsHandler::NURSERY);
    ASSERT_TRUE(Until([&] { return Count("GhostAsleep") == 1; }));
    auto shown = GameObject::Find("RestartButton");
    ASSERT_TRUE(shown && shown->transform()->parent());
    auto holder = shown->transform()->parent()->gameObject();
    auto animation = holder->GetComponent<engine::Animation>();
    ASSERT_TRUE(animation && animation->isPlaying()) << "its clip brings the button into view";
    auto chime = holder->GetComponent<engine::AudioSource>();
    auto sound = holder->GetComponent<PlaySoundAnimEvent>();
    ASSERT_TRUE(chime && sound && sound->ClipToPlay);
    EXPECT_EQ(sound->ClipToPlay, engine::Resources::Load<engine::AudioClip>("Sounds/RestartChime"));
    // The animation, the sound and its event sit on the parent, while the clip scales this child.
    auto button = holder->transform()->Find("RestartButton");
    ASSERT_TRUE(button);
    EXPECT_LT(button->localScale().x, 0.5f) << "it starts small";

    Frames(12); // past the clip's event at a tenth of a second
    EXPECT_TRUE(chime->isPlaying()) << "the chime rings as the button appears";
    EXPECT_EQ(chime->clip(), sound->ClipToPlay);
    // 24 frames in, at 0.4 seconds, the button has grown past its resting scale of 1.5.
    Frames(12);
    EXPECT_GT(button->localScale().x, 1.5f) << "a little too big";
    Shot("restart-pop");
    Seconds(1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(button->localScale().x, 1.5f, 1e-3f) << "and back to its size";
    EXPECT_NEAR(button->localScale().y, 1.5f, 1e-3f);
}

} // namespace
} // namespace Wispen
