// The release rule of a slide of the view: which step a lifted finger makes.
#include "games/sushi/stations/StationDragging.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Runs a table of releases through ReleaseStep. Without a slide the pull of the view decides, from
// 0.12 on, and a pull to the right steps by -1. With a slide the finger's path decides instead:
// its horizontal part must be more than twice the vertical, and a vertical slide cancels the step
// even at a pull of 0.5.
TEST(StationReleaseTest, ASlideStepsByItsDirectionOnlyWhenMostlyHorizontal) {
    struct Case {
        const char* what;
        bool slidH, slidV;
        engine::Vector2 fromStart;
        float targetX;
        int step;
    } cases[] = {
        {"no slide, view pulled 0.12 to the right", false, false, {0, 0}, 0.12f, -1},
        {"no slide, view pulled just under 0.12", false, false, {0, 0}, 0.119f, 0},
        {"no slide, view pulled 0.3 to the left", false, false, {0, 0}, -0.3f, 1},
        {"a slide to the right", true, false, {80, 10}, 0.0f, -1},
        {"a slide to the left", true, false, {-80, 10}, 0.0f, 1},
        {"a diagonal slide (horizontal exactly twice the vertical)", true, false, {80, 40}, 0.0f, 0},
        {"a slide that also went up", true, true, {80, 10}, 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StationDragging::ReleaseStep(c.slidH, c.slidV, c.fromStart, c.targetX).step, c.step);
    }
}

} // namespace
} // namespace Maroki
