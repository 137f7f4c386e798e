// The house's lures on their figures: each rests on its idle loop, plays its switching-on run and
// then its on loop when switched, and goes back through its switching-off run to the idle loop,
// by the child's hand or when the victim has used it; small devices play the thinned copies.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAnimator.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace Wispen {
namespace {

// How the lure is switched back off: by another tap, or by the victim's use of it.
enum class Back { Tap, VictimUses, VictimLoops };

struct LureCase {
    const char* room;
    const char* object;
    Back back;
    bool lowMemory;
};

class LureFigures : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(480, 270, 31);
    }
    void TearDown() override {
        RoomsHandler::setupGame = false;
        DeviceMemory::isLow = false;
        RealHouseFixture::TearDown();
    }
    // The name the lure's body (and glow, when it has one) is playing, "" for none, and whether the
    // glow follows the body.
    static std::string Playing(engine::GameObject& lure, const char* layer = "Animator") {
        auto t = lure.transform()->Find(layer);
        if (!t) return "";
        auto animator = t->gameObject()->GetComponent<MeshAnimator>();
        return animator && animator->Animation() ? animator->Animation()->name : "";
    }
};

TEST_F(LureFigures, EachLurePlaysItsIdleSwitchingAndOnAnimationsAtTheirMoments) {
    const LureCase cases[] = {
        {"BedRoom", "BedLamp", Back::Tap, false},         {"BedRoom", "CeilingLight", Back::Tap, true},
        {"LivingRoom", "Radio", Back::VictimUses, false}, {"Kitchen", "Bucket", Back::Tap, false},
        {"Toilet", "Tap", Back::VictimLoops, true},       {"Nursery", "RockingHorse", Back::VictimUses, false},
    };
    for (const LureCase& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.object);
        DeviceMemory::isLow = c.lowMemory;
        RoomsHandler::setupGame = true; // the room alone: no victim answers the lure but the test
        engine::SceneManager::LoadScene(c.room, engine::LoadSceneMode::Additive);
        Seconds(1);
        auto go = engine::GameObject::Find(c.object);
        ASSERT_TRUE(go);
        auto lure = go->GetComponent<LureContainer>();
        ASSERT_TRUE(lure);
        ASSERT_FALSE(lure->IsTurnedOn());
        const std::string prefix = std::string("Lure_") + c.object + "_";
        const std::string low = c.lowMemory ? "_LowMem" : "";
        const bool glow = go->transform()->Find("MatchingAnimatorLight") != nullptr;
        auto expect = [&](const char* step, const char* when) {
            EXPECT_EQ(Playing(*go), prefix + step + low) << when;
            if (glow) {
                EXPECT_EQ(Playing(*go, "MatchingAnimatorLight"), prefix + step + "_Light" + low) << when;
            }
        };
        expect("Off", "at rest");
        Shot(std::string("lure-") + c.object + "-idle");

        lure->SwitchStateFromInput();
        Frames(2);
        expect("SwitchOn", "switching on");
        Seconds(0.8);
        expect("On", "switched on");
        EXPECT_TRUE(lure->IsTurnedOn());
        Shot(std::string("lure-") + c.object + "-on");

        switch (c.back) {
        case Back::Tap: lure->SwitchStateFromInput(); break;
        case Back::VictimUses:
        case Back::VictimLoops: {
            Seconds(0.5); // the lure calls the victim over, and it comes
            const engine::Vector3 p = lure->GetFinalInteractSpot()->position();
            Messenger::Broadcast<engine::Vector2>(Events::Reached, {p.x, p.y});
            if (c.back == Back::VictimLoops) Messenger::Broadcast<float>(Events::StartInteractLoop, 1.0f);
            Seconds(0.5);
            expect("On", "while the victim uses it");
            Seconds(0.55);
            break;
        }
        }
        Frames(2);
        expect("SwitchOff", "switching off");
        Seconds(0.8);
        expect("Off", "back at rest");
        EXPECT_FALSE(lure->IsTurnedOn());

        if (CRoom* room = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(room->gameObject());
        Frames(2);
    }
}

} // namespace
} // namespace Wispen
