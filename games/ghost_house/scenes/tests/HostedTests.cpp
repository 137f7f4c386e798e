// The ghost house hosted by the app: entered through the project navigator as a tile tap asks,
// played into its first room, left through its own home button back to the home menu (once in
// the middle of a chase), and entered again in the same process; its music heard, and the ghost's
// flight when a finger drags it.
#include "games/ghost_house/scenes/tests/HostedHouseFixture.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/LayerMask.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/Figures.h"
#include "games/ghost_house/house/HouseGhost.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/ShellBridge.h"
#include "games/ghost_house/victims/Move.h"
#include "games/ghost_house/victims/Victim.h"

#include "app/startup/AppStartup.h"
#include "app/startup/tests/HeardSounds.h"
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

#include "engine/audio/AudioTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

using PipkinApp::Project::ProjectNavigator;

class GhostHosted : public testing::HostedHouseFixture {
protected:
    void SetUp() override {
        HostedHouseFixture::SetUp();
        StartApp(640, 360);
    }
    // The ghost let go in the current room's door to `room`: the switch to it begins.
    void LetGoInTheDoorTo(const std::string& room) {
        CRoom* current = RoomsHandler::GetCurrentRoom();
        ASSERT_TRUE(current);
        DoorContainer* door = nullptr;
        for (const auto& d : current->GetComponentsInChildren<DoorContainer>())
            if (d->levelToLoad == room) door = d.get();
        ASSERT_TRUE(door) << "no door from " << RoomsHandler::CurrentRoomName() << " to " << room;
        ASSERT_TRUE(GhostContainer::instance);
        GhostContainer::instance->PlaceAt(door->transform()->position());
        Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, nullptr);
    }
    void ThroughTheDoorTo(const std::string& room) {
        LetGoInTheDoorTo(room);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil([&] { return RoomsHandler::CurrentRoomName() == room; }, 30.0));
    }
    // Into the game and its bedroom, where a victim comes.
    VictimContainer* ToTheBedroomsVictim() {
        EnterTheGame();
        if (HasFatalFailure()) return nullptr;
        ThroughTheDoorTo(RoomsHandler::BEDROOM);
        if (HasFatalFailure()) return nullptr;
        if (!FramesUntil([] { return TheVictim() && TheVictim()->StartSequenceDone(); }, 30.0)) return nullptr;
        return TheVictim();
    }
    static VictimContainer* TheVictim() {
        auto all = engine::Object::FindObjectsOfType<VictimContainer>();
        return all.size() == 1 ? all.front().get() : nullptr;
    }
};

TEST_F(GhostHosted, EnteredFromTheShellPlayedAndLeftByItsHomeButtonTwice) {
    auto navigator = ProjectNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    auto wispen = Wispen();
    ASSERT_TRUE(wispen);
    // A static of the game's own, reset the one way every static of the game is: the leave puts
    // it back once.
    static int probeResets = 0;
    static const bool probe = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                             "test: a static of the game", [] { ++probeResets; });
    ASSERT_TRUE(probe);
    const int listeners = Messenger::TotalListenerCount();
    float clockAtLeave = 0.0f;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(navigator->TryNavigateToContent(wispen, false));
        ASSERT_TRUE(WaitFor(State::Content));
        // Main, the opening, the title (which starts by itself) and the base with its first room.
        ASSERT_TRUE(FramesUntil([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH; }, 60.0));
        engine::Ref<WispenUIManager> ui;
        ASSERT_TRUE(FramesUntil(
            [&] {
                ui = engine::Object::FindObjectOfType<WispenUIManager>();
                return ui && ui->buttonAlpha() == 1.0f;
            },
            30.0));
        ASSERT_TRUE(GhostContainer::instance);
        // The game's clock runs from its set-up, on into the second visit.
        ASSERT_TRUE(RoomsHandler::RHandler);
        EXPECT_TRUE(RoomsHandler::RHandler->CountingGameTime());
        const float counted = RoomsHandler::totalGameTime;
        EXPECT_GT(counted, 0.0f);
        EXPECT_GT(counted, clockAtLeave) << "the clock goes on from the last visit";
        Frames(30);
        EXPECT_GT(RoomsHandler::totalGameTime, counted);
        const int left = ShellBridge::timesLeft;
        const int resetsBefore = probeResets;
        ui->OnHomeButtonClick();
        ASSERT_TRUE(FramesUntil([&] { return ShellBridge::timesLeft == left + 1; }, 30.0));
        ASSERT_TRUE(WaitFor(State::Project));
        clockAtLeave = RoomsHandler::totalGameTime;
        // The one reset path ran once, and put back what a visit must not leave behind ...
        EXPECT_EQ(probeResets, resetsBefore + 1);
        EXPECT_FALSE(RoomsHandler::setupGame) << "the next visit sets the game up again";
        EXPECT_FALSE(GhostContainer::instance);
        EXPECT_FALSE(HouseGhost::current);
        EXPECT_EQ(VirtualTouch::delegateCount(), 0);
        EXPECT_FALSE(VirtualTouch::inputBusy);
        EXPECT_EQ(Messenger::TotalListenerCount(), listeners);
        // ... and kept what it leaves for the next.
        EXPECT_EQ(RoomsHandler::startRoom, RoomsHandler::HALLWAY_NORTH);
        EXPECT_TRUE(RoomsHandler::finishedTutorial);
        EXPECT_FALSE(VirtualTouch::VTHandler) << "the touch handler goes with the game";
        bool atHome = false;
        for (const auto& loaded : engine::SceneManager::GetLoadedScenes()) {
            EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
            atHome = atHome || loaded.path() == PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
        }
        EXPECT_TRUE(atHome) << "back in the project's main scene";
        EXPECT_TRUE(MainSceneStarter::shouldOpenTheGame) << "the next entry opens the game again";
    }
}

