// The ghost in the game's own living room, played with scripted touches on a headless window: a
// plum from the bowl fed to the ghost, the ghost hidden in the sofa, and a boo from the button at
// a stand-in victim. With PIPKIN_SHOTS_DIR set, each step is also saved as a picture.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/BooButton.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/kit/DrawingCamera.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/TouchInputParser.h"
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
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Wispen {
namespace {

using engine::TouchPhase;

class GhostPlay : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(640, 360, 23);
        engine::Screen::SetDpi(80);
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        GhostContainer::listenReady = true;
    }
    void TearDown() override {
        RealHouseFixture::TearDown();
        engine::Window::Destroy();
    }
    // A finger from one world point to another over a third of a second, then lifted.
    void Swipe(engine::Vector2 from, engine::Vector2 to, bool lift = true) {
        engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(from.x, from.y));
        Frames(1);
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            engine::Input::InjectTouch(1, TouchPhase::Moved,
                                       Pixel(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
            Frames(1);
        }
        Seconds(0.4);
        if (lift) {
            engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(to.x, to.y));
            Frames(1);
        }
    }
};

// The start room loads after the ghost is set up: a first game still finds it hidden in the dark
// attic, its touch locked, until the lamp is tapped; a later game starts it in view in the hallway.
TEST_F(GhostPlay, AFirstGameStartsTheGhostHiddenInTheDarkAtticUntilTheLampIsTapped) {
    struct Case {
        int starts;
        std::string room;
        bool hidden;
    } cases[] = {{0, RoomsHandler::ATTIC, true}, {3, RoomsHandler::HALLWAY_NORTH, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, c.starts);
        RoomsHandler::Reset();
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        engine::SceneManager::LoadScene(SceneNames::Base);
        ASSERT_TRUE(Until([&] { return RoomsHandler::CurrentRoomName() == c.room && GhostContainer::instance; }));
        Seconds(1.5);
        GhostContainer* ghost = GhostContainer::instance;
        EXPECT_EQ(ghost->IsHidden(), c.hidden);
        EXPECT_EQ(ghost->TouchLocked(), c.hidden);
        int shown = 0;
        for (auto& r : ghost->gameObject()->GetComponentsInChildren<engine::Renderer>()) shown += r->enabled() ? 1 : 0;
        EXPECT_EQ(shown == 0, c.hidden);
        if (!c.hidden) continue;
        auto lamp = engine::GameObject::Find("TutorialLamp");
        ASSERT_TRUE(lamp);
        const engine::Vector3 at = lamp->transform()->position();
        engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(at.x, at.y));
        Frames(2);
        engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(at.x, at.y));
        Seconds(0.3);
        EXPECT_FALSE(ghost->IsHidden());
        EXPECT_FALSE(ghost->TouchLocked());
    }
}

// A zoom closes the room's cameras in on the ghost; the home and boo buttons stay where they are
// on screen, the same size, and a tap where the child sees the boo button still presses it.
TEST_F(GhostPlay, AZoomLeavesTheScreenButtonsInPlaceAndPressable) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    ASSERT_TRUE(Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH; }));
    Seconds(2.0);
    ASSERT_TRUE(GhostContainer::instance);
    auto zoom = GhostContainer::instance->GetComponent<ZoomOnBooCamera>();
    ASSERT_TRUE(zoom);
    struct Control {
        const char* name;
        engine::Vector3 centre, corner;
    } controls[] = {{"HomeButton", {}, {}}, {"BooButton", {}, {}}};
    const auto onScreen = [](engine::GameObject& go, engine::Vector3 offset) {
        engine::Camera* camera = DrawingCamera(&go);
        return camera->WorldToScreenPoint(go.transform()->position() + offset);
    };
    for (Control& c : controls) {
        auto go = engine::GameObject::Find(c.name);
        ASSERT_TRUE(go) << c.name;
        c.centre = onScreen(*go, {0, 0, 0});
        c.corner = onScreen(*go, {1, 1, 0});
    }
    const float restSize = engine::Camera::main()->orthographicSize();
    zoom->ZoomOnListen();
    Seconds(1.0);
    ASSERT_LT(engine::Camera::main()->orthographicSize(), restSize * 0.5f) << "the room is zoomed in";
    for (const Control& c : controls) {
        auto go = engine::GameObject::Find(c.name);
        const engine::Vector3 centre = onScreen(*go, {0, 0, 0}), corner = onScreen(*go, {1, 1, 0});
        EXPECT_NEAR(centre.x, c.centre.x, 0.5f) << c.name;
        EXPECT_NEAR(centre.y, c.centre.y, 0.5f) << c.name;
        EXPECT_NEAR(corner.x - centre.x, c.corner.x - c.centre.x, 0.5f) << c.name << " keeps its size";
        EXPECT_NE(DrawingCamera(go.get()), engine::Camera::main().get()) << c.name;
    }
    std::vector<bool> boos;
    subscriptions.push_back(
        Messenger::AddListener<bool>(Events::BooButtonPressed, [&](bool aimed) { boos.push_back(aimed); }));
    VirtualTouch::inputBusy = false;
    const engine::Vector3 boo = controls[1].centre;
    engine::Input::InjectTouch(1, TouchPhase::Began, {boo.x, boo.y});
    Frames(2);
    engine::Input::InjectTouch(1, TouchPhase::Ended, {boo.x, boo.y});
    Frames(2);
    EXPECT_EQ(boos.size(), 1u) << "the boo button answers where it is drawn";
}

