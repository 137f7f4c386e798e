// The customers' walks and spots: walking by distance (and the inputs that walk nowhere: the end
// already reached, nothing to walk, a step of 0 or less), the id that has no path, the facing along
// the walk, the spot that follows the magic wall or stays, and the set-up check that names what a
// path manager lacks.
#include "games/sushi/paths/PathManager.h"

#include "games/sushi/paths/Spline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using PathManagerTest = engine::testing::EngineFixture;
using engine::Vector3;

// Builds small scenes in code and checks walking, spot placement and set-up messages against
// values that can be worked out by hand. The walks are straight lines made by this helper, so a
// share of the parameter equals the same share of the distance. Each test creates its own objects,
// and the order within a test matters: references are assigned before the call that reads them,
// and the wall is moved only after the spot's set-up.
engine::Ref<PlaygroundSpline> StraightPath(const engine::Ref<engine::GameObject>& parent, const Vector3& to) {
    auto go = engine::GameObject::Create("walk");
    go->transform()->SetParent(parent->transform(), false);
    auto spline = go->AddComponent<PlaygroundSpline>();
    // Handles at one and two thirds make the curve linear in t: towards (0, 0, 10), t = 0.2 lies
    // at z = 2.
    spline->SetAuthoredPoints({{0, 0, 0}, to / 3.0f, 2.0f * to / 3.0f, to});
    return spline;
}

TEST_F(PathManagerTest, AWalkAdvancesByDistanceAndRefusesAStepThatGoesNowhere) {
    auto go = engine::GameObject::Create("walks");
    auto path = go->AddComponent<CharacterPath>();
    path->splinePath_characterA = StraightPath(go, {0, 0, 10});
    path->splinePath_characterB = StraightPath(go, {10, 0, 0});
    path->splinePath_characterC = StraightPath(go, {0, 0, 5});
    // All three characters need a usable path before the check comes back empty.
    EXPECT_TRUE(path->Check().empty()) << path->Check();

    struct Case {
        const char* name;
        CharacterID id;
        float start, length, step, expected;
    } cases[] = {
        {"2 of 10 units", CharacterID::Character_A, 0.0f, 2.0f, 0.0005f, 0.2f},
        {"the same walk on a path half as long goes twice as far", CharacterID::Character_C, 0.0f, 2.0f, 0.0005f,
         0.4f},
        {"at the end already", CharacterID::Character_A, 1.0f, 2.0f, 0.0005f, 1.0f},
        {"nothing to walk", CharacterID::Character_A, 0.3f, 0.0f, 0.0005f, 0.3f},
        {"a step of 0 walks nowhere (no endless loop)", CharacterID::Character_A, 0.3f, 2.0f, 0.0f, 0.3f},
        {"a step below 0 likewise", CharacterID::Character_A, 0.3f, 2.0f, -0.01f, 0.3f},
        {"no path for None", CharacterID::None, 0.3f, 2.0f, 0.0005f, 0.3f},
    };
    for (const auto& c : cases) {
        // The tolerance of 1e-3 is two steps of 0.0005, leaving room for a walk that ends on a
        // whole step rather than at the exact distance.
        EXPECT_NEAR(path->GetNextTbyLenght(c.id, c.start, c.length, c.step), c.expected, 1e-3f) << c.name;
    }
    // Walking past the end overshoots by less than one step; the place there is the end.
    const float over = path->GetNextTbyLenght(CharacterID::Character_A, 0.9f, 5.0f, 0.0005f);
    // Only 1 unit is left from 0.9 on a path of 10, so a length of 5 has to run out of path.
    EXPECT_GE(over, 1.0f);
    // The extra 1e-6 allows for rounding in the summed steps.
    EXPECT_LT(over, 1.0f + 0.0005f + 1e-6f);
    const Vector3 end = path->GetPosition(CharacterID::Character_A, over);
    EXPECT_NEAR(end.z, 10.0f, 1e-4f);

    EXPECT_EQ(path->GetSpline(CharacterID::None), nullptr);
    EXPECT_EQ(path->GetSpline(CharacterID::Character_B), path->splinePath_characterB);
    // Facing along the walk: B walks along +x.
    const Vector3 facing = path->GetRotation(CharacterID::Character_B, 0.5f) * engine::Vec3::forward;
    // Checking x alone is enough: a rotated unit vector with x near 1 has almost nothing left for
    // y and z.
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
}

TEST_F(PathManagerTest, ASpotFollowsTheWallOnlyWhenAskedTo) {
    auto root = engine::GameObject::Create("paths");
    auto manager = root->AddComponent<PathManager>();
    auto wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition({0, 0, 4});
    manager->magicWallJoint = wall->transform();
    for (bool keep : {true, false}) {
        auto go = engine::GameObject::Create("spot");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetPosition({1, 0, 1});
        auto spot = go->AddComponent<CharacterPosition>();
        spot->position_characterA = go->transform();
        spot->keepMagicWallOffset = keep;
        // Set-up has to run while the wall is still at z = 4. The spot at z = 1 is then 3 behind
        // it, so with the wall at 6 a following spot is expected at 3 and a fixed one at 1.
        spot->_Setup();
        wall->transform()->SetPosition({0, 0, 6});
        spot->_Tick();
        EXPECT_NEAR(go->transform()->position().z, keep ? 3.0f : 1.0f, 1e-4f) << keep;
        EXPECT_EQ(spot->GetPosistion(CharacterID::Character_A), go->transform());
        EXPECT_EQ(spot->GetPosistion(CharacterID::None), nullptr);
        // Puts the wall back for the second pass, which would otherwise start with it at 6 and see
        // no movement.
        wall->transform()->SetPosition({0, 0, 4});
    }
}

TEST_F(PathManagerTest, TheCheckNamesEveryMissingOrBrokenPart) {
    auto root = engine::GameObject::Create("paths");
    auto manager = root->AddComponent<PathManager>();
    const std::string empty = manager->Check();
    // All three names are sought in one message, so the check must collect its findings instead of
    // stopping at the first.
    for (const char* name : {"enterPath: missing", "exitedPath: missing", "servingPosition: missing"}) {
        EXPECT_NE(empty.find(name), std::string::npos) << name;
    }
    auto path = root->AddComponent<CharacterPath>();
    path->splinePath_characterA = StraightPath(root, {0, 0, 10});
    // This path exists but has no points, while C's stays unset: the message must tell an unusable
    // path from an absent one.
    path->splinePath_characterB = root->AddComponent<PlaygroundSpline>(); // no points
    manager->enterPath = path;
    const std::string broken = manager->Check();
    EXPECT_NE(broken.find("enterPath: Character_B: a path needs at least 4 points"), std::string::npos) << broken;
    // Finding C as well shows that the check goes on after B has failed.
    EXPECT_NE(broken.find("Character_C: no path"), std::string::npos) << broken;
}

} // namespace
} // namespace Maroki
