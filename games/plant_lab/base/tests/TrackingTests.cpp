// The tracking hook assembles an event's pairs (the first value of a key wins, a lone last key is
// left out) and keeps it until the next event or the game's exit.
#include "games/plant_lab/base/Tracking.h"

#include "games/plant_lab/base/Statics.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

TEST(Tracking, AssemblesPairsKeepingEachKeysFirstValue) {
    struct Case {
        const char* name;
        std::vector<std::string> keysAndValues;
        Tracking::Parameters expected;
    };
    const Case cases[] = {
        {"a repeated key and a lone last key", {"A", "1", "A", "2", "B"}, {{"A", "1"}}},
        {"one plant", {"Plant Name", "FlowerLily"}, {{"Plant Name", "FlowerLily"}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tracking::SendEvent("[In-App]-Plant Unlocked", c.keysAndValues);
        EXPECT_EQ(Tracking::LastParameters(), c.expected);
    }
    Tracking::SendEvent("[In-App]-Plant Unlocked", {"Plant Name", "FlowerLily"});
    Tracking::SendEvent("[Settings]-Reset");
    EXPECT_TRUE(Tracking::LastParameters().empty()) << "each event starts afresh";
    Tracking::SendEvent("[In-App]-Plant Unlocked", {"Plant Name", "FlowerLily"});
    ResetStatics();
    EXPECT_TRUE(Tracking::LastParameters().empty()) << "put back when the game is left";
}

} // namespace
} // namespace Gruvio
