// The customers' routes and the lantern garland in the real restaurant: the path manager on the
// game root, every walk and spot usable, each walk starting where the one before it ended, the way
// in from behind the back door, a whole walk in at the customers' pace, and the garland's string
// and lanterns built and the string's bender off while the game plays.
#include "games/sushi/paths/MeshAlongPath.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class PathsPlacedTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
    }
};

TEST_F(PathsPlacedTest, TheRestaurantsRoutesJoinUpFromTheBackDoorToTheSeatAndOut) {
    auto paths = game->pathManager.Lock();
    ASSERT_TRUE(paths);
    EXPECT_EQ(paths->Check(), "");
    ASSERT_TRUE(paths->magicWallJoint);
    auto door = engine::GameObject::Find("BackDoor");
    for (CharacterID id : {CharacterID::Character_A, CharacterID::Character_B, CharacterID::Character_C}) {
        auto near = [](const engine::Vector3& a, const engine::Vector3& b) { return glm::length(a - b) < 1e-3f; };
        const auto fridge = paths->fridgePosition->GetPosistion(id)->position();
        const auto seat = paths->servingPosition->GetPosistion(id)->position();
        const auto outside = paths->exitPosition->GetPosistion(id)->position();
        EXPECT_TRUE(near(paths->enterPath->GetPosition(id, 1.0f), fridge)) << CharacterIDName(id);
        EXPECT_TRUE(near(paths->walkingToServingPath->GetPosition(id, 0.0f), fridge));
        EXPECT_TRUE(near(paths->walkingToServingPath->GetPosition(id, 1.0f), seat));
        EXPECT_TRUE(near(paths->exitPath->GetPosition(id, 0.0f), seat));
        EXPECT_TRUE(near(paths->exitPath->GetPosition(id, 1.0f), paths->exitedPath->GetPosition(id, 0.0f)));
        EXPECT_TRUE(near(paths->exitedPath->GetPosition(id, 1.0f), outside));
        // The way in starts behind the back wall and passes through the back door half way.
        if (door) {
            const auto at = door->transform()->position();
            EXPECT_LT(paths->enterPath->GetPosition(id, 0.0f).z, at.z);
            const auto through = paths->enterPath->GetPosition(id, 0.5f);
            EXPECT_NEAR(through.x, at.x, 0.5f);
            EXPECT_NEAR(through.z, at.z, 0.5f);
        }
        // The fridge spot is on the fridge's side of the seat, the door on the other.
        EXPECT_LT(fridge.x, seat.x);
        if (door) {
            EXPECT_GT(door->transform()->position().x, seat.x);
        }

        // Walked at 2 units a second, 30 frames a second, the way in ends within its length's time.
        float t = 0.0f;
        int steps = 0;
        while (t < 1.0f && steps < 1000) {
            t = paths->enterPath->GetNextTbyLenght(id, t, 2.0f / 30.0f, 0.0005f);
            ++steps;
        }
        auto spline = paths->enterPath->GetSpline(id);
        const float length = spline->GetLength(100);
        EXPECT_GE(t, 1.0f);
        EXPECT_NEAR(static_cast<float>(steps), length / (2.0f / 30.0f), 2.0f) << CharacterIDName(id);
    }
}

TEST_F(PathsPlacedTest, TheGarlandsStringIsBentAlongItsPathAndItsLanternsHang) {
    auto garland = engine::GameObject::Find("LanternGarland");
    ASSERT_TRUE(garland);
    auto bender = garland->GetComponent<MeshFollowPath>();
    ASSERT_TRUE(bender);
    EXPECT_FALSE(bender->enabled()) << "off while the game plays; its mesh stays";
    auto filter = garland->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh());
    EXPECT_GT(filter->sharedMesh()->vertexCount(), 24 * 4);
    auto lanterns = engine::GameObject::Find("Lanterns");
    ASSERT_TRUE(lanterns);
    EXPECT_GE(lanterns->transform()->childCount(), 5);
    for (int i = 0; i < lanterns->transform()->childCount(); ++i) {
        EXPECT_TRUE(lanterns->transform()->GetChild(i)->gameObject()->activeInHierarchy());
    }
}

} // namespace
} // namespace Maroki
