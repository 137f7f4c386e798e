// A child's walk through the house, drawn for real on a headless GL screen: the ghost is dragged
// from the north hallway through the stairs into the attic, each room compared with our own
// pictures of it (lit by the light pass, the ghost's glow included).
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace Wispen {
namespace {

using engine::TouchPhase;
class GhostWalk : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(320, 180, 19);
        // A phone's density on this small screen: the ghost floats as far above the finger.
        engine::Screen::SetDpi(40);
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
    }
    // Drags the ghost from where it floats to the world point (x, y) and lets go.
    void DragGhostTo(float x, float y) {
        const engine::Vector3 g = GhostContainer::instance->transform()->position();
        const float offset = GhostContainer::instance->fingerOffset();
        Slide(Pixel(g.x, g.y + 1.0f), Pixel(x, y - offset), 30);
    }
    static std::filesystem::path Reference(const std::string& name) {
        return engine::testing::SourceDir() / "games" / "ghost_house" / "scenes" / "tests" / "data" / name;
    }
};

TEST_F(GhostWalk, TheGhostGoesThroughThreeRoomsAndEachLooksAsDrawn) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(2.5); // faded in, input allowed
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    HoldTheMoversStill(); // (the clock would show the time of the day the test runs)
    EXPECT_TRUE(engine::testing::MatchesReference(Picture(), Reference("walk-hallway-north.png"), {2.0, 64}));

    DragGhostTo(7.1f, -1.2f); // the door to the east stairs
    Seconds(2.6);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::STAIRS_EAST);
    EXPECT_TRUE(engine::testing::MatchesReference(Picture(), Reference("walk-stairs-east.png"), {2.0, 64}));

    DragGhostTo(7.1f, -1.2f); // up to the attic
    Seconds(2.6);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::ATTIC);
    EXPECT_TRUE(engine::testing::MatchesReference(Picture(), Reference("walk-attic.png"), {2.0, 64}));
}

// The doors of the north hallway: the one on the far left (to the bedroom side) lights up while the
// ghost is dragged over it and takes the ghost only when let go over its switch area, unless a boo
// or a meal starts in the same frame.
DoorContainer* LeftDoor() {
    CRoom* room = RoomsHandler::GetCurrentRoom();
    if (!room) return nullptr;
    for (auto& door : room->GetComponentsInChildren<DoorContainer>())
        if (door->transform()->position().x < -6.0f) return door.get();
    return nullptr;
}

TEST_F(GhostWalk, ADoorGlowsUnderTheDraggedGhostAndFadesBackWhenTheDragLeaves) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(2.5);
    DoorContainer* door = LeftDoor();
    ASSERT_NE(door, nullptr);
    std::vector<DoorContainer*> others;
    for (auto& d : RoomsHandler::GetCurrentRoom()->GetComponentsInChildren<DoorContainer>())
        if (d.get() != door) others.push_back(d.get());
    ASSERT_FALSE(others.empty());
    EXPECT_EQ(door->CurrentColor(), door->lerpStartColor) << "the first renderer of the door, at rest";
    int fades = 0;
    auto fade = Messenger::AddListener<float>(Events::FadeToBlack, [&](float) { ++fades; });

    // Drag to the door's edge: inside the glow, outside the switch area (x -7.1 +- 1.1).
    const float offset = GhostContainer::instance->fingerOffset();
    const engine::Vector3 g = GhostContainer::instance->transform()->position();
    engine::Vector2 at = Pixel(g.x, g.y + 1.0f);
    engine::Input::InjectTouch(1, TouchPhase::Began, at);
    Frames(1);
    const engine::Vector2 edge = Pixel(-5.7f, -1.2f - offset);
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(1, TouchPhase::Moved, at + (edge - at) * (static_cast<float>(i) / 20.0f));
        Frames(1);
    }
    EXPECT_TRUE(door->highlighted());
    Frames(3); // halfway through the glow: a forced release leaves it be
    Messenger::Broadcast(Events::GhostForceReleased);
    Seconds(0.5);
    EXPECT_EQ(door->CurrentColor(), door->lerpEndColor);
    for (DoorContainer* other : others) EXPECT_EQ(other->CurrentColor(), other->lerpStartColor);
    // Fully lit, a forced release puts the glow out.
    Messenger::Broadcast(Events::GhostForceReleased);
    Seconds(0.5);
    EXPECT_EQ(door->CurrentColor(), door->lerpStartColor);

    // Let go there: no switch. Then drag away: the glow fades back.
    engine::Input::InjectTouch(1, TouchPhase::Ended, edge);
    Seconds(0.5);
    EXPECT_EQ(fades, 0);
    EXPECT_FALSE(GhostContainer::instance->transitioning);
    EXPECT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    const engine::Vector3 h = GhostContainer::instance->transform()->position();
    at = Pixel(h.x, h.y + 1.0f);
    engine::Input::InjectTouch(2, TouchPhase::Began, at);
    Frames(1);
    const engine::Vector2 away = Pixel(0.0f, -1.2f - offset);
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(2, TouchPhase::Moved, at + (away - at) * (static_cast<float>(i) / 20.0f));
        Frames(1);
    }
    Seconds(0.5);
    EXPECT_FALSE(door->highlighted());
    EXPECT_EQ(door->CurrentColor(), door->lerpStartColor);
    engine::Input::InjectTouch(2, TouchPhase::Ended, away);
    Frames(1);
}