// When the game's time is up, the ghost falls asleep in the next normal room and leaves a restart
// button in the middle of the screen; a tap on it starts the game again with its clock from zero.
TEST_F(GhostPlay, WhenTheTimeIsUpARestartButtonStartsTheGameAgain) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    ASSERT_TRUE(Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH; }));
    Spawner::loadVictimTemplate = [](const std::string&) { return engine::Ref<engine::GameObject>(); };
    Record({"GhostAsleep", "EndAllThings"});
    RoomsHandler::totalGameTime = RoomsHandler::RHandler->gameLength;
    Frames(2);
    ASSERT_TRUE(RoomsHandler::sessionEnding);
    EXPECT_EQ(Count("GhostAsleep"), 0) << "not in a corridor";
    if (CRoom* hall = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(hall->gameObject());
    RoomsHandler::ForceLoadRoom(RoomsHandler::LIVINGROOM);
    ASSERT_TRUE(Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::LIVINGROOM; }));
    ASSERT_TRUE(Until([&] { return Count("GhostAsleep") == 1; }));
    EXPECT_EQ(Count("EndAllThings"), 1);
    Seconds(1.5);
    auto button = engine::GameObject::Find("RestartButton");
    ASSERT_TRUE(button) << "the restart button is shown";
    engine::Camera* camera = DrawingCamera(button.get());
    const engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->position());
    EXPECT_NEAR(at.x, engine::Screen::width() / 2.0f, engine::Screen::width() * 0.05f) << "in the middle";
    Shot("session-end");
    engine::Input::InjectTouch(1, TouchPhase::Began, {at.x, at.y});
    Frames(2);
    engine::Input::InjectTouch(1, TouchPhase::Ended, {at.x, at.y});
    ASSERT_TRUE(Until([] {
        return !RoomsHandler::sessionEnding && RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH &&
               RoomsHandler::RHandler && RoomsHandler::RHandler->CountingGameTime();
    }));
    EXPECT_LT(RoomsHandler::totalGameTime, 10.0f) << "the clock starts again";
    EXPECT_FALSE(engine::GameObject::Find("RestartButton"));
}