// Hosted, the game's layers are those its content description names: by name, by position and as
// masks of the engine layers the shell gives the game while it runs.
TEST_F(GhostHosted, ItsLayerNamesAreThoseOfItsContentDescription) {
    EnterTheGame();
    if (HasFatalFailure()) return;
    const LayerMask::Names map = LayerMask::Map();
    ASSERT_EQ(map.size(), 32u);
    struct Case {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0}, {"UI", 5}, {"Ghost", 8}, {"Victim", 9}, {"Door", 10}, {"HotSpot", 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(map[static_cast<size_t>(c.layer)], c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(12), "");
    EXPECT_EQ(LayerMask::GetMask({"Ghost", "Door", "Nowhere"}), (1 << 8) | (1 << 10));
    auto light = engine::Object::FindObjectOfType<LightCamera>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->defaultLayer, 0);
    EXPECT_EQ(Errors(), 0);
    GoHome();
}

// The child leaves in the middle of a chase, the victim scared out of the bedroom and the ghost
// after him through his door: the home button pressed once as the ghost passes the door (between
// the two rooms), once as he runs on in the room beyond. Nothing of the game stays behind, and
// each next visit starts afresh with a victim of its own.
TEST_F(GhostHosted, LeftByItsHomeButtonMidChaseItLeavesNothingBehindAndTheNextVisitStartsAfresh) {
    const int listeners = Messenger::TotalListenerCount();
    for (const bool inTheDoorway : {true, false}) {
        SCOPED_TRACE(inTheDoorway ? "in the doorway" : "in the room beyond");
        VictimContainer* victim = ToTheBedroomsVictim();
        ASSERT_TRUE(victim);
        Messenger::Broadcast(Events::HiddenBigBoo);
        ASSERT_TRUE(FramesUntil([&] { return victim->State() == VictimState::OFF_SCREEN; }, 30.0));
        const std::string to = victim->GoingToRoomName();
        ASSERT_FALSE(to.empty()) << "out through a door";
        if (inTheDoorway) {
            LetGoInTheDoorTo(to);
            ASSERT_TRUE(FramesUntil([] { return RoomsHandler::CurrentRoomName().empty(); }, 30.0));
            EXPECT_TRUE(DoorContainer::switching);
        } else {
            ThroughTheDoorTo(to);
            if (HasFatalFailure()) return;
            Frames(2);
        }
        // The chase is on: he came along, running on through the corridor, or counted chased into
        // the next room.
        ASSERT_EQ(TheVictim(), victim);
        if (inTheDoorway || RoomsHandler::IsHallway()) {
            EXPECT_EQ(victim->State(), VictimState::OFF_SCREEN);
            EXPECT_TRUE(victim->runMover()->IsMoving());
        } else {
            EXPECT_EQ(victim->ChasedToNewRoomCount(), 1) << to;
        }
        GoHome();
        EXPECT_EQ(Messenger::TotalListenerCount(), listeners) << "the game's listeners go with it";
        EXPECT_TRUE(engine::Object::FindObjectsOfType<RunOutOfDoorAnimatorContainer>(true).empty());
        EXPECT_FALSE(RoomsHandler::GetCurrentRoom());
        EXPECT_TRUE(VictimMetaData::currentVictim.empty()) << "else no victim comes next time";
        EXPECT_FALSE(DoorContainer::switching) << "else no door opens next time until the ghost is back";
        EXPECT_FALSE(VirtualTouch::inputBusy);
    }
    ASSERT_TRUE(ToTheBedroomsVictim());
    GoHome();
    EXPECT_EQ(Errors(), 0);
}

// What the speakers get, from the audio trace: the house's music from the entry on; the ghost at
// rest makes no sound, and dragged across the hallway by a finger its flight's swoosh is heard.
TEST_F(GhostHosted, ItsMusicPlaysFromTheEntryAndTheGhostDraggedByAFingerIsHeardFlying) {
    engine::AudioTrace::Start();
    EnterTheGame();
    Frames(30);
    EXPECT_TRUE(pipkin_test::Heard("GameMusic")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("Swoosh")) << "the ghost at rest";

    ASSERT_TRUE(GhostContainer::instance);
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(GhostContainer::instance->transform()->position());
    const engine::Vector2 from(at.x, at.y);
    const engine::Vector2 to = from + engine::Vector2(-200.0f, 0.0f);
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, from);
    Frames(2);
    for (int i = 1; i <= 30; ++i) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 30.0f));
        Frames(1);
    }
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, to);
    Frames(10);
    EXPECT_TRUE(pipkin_test::Heard("Swoosh")) << "heard: " << pipkin_test::HeardClips();
    GoHome();
}

} // namespace
} // namespace Wispen
