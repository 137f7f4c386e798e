// The scripted moves' curves: each starts at 0 and ends at 1, and their middles have the shapes
// the moves rely on (the flight down fast through its middle, its turn lagging, the buttons'
// overshoot); a name the table lacks gives a straight line and says so.
#include "games/nature/camera/CameraCurves.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Feldra::Runtime::Camera {
namespace {

using CameraCurveTable = engine::testing::EngineFixture;

TEST_F(CameraCurveTable, EveryCurveRunsFromZeroToOne) {
    ASSERT_GE(CameraCurves::Names().size(), 15u);
    for (auto name : CameraCurves::Names()) {
        SCOPED_TRACE(std::string(name));
        const auto curve = CameraCurves::Find(name);
        EXPECT_NEAR(curve.Evaluate(0), 0.0f, 1e-6f);
        EXPECT_NEAR(curve.Evaluate(1), 1.0f, 1e-6f);
        EXPECT_GT(curve.Evaluate(0.5f), 0.0f);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Camera curve missing"), 0);
}

TEST_F(CameraCurveTable, TheMiddlesHaveTheirShapes) {
    const struct {
        const char* name;
        float at, lo, hi;
    } cases[] = {
        {"HomeOut", 0.5f, 0.58f, 0.62f},      // fast through the middle of the flight down
        {"HomeOutRot", 0.5f, 0.2f, 0.35f},    // the turn lags the travel
        {"HomeIn", 0.25f, 0.05f, 0.2f},       // the flight up starts slowly
        {"ButtonIntro", 0.6f, 1.07f, 1.09f},  // the overshoot
        {"ZoomCutsceneIn", 0.2f, 0.4f, 0.6f}, // rushes in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float v = CameraCurves::Find(c.name).Evaluate(c.at);
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
}

TEST_F(CameraCurveTable, AnUnknownNameGivesAStraightLineAndSaysSo) {
    const auto curve = CameraCurves::Find("NoSuchCurve");
    EXPECT_NEAR(curve.Evaluate(0.3f), 0.3f, 1e-6f);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Camera curve missing, a straight line stands in: NoSuchCurve"), 1);
}

} // namespace
} // namespace Feldra::Runtime::Camera
