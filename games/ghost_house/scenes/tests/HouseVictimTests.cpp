// The house's objects with a real victim in the real house (the engine's time scale raised, the
// game's logic untouched): the bedroom's lamps call the old man to his side of the bed, where he
// sits down, and the lamps going off get him up again.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Bed.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimInteractions.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"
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

class HouseWithVictim : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(480, 270, 7);
        if (HasFatalFailure()) return;
        LoadBase(2.5);
        sits = Messenger::AddListener<bool>(Events::StartSitInteract, [this](bool) { ++sitCount; });
        rises = Messenger::AddListener<bool>(Events::Rise, [this](bool) { ++riseCount; });
    }
    void TearDown() override {
        sits.Reset();
        rises.Reset();
        RealHouseFixture::TearDown();
    }
    Subscription sits, rises;
    int sitCount = 0, riseCount = 0;
};

TEST_F(HouseWithVictim, TheBedroomLampsCallTheOldManToHisSideOfTheBedWhereHeSitsUntilTheyGoOff) {
    RoomsHandler::defaultChance = RoomsHandler::chance = 0; // the room's objects stay off as he comes
    EnterRoom(RoomsHandler::BEDROOM, "oldman");
    ASSERT_TRUE(FramesUntil([&] { return Victim() && Victim()->StartSequenceDone(); }, 20));
    VictimContainer* victim = Victim();
    ASSERT_TRUE(victim->GetComponent<VictimInteractionsContainer>()) << "hooked up as he spawned";
    auto bed = engine::GameObject::Find("BedInteract")->GetComponent<BedContainer>();
    ASSERT_TRUE(bed && bed->bedLamps());

    bed->bedLamps()->SwitchStateFromInput(); // the child's tap on the lamps
    for (int i = 0; i < 60 && sitCount == 0; ++i) GameSeconds(0.5);
    ASSERT_EQ(sitCount, 1) << "he walked to the bed and sat down";
    const engine::Vector3 at = victim->transform()->position();
    EXPECT_NEAR(at.x, bed->oldManInteractSpot->position().x, 0.05f) << "on his own side";
    GameSeconds(2);
    EXPECT_EQ(victim->State(), VictimState::SITTING);

    bed->bedLamps()->SwitchStateFromInput();
    EXPECT_EQ(riseCount, 1);
    GameSeconds(6);
    EXPECT_EQ(victim->State(), VictimState::DEFAULT) << "up again";
}

} // namespace
} // namespace Wispen
