// The house's objects with a real victim in the real house (the engine's time scale raised, the
// game's logic untouched): the bedroom's lamps call the old man to his side of the bed, where he
// sits down, and the lamps going off get him up again.
#include "games/ghost_house/core/GameScenes.h"
#include "games/ghost_house/core/RoomsHandler.h"
#include "games/ghost_house/core/VictimRoster.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Bed.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/VictimInteractions.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/victims/Victim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

// Loads the base scene in a small headless window and lets a test put one chosen victim into one
// chosen room. Sit and rise events are counted through Messenger subscriptions, so a test can
// check that something happened as well as the state it led to.
class HouseWithVictim : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::WindowSettings settings;
        settings.width = 480;
        settings.height = 270;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        Messenger::Cleanup();
        RegisterGhostHouseScenes();
        MeshAssetLoader::EnsureScope();
        // A fixed seed makes the engine's random picks repeat from run to run.
        engine::Random::InitState(7);
        // These statics outlive a single test, so they are put back before the base scene loads
        // and its objects can read them.
        RoomsHandler::Reset();
        FadeQuadContainer::isBlack = true;
        VirtualTouch::inputBusy = false;
        DoorContainer::switching = false;
        EdgePosition::ScaleValues = 0;
        engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
        engine::SceneManager::LoadScene(SceneNames::Base);
        Frames(150);
        // Subscribed only after the 150 start-up frames, so both counters leave out anything
        // broadcast while the scene was coming up.
        sits = Messenger::AddListener<bool>(Events::StartSitInteract, [this](bool) { ++sitCount; });
        rises = Messenger::AddListener<bool>(Events::Rise, [this](bool) { ++riseCount; });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are let go first, before the rest of the
        // teardown can broadcast to it.
        sits.Reset();
        rises.Reset();
        engine::Time::SetTimeScale(1);
        VictimMetaData::currentVictim.clear();
        MeshAssetLoader::ReleaseAll();
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        VirtualTouch::inputBusy = false;
        EdgePosition::ScaleValues = 0;
        engine::Input::ResetForTesting();
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }
    // Game seconds at four times the pace.
    void GameSeconds(double s) {
        engine::Time::SetTimeScale(4);
        // Sixty frames make a second, and at scale 4 a quarter of them is enough; adding 0.5
        // rounds to the nearest frame. For 2 seconds that is 30 frames, and for 0.5 it is 7.5
        // rounded up to 8.
        Frames(static_cast<int>(s * 60.0 / 4 + 0.5));
        engine::Time::SetTimeScale(1);
    }
    void EnterRoom(const std::string& room, const std::string& victim) {
        // The table is replaced before the room loads, so the chosen victim is its only entry by
        // the time the room comes up.
        RoomsHandler::victimPositionsInitialized = true;
        RoomsHandler::VictimsInRooms = {{room, victim}};
        // The room that came with the base scene is destroyed first; there may be none, hence the
        // null check.
        if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
        RoomsHandler::ForceLoadRoom(room);
        ASSERT_TRUE(FramesUntil([&] { return RoomsHandler::CurrentRoomName() == room; }));
        // With the ghost inactive, only the lamps are left to act on the victim.
        if (GhostContainer::instance) GhostContainer::instance->gameObject()->SetActive(false);
    }
    // Returns null unless exactly one victim exists, so a second one makes the test fail instead
    // of being picked by chance. The pointer is borrowed from the scene.
    VictimContainer* Victim() {
        auto all = engine::Object::FindObjectsOfType<VictimContainer>();
        return all.size() == 1 ? all.front().get() : nullptr;
    }
    Subscription sits, rises;
    int sitCount = 0, riseCount = 0;
};

TEST_F(HouseWithVictim, TheBedroomLampsCallTheOldManToHisSideOfTheBedWhereHeSitsUntilTheyGoOff) {
    RoomsHandler::defaultChance = RoomsHandler::chance = 0; // the room's objects stay off as he comes
    EnterRoom(RoomsHandler::BEDROOM, "oldman");
    // Victim() is null until he has spawned, so the lambda tests it before asking whether his
    // start sequence is done.
    ASSERT_TRUE(FramesUntil([&] { return Victim() && Victim()->StartSequenceDone(); }, 20));
    VictimContainer* victim = Victim();
    ASSERT_TRUE(victim->GetComponent<VictimInteractionsContainer>()) << "hooked up as he spawned";
    auto bed = engine::GameObject::Find("BedInteract")->GetComponent<BedContainer>();
    ASSERT_TRUE(bed && bed->bedLamps());

    bed->bedLamps()->SwitchStateFromInput(); // the child's tap on the lamps
    // Up to 60 short steps, a little over 30 game seconds in all. Stopping at the first sit event
    // means his position is read at most one step after he sat down.
    for (int i = 0; i < 60 && sitCount == 0; ++i) GameSeconds(0.5);
    ASSERT_EQ(sitCount, 1) << "he walked to the bed and sat down";
    const engine::Vector3 at = victim->transform()->position();
    EXPECT_NEAR(at.x, bed->oldManInteractSpot->position().x, 0.05f) << "on his own side";
    // Two more seconds show that sitting is a lasting state and not only the moment of the event.
    GameSeconds(2);
    EXPECT_EQ(victim->State(), VictimState::SITTING);

    // The same call that lit the lamps now turns them off, since it switches whatever state they
    // are in.
    bed->bedLamps()->SwitchStateFromInput();
    // No frame runs between the switch and this check, so the rise event has to be broadcast
    // within the call itself.
    EXPECT_EQ(riseCount, 1);
    // The state changes later than the event: he is given six game seconds to get up before it
    // must read DEFAULT.
    GameSeconds(6);
    EXPECT_EQ(victim->State(), VictimState::DEFAULT) << "up again";
}

} // namespace
} // namespace Wispen
