// The attic's lamp in the real house on a headless screen: in a first game, which starts in the
// dark attic with the ghost out of sight, the lamp invites the child's tap by swinging on its cord
// and settling, in the house's easing, until it is tapped; lit, it hangs still. Elsewhere (a later
// game that comes up the stairs) it keeps still.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/SmallHouseObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Wispen {
namespace {

class AtticLamp : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(640, 360, 29);
    }
    // The lamp's swing (degrees, + to the left) and its figure's drawn middle, frame by frame.
    struct Pose {
        float angle, scale, middleX;
    };
    std::vector<Pose> Watch(engine::Transform* swing, engine::Renderer* shade, double seconds) {
        std::vector<Pose> poses;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            float angle = swing->localEulerAngles().z;
            if (angle > 180) angle -= 360;
            poses.push_back({angle, swing->localScale().x, shade->bounds().center.x});
        }
        return poses;
    }
    static bool Still(const std::vector<Pose>& poses) {
        return std::all_of(poses.begin(), poses.end(),
                           [](const Pose& p) { return std::abs(p.angle) < 1e-3f && std::abs(p.scale - 1) < 1e-4f; });
    }
};

TEST_F(AtticLamp, InTheDarkAtticTheLampSwingsForATapUntilItIsLit) {
    StartFirstGame();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GhostContainer::instance->IsHidden()) << "the ghost waits in the dark";
    auto lamp = engine::GameObject::Find("TutorialLamp");
    ASSERT_TRUE(lamp);
    engine::Transform* swing = lamp->transform()->Find("Swing").get();
    ASSERT_TRUE(swing) << "the lamp hangs from a swing of its own";
    auto shade = swing->gameObject()->GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(shade && shade->enabled()) << "and is drawn on it";
    EXPECT_TRUE(lamp->GetComponent<TutorialLampContainer>()->inviting());

    // Two rounds of the invitation: a rest, a nudge that swings out with a swell, and back.
    const std::vector<Pose> poses = Watch(swing, shade.get(), 6.0);
    float most = 0, least = 0, biggest = 1, left = 1e9f, right = -1e9f;
    for (const Pose& p : poses) {
        most = std::max(most, p.angle);
        least = std::min(least, p.angle);
        biggest = std::max(biggest, p.scale);
        left = std::min(left, p.middleX);
        right = std::max(right, p.middleX);
    }
    EXPECT_GT(most, 8.0f);
    EXPECT_LT(least, -5.0f) << "it swings back through its rest";
    EXPECT_GT(biggest, 1.08f) << "with a swell";
    EXPECT_GT(right - left, 0.2f) << "the lamp as drawn moves";
    // After a rest (a second still), the first swing out eases: halfway through the frames it
    // takes, it is already more than three quarters of the way, as a cubic ease-out is.
    size_t at = 0, still = 0;
    for (; at < poses.size() && still < 60; ++at) still = std::abs(poses[at].angle) < 1e-3f ? still + 1 : 0;
    while (at < poses.size() && std::abs(poses[at].angle) < 1e-3f) ++at;
    size_t peak = at;
    while (peak + 1 < poses.size() && poses[peak + 1].angle > poses[peak].angle) ++peak;
    ASSERT_LT(peak, poses.size()) << "a rest and a swing out within the rounds";
    ASSERT_GT(peak - at, 8u);
    EXPECT_GT(poses[peak].angle, 8.0f);
    EXPECT_GT(poses[at + (peak - at) / 2].angle, 0.75f * poses[peak].angle);

    // Tapped, the lamp lights the attic and the ghost; it hangs still from then on.
    Tap(lamp->transform()->position().x, lamp->transform()->position().y);
    Seconds(0.3);
    EXPECT_FALSE(GhostContainer::instance->IsHidden());
    EXPECT_FALSE(lamp->GetComponent<TutorialLampContainer>()->inviting());
    EXPECT_TRUE(Still(Watch(swing, shade.get(), 3.0))) << "lit, it hangs still";
}

TEST_F(AtticLamp, ComingUpTheStairsInALaterGameTheLampKeepsStill) {
    LoadBase(2.5);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    if (CRoom* hall = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(hall->gameObject());
    RoomsHandler::ForceLoadRoom(RoomsHandler::ATTIC);
    ASSERT_TRUE(Until([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC; }));
    Seconds(1.0);
    auto lamp = engine::GameObject::Find("TutorialLamp");
    ASSERT_TRUE(lamp);
    engine::Transform* swing = lamp->transform()->Find("Swing").get();
    ASSERT_TRUE(swing);
    auto shade = swing->gameObject()->GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(shade);
    EXPECT_FALSE(GhostContainer::instance->IsHidden());
    EXPECT_TRUE(Still(Watch(swing, shade.get(), 3.0)));
}

} // namespace
} // namespace Wispen