TEST_F(GhostWalk, AReleaseOverTheDoorSwitchesUnlessABooOrAMealComesInTheSameFrame) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(2.5);
    DoorContainer* door = LeftDoor();
    ASSERT_NE(door, nullptr);
    GhostContainer* ghost = GhostContainer::instance;
    int fades = 0;
    auto fade = Messenger::AddListener<float>(Events::FadeToBlack, [&](float) { ++fades; });
    std::vector<std::pair<engine::Vector3, float>> flights;
    auto fly = Messenger::AddListener<engine::Vector3, float>(
        Events::StartRoomTransition, [&](engine::Vector3 p, float speed) { flights.emplace_back(p, speed); });

    struct Case {
        const char* name;
        std::function<void()> sameFrame;
        bool stillTransitioning; // a listening ghost keeps the request; a cancel clears it
    } cancels[] = {
        {"listening ghost", [ghost] { ghost->listening = true; }, true},
        {"boo", [] { Messenger::Broadcast<bool>(Events::BooButtonPressed, false); }, false},
        {"meal", [] { Messenger::Broadcast(Events::StartEatingProcess); }, false},
    };
    for (const Case& c : cancels) {
        ghost->PlaceAt({-7.1f, -1.2f, -1.5f});
        Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, nullptr);
        EXPECT_TRUE(door->switchRequested()) << c.name;
        c.sameFrame();
        Frames(2);
        ghost->listening = false;
        EXPECT_FALSE(door->switchRequested()) << c.name;
        EXPECT_EQ(fades, 0) << c.name;
        EXPECT_TRUE(flights.empty()) << c.name;
        EXPECT_EQ(ghost->transitioning, c.stillTransitioning) << c.name;
    }

    // Nothing in the way: the ghost flies behind the door and the room fades out.
    ghost->PlaceAt({-7.1f, -1.2f, -1.5f});
    Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, nullptr);
    EXPECT_TRUE(ghost->transitioning);
    Frames(1);
    EXPECT_EQ(fades, 1);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_NEAR(flights[0].first.x, -7.1f, 1e-3f);
    EXPECT_FLOAT_EQ(flights[0].second, 1.75f);
    // A boo once the switch has begun changes nothing.
    Messenger::Broadcast<bool>(Events::BooButtonPressed, false);
    Seconds(2.6);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::BEDROOM);
    EXPECT_EQ(fades, 1);
    EXPECT_FALSE(ghost->transitioning);

    // In the bedroom the ghost hides in the bed when let go over it, and comes out when picked.
    int shown = 0;
    auto show = Messenger::AddListener<>(Events::ShowGhost, [&] { ++shown; });
    DragGhostTo(-1.6f, -1.6f);
    Seconds(0.5);
    EXPECT_TRUE(ghost->hidden());
    auto bed = engine::GameObject::Find("Bed");
    ASSERT_TRUE(bed);
    auto spot = bed->GetComponent<HotSpotContainer>();
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->ContainsGhost());
    for (auto& r : ghost->gameObject()->GetComponentsInChildren<engine::Renderer>()) EXPECT_FALSE(r->enabled());
    DragGhostTo(4.0f, -1.2f);
    EXPECT_FALSE(ghost->hidden());
    EXPECT_FALSE(spot->ContainsGhost());
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace Wispen
