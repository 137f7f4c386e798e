// The beaver in the real island's water: over water deeper than 2 (below the steering's water
// level) it surfaces, plays its dive clip and dives towards the bottom, pitched at most 45 degrees;
// over water 2 deep or less it never dives. The pitch for a motion, and a descent or ascent of no
// length (the shore, or no seconds per unit of depth), give their limits, never NaN.
#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/tests/GroundAnimalScene.h"

#include <cmath>
#include <ostream>

namespace Feldra::Runtime::Nature {
namespace {

using GroundTesting::GroundAnimalScene;

TEST(BeaverPitch, AMotionPitchesAtMost45DegreesAndNotAtTheSurface) {
    struct Case {
        const char* what;
        engine::Vector3 d;
        float swimingAltitude;
        float pitch;
    };
    // The steering's water level at -0.5; the tilt is full from 0.8 below it.
    const Case cases[] = {
        {"level", {0, 0, 1}, -2, 0},
        {"30 degrees down", {0, -0.5f, 0.8660254f}, -2, 30},
        {"30 degrees up", {0, 0.5f, 0.8660254f}, -2, -30},
        {"straight down", {0, -1, 0}, -2, 45},
        {"straight up", {0, 1, 0}, -2, -45},
        {"steeply down, longer", {0, -3, 1}, -2, 45},
        {"not moving", {0, 0, 0}, -2, 0},
        {"30 down, 0.4 under the water level: half", {0, -0.5f, 0.8660254f}, -0.9f, 15},
        {"straight down at the surface", {0, -1, 0}, -0.5f, 0},
        {"straight down above the water level", {0, -1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float p = BeaverBehaviour::PitchFor(c.d, -0.5f, c.swimingAltitude);
        ASSERT_TRUE(std::isfinite(p));
        EXPECT_NEAR(p, c.pitch, 1e-3f);
    }
}

struct Water {
    const char* what;
    float ground;
    bool dives;
};
void PrintTo(const Water& w, std::ostream* os) { *os << w.what; }

class BeaverInWater : public GroundAnimalScene, public ::testing::WithParamInterface<Water> {
protected:
    float GroundHeight() const override { return GetParam().ground; }
    void SetUp() override {
        GroundAnimalScene::SetUp();
        // The close-up model (the only one the test animals have) is the one shown.
        ZoomView();
    }

    engine::Ref<BeaverBehaviour> SpawnBeaver(float diveSpeed = 0.5f) {
        auto templ = MakeTemplate<BeaverBehaviour>();
        auto beaver = templ->GetComponent<BeaverBehaviour>();
        beaver->diveAnimationName = GroundTesting::ClipName("dive");
        beaver->TimeOverWaterInterval = {1, 1};
        beaver->TimeBellowWaterInterval = {1.5f, 1.5f};
        beaver->DiveAnimationSpeed = diveSpeed;
        return Spawn<BeaverBehaviour>(templ, {50, 50});
    }
};

TEST_P(BeaverInWater, ItDivesOnlyInWaterDeeperThanTwo) {
    auto beaver = SpawnBeaver();
    ASSERT_TRUE(beaver);
    Frames(2);
    ASSERT_TRUE(beaver->swiming()) << "the whole map is water";
    const float surface = beaver->movement->SwimingAltitude;
    bool dived = false, playedDive = false;
    float lowest = surface;
    // Five seconds: a second at the surface, the dive clip in its last half second, a dive of 1.5 s.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        dived = dived || beaver->IsDiving();
        playedDive = playedDive || beaver->ActiveClipIs(GroundTesting::ClipName("dive"));
        lowest = std::min(lowest, beaver->movement->swimingAltitude);
        ASSERT_TRUE(std::isfinite(beaver->movement->swimingAltitude));
        ASSERT_LE(std::fabs(beaver->movement->swimingSurfaceRotation), 45.0f + 1e-3f);
    }
    EXPECT_EQ(dived, GetParam().dives);
    EXPECT_EQ(playedDive, GetParam().dives) << "the dive clip comes before a dive only";
    if (GetParam().dives) {
        EXPECT_LT(lowest, surface - 0.5f) << "it went down towards the bottom";
        EXPECT_GE(lowest, GroundHeight() - 1e-3f) << "not below the bottom";
    } else {
        EXPECT_NEAR(lowest, surface, 1e-4f) << "it stayed at the surface";
        EXPECT_GT(beaver->timeOverWater, 0) << "the surface time is drawn anew";
    }
}

TEST_P(BeaverInWater, ADescentOfNoLengthIsOverAtOnce) {
    // No seconds per unit of depth: the dive's duration is 0 and the height goes straight for the
    // bottom (at 10 units a second), never NaN.
    auto beaver = SpawnBeaver(0);
    ASSERT_TRUE(beaver);
    beaver->Dive();
    EXPECT_FLOAT_EQ(beaver->currentSwimDuration, 0);
    EXPECT_FLOAT_EQ(beaver->SwimProgress(), 1);
    Frames(10);
    EXPECT_TRUE(std::isfinite(beaver->movement->swimingAltitude));
    EXPECT_TRUE(std::isfinite(beaver->swimAngle));
}

INSTANTIATE_TEST_SUITE_P(Depths, BeaverInWater,
                         ::testing::Values(Water{"shallow, 1 under the steering's water level", -1.5f, false},
                                           Water{"exactly 2 under it", -2.5f, false},
                                           Water{"2.5 under it", -3.0f, true}, Water{"deep", -4.5f, true}),
                         [](const ::testing::TestParamInfo<Water>& info) {
                             return std::string(info.param.ground > -2.6f ? "Shallow" : "Deep") +
                                    std::to_string(info.index);
                         });

class BeaverAtTheShore : public GroundAnimalScene {
protected:
    float GroundHeight() const override { return 0; }
};

TEST_F(BeaverAtTheShore, SurfacingWhereGroundMeetsWaterTakesNoTimeAndGivesNoNaN) {
    auto templ = MakeTemplate<BeaverBehaviour>();
    auto beaver = Spawn<BeaverBehaviour>(templ, {50, 50});
    ASSERT_TRUE(beaver);
    beaver->SwimUp();
    EXPECT_FLOAT_EQ(beaver->currentSwimDuration, 0) << "no depth between the ground and the water";
    EXPECT_FLOAT_EQ(beaver->SwimProgress(), 1);
    beaver->SwimUpdate();
    EXPECT_TRUE(std::isfinite(beaver->movement->swimingAltitude));
    EXPECT_TRUE(std::isfinite(beaver->swimAngle));
    EXPECT_FALSE(beaver->swiming()) << "at the shore the beaver stands";
}

} // namespace
} // namespace Feldra::Runtime::Nature