TEST_F(GhostPlay, InTheLivingRoomTheGhostEatsAPlumHidesInTheSofaAndBoos) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(2.5);
    // (straight to the living room, the hallway gone as a door's switch leaves it; no victim walks
    // in, the scene's stand-in below takes the boo)
    Spawner::loadVictimTemplate = [](const std::string&) { return engine::Ref<engine::GameObject>(); };
    if (CRoom* hall = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(hall->gameObject());
    RoomsHandler::ForceLoadRoom(RoomsHandler::LIVINGROOM);
    Seconds(2.0);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::LIVINGROOM);
    GhostContainer* ghost = GhostContainer::instance;
    ASSERT_TRUE(ghost);
    Seconds(1.5); // the input held after a switch is free again
    auto bowl = engine::GameObject::Find("PlumBowl(Clone)");
    if (!bowl) bowl = engine::GameObject::Find("PlumBowl");
    ASSERT_TRUE(bowl) << "the living room's bowl";
    Record({"OpenMouth", "CloseMouth", "StartEatingProcess", "OmNomNom", "HiddenBigBoo", "VisibleBigBoo"});
    std::vector<FoodType> eaten;
    subscriptions.push_back(
        Messenger::AddListener<FoodType>(GhostEvents::EatIt, [&](FoodType t) { eaten.push_back(t); }));

    // A plum out of the bowl, carried up to the ghost's mouth.
    ghost->PlaceAt({2.0f, -2.0f, -1.5f});
    Frames(2);
    const engine::Vector3 b = bowl->transform()->position();
    const engine::Vector3 g = ghost->transform()->position();
    Swipe({b.x, b.y + 0.8f}, {g.x + 0.3f, g.y + 0.9f}, false);
    EXPECT_EQ(Count("OpenMouth"), 1);
    Shot("ghost-mouth-open");
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(g.x + 0.3f, g.y + 0.9f));
    Frames(1);
    EXPECT_EQ(Count("StartEatingProcess"), 1);
    Seconds(0.5);
    ASSERT_EQ(eaten, std::vector<FoodType>{FoodType::PLUM});
    EXPECT_EQ(Count("OmNomNom"), 1);
    Shot("ghost-eating");
    Seconds(2.0);
    EXPECT_FALSE(ghost->IsEating());
    EXPECT_EQ(ghost->foodState(), FoodType::PLUM);

    // Dragged about, then let go over the sofa: in it goes.
    const engine::Vector3 g2 = ghost->transform()->position();
    Swipe({g2.x, g2.y + 1.0f}, {5.0f, 0.0f}, false);
    Shot("ghost-dragged");
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(5.0f, 0.0f));
    Frames(1);
    const engine::Vector3 g3 = ghost->transform()->position();
    auto sofa = engine::GameObject::Find("Sofa");
    ASSERT_TRUE(sofa);
    const engine::Vector3 s = sofa->transform()->position();
    Swipe({g3.x, g3.y + 1.0f}, {s.x, s.y + 1.2f});
    Seconds(0.6);
    EXPECT_TRUE(ghost->IsHidden());
    // (the sofa shows the hidden ghost peeking out, on a figure of its own)
    auto sofaFigure =
        engine::GameObject::Find("Sofa") ? engine::GameObject::Find("Sofa")->transform()->Find("Animator") : nullptr;
    ASSERT_TRUE(sofaFigure);
    auto sofaAnimator = sofaFigure->gameObject()->GetComponent<MeshAnimator>();
    ASSERT_TRUE(sofaAnimator && sofaAnimator->Animation());
    EXPECT_EQ(sofaAnimator->Animation()->name.rfind("HotSpot_Hide", 0), 0u) << sofaAnimator->Animation()->name;
    Shot("ghost-hidden");

    // A victim wanders near; the boo button boos from hiding (and with the plum): a large boo.
    auto victim = engine::GameObject::Create("oldman");
    victim->SetTag("Victim");
    victim->transform()->SetPosition({s.x + 2.5f, -3.0f, -1.4f});
    auto area = victim->AddComponent<CBArea>();
    area->areaName = "ScareArea";
    area->SetCircle(0, 1.5f, 1.2f);
    Messenger::Broadcast<engine::GameObject*>(Events::Spawn, victim.get());
    Frames(2);
    auto button = engine::GameObject::Find("BooButton");
    ASSERT_TRUE(button);
    const engine::Vector3 bb = button->transform()->position();
    engine::Input::InjectTouch(2, TouchPhase::Began, Pixel(bb.x, bb.y));
    Frames(2);
    engine::Input::InjectTouch(2, TouchPhase::Ended, Pixel(bb.x, bb.y));
    Frames(1);
    EXPECT_EQ(Count("HiddenBigBoo"), 1);
    EXPECT_EQ(Count("VisibleBigBoo"), 0);
    EXPECT_TRUE(ghost->IsBooing());
    Seconds(0.4);
    Shot("ghost-booing");
    EXPECT_EQ(ghost->foodState(), FoodType::NONE) << "the plum is spent";
    Messenger::Broadcast(GhostEvents::StartRunningOut);
    Seconds(1.0);
}

} // namespace
} // namespace Wispen
