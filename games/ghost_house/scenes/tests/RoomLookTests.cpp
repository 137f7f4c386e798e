// The rooms as they are drawn, on a headless screen: a door's glow, as the ghost comes near it,
// lights the door and nothing of the wall or floor around it; and the nursery's soda crate hides,
// bottles and all, the old man who stands behind it.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/SmallHouseObjects.h"
#include "games/ghost_house/victims/Victim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Wispen {
namespace {

using engine::TouchPhase;
using engine::testing::Image;

class RoomLook : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(640, 360, 37);
        engine::Screen::SetDpi(80);
    }
    static int Difference(const Image& a, const Image& b, int x, int y) {
        const uint8_t *p = a.At(x, y), *q = b.At(x, y);
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
    }
    // The world point under the middle of the picture's pixel (top row first).
    static engine::Vector2 World(const Image& image, int x, int y) {
        const engine::Vector3 w = engine::Camera::main()->ScreenToWorldPoint(
            {static_cast<float>(x) + 0.5f, static_cast<float>(image.height - y) - 0.5f, 0});
        return {w.x, w.y};
    }
    static void Show(const std::vector<engine::Renderer*>& renderers, bool on) {
        for (auto* r : renderers) r->SetEnabled(on);
    }
    static std::vector<engine::Renderer*> Drawn(engine::GameObject& go, bool lightLayer) {
        std::vector<engine::Renderer*> out;
        for (auto& r : go.GetComponentsInChildren<engine::Renderer>())
            if ((r->gameObject()->layer() != 0) == lightLayer) out.push_back(r.get());
        return out;
    }
};

// The door's frame as the room draws it: 2.2 wide and 4.3 high on the floor line, its corners
// rounded by 1. How far the point lies outside it (negative inside).
float OutsideTheDoor(engine::Vector2 p, float doorX, float floorY) {
    const float hw = 1.1f, hh = 2.15f, r = 1.0f;
    const float qx = std::abs(p.x - doorX) - (hw - r), qy = std::abs(p.y - (floorY + hh)) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

TEST_F(RoomLook, ADoorsGlowLightsTheDoorAndNothingAroundIt) {
    LoadBase(2.5);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    HoldTheMoversStill();
    DoorContainer* door = nullptr;
    for (auto& d : RoomsHandler::GetCurrentRoom()->GetComponentsInChildren<DoorContainer>())
        if (d->levelToLoad == RoomsHandler::NURSERY) door = d.get();
    ASSERT_NE(door, nullptr) << "the corridor's door to the nursery";
    const float doorX = door->transform()->position().x, floorY = -2.8f;

    // The ghost dragged to the door's side, inside its glow and short of its switch, and held.
    GhostContainer* ghost = GhostContainer::instance;
    const engine::Vector3 g = ghost->transform()->position();
    const engine::Vector2 from = Pixel(g.x, g.y + 1.2f), to = Pixel(doorX + 1.4f, -1.2f - ghost->fingerOffset());
    engine::Input::InjectTouch(1, TouchPhase::Began, from);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(1, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 20));
        Frames(1);
    }
    Seconds(0.6);
    ASSERT_TRUE(door->highlighted());
    ASSERT_EQ(door->CurrentColor(), door->lerpEndColor) << "fully lit";
    // The room alone, lit by the glow and then without it.
    const auto ghostDrawn = ghost->gameObject()->GetComponentsInChildren<engine::Renderer>();
    for (auto& r : ghostDrawn) r->SetEnabled(false);
    const Image lit = Picture();
    Messenger::Broadcast(Events::GhostForceReleased);
    Seconds(0.6);
    ASSERT_EQ(door->CurrentColor(), door->lerpStartColor);
    const Image dark = Picture();
    engine::Input::InjectTouch(1, TouchPhase::Ended, to);
    Frames(1);

    const float pixel = 10.8f / static_cast<float>(lit.height);
    int around = 0, changedAround = 0, on = 0, changedOn = 0;
    for (int y = 0; y < lit.height; ++y)
        for (int x = 0; x < lit.width; ++x) {
            const engine::Vector2 p = World(lit, x, y);
            if (std::abs(p.x - doorX) > 2.5f) continue; // (the door and a good margin round it)
            const float outside = OutsideTheDoor(p, doorX, floorY);
            const int d = Difference(lit, dark, x, y);
            if (outside > 2 * pixel) {
                ++around;
                if (d > 6) ++changedAround;
            } else if (outside < -2 * pixel) {
                ++on;
                if (d > 6) ++changedOn;
            }
        }
    ASSERT_GT(around, 1000);
    EXPECT_EQ(changedAround, 0) << "of " << around << " pixels of wall and floor round the door, lit by its glow";
    EXPECT_GT(changedOn, on * 9 / 10) << "the door itself lights up";
}

TEST_F(RoomLook, TheOldManBehindTheNurserysSodaCrateIsHiddenByItBottlesAndAll) {
    LoadBase(2.5);
    RoomsHandler::defaultChance = RoomsHandler::chance = 0; // the room's things stay off
    EnterRoom(RoomsHandler::NURSERY, "oldman");
    ASSERT_TRUE(FramesUntil([&] { return Victim() && Victim()->StartSequenceDone(); }, 20));
    for (auto& l : engine::Object::FindObjectsOfType<LightningContainer>()) l->SetEnabled(false);
    auto bowls = engine::Object::FindObjectsOfType<BowlContainer>();
    ASSERT_EQ(bowls.size(), 1u) << "the nursery's soda crate";
    engine::GameObject& crate = *bowls.front()->gameObject();
    const engine::Vector3 c = crate.transform()->position();

    // He walks round behind it: his feet a little above its foot, his legs behind its bottles.
    VictimContainer* man = Victim();
    const engine::Vector2 behind{c.x - 0.4f, c.y + 0.9f};
    man->WalkToDestination(behind);
    ASSERT_TRUE(Until([&] {
        const engine::Vector3 p = man->transform()->position();
        return std::abs(p.x - behind.x) < 0.05f && std::abs(p.y - behind.y) < 0.05f;
    }));
    Seconds(1.0);
    Show(Drawn(*man->gameObject(), true), false); // (his lamp's light would fall on the crate)
    const auto body = Drawn(*man->gameObject(), false), crateDrawn = Drawn(crate, false);
    ASSERT_FALSE(body.empty());
    ASSERT_FALSE(crateDrawn.empty());

    Show(body, false);
    const Image crateAlone = Picture();
    Show(crateDrawn, false);
    const Image neither = Picture();
    Show(crateDrawn, true);
    Show(body, true);
    const Image both = Picture();

    int cratePixels = 0, covered = 0, manSeen = 0;
    for (int y = 0; y < both.height; ++y)
        for (int x = 0; x < both.width; ++x) {
            const bool isCrate = Difference(crateAlone, neither, x, y) > 24;
            const int d = Difference(both, crateAlone, x, y);
            if (isCrate) {
                ++cratePixels;
                if (d > 12) ++covered;
            } else if (d > 24) {
                ++manSeen;
            }
        }
    ASSERT_GT(cratePixels, 1000);
    ASSERT_GT(manSeen, 300) << "he is drawn, above the crate";
    const engine::Bounds m = body.front()->bounds(), k = crateDrawn.front()->bounds();
    ASSERT_TRUE(m.min().x < k.max().x && k.min().x < m.max().x && m.min().y < k.max().y) << "behind it on screen";
    EXPECT_EQ(covered, 0) << "of " << cratePixels << " pixels of the crate, drawn over by the man behind it";
}

} // namespace
} // namespace Wispen
