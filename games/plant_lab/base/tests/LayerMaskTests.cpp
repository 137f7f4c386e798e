// The game's layer names, read through the shell from the built content description
// ("Gruvio/ContentInfo"): the plant, pot, station, toy, floor and seed-bag layers by name and back, the mask
// of several, and the bounds of a layer number.
#include "games/plant_lab/base/LayerMask.h"

#include "engine/core/LayerMask.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using LayerMaskTest = engine::testing::EngineFixture;

TEST_F(LayerMaskTest, NamesAreTheirLayersAndBackAndOutOfRangeLayersAreEmpty) {
    ASSERT_EQ(LayerMask::Map().size(), 32u) << "the content description is built";
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {{"Default", 0}, {"Plant", 8},  {"Pot", 9},      {"Station", 10}, {"Toy", 11},
                          {"Floor", 12},  {"Shelf", 13}, {"Nowhere", -1}, {"Wall", 14},    {"SeedBags", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::GetMask({"Floor", "Shelf", "Nowhere"}),
              engine::LayerMask::GetMask({engine::LayerMask::LayerToName(12), engine::LayerMask::LayerToName(13)}));
    struct Bound {
        int layer;
        bool logs;
    };
    for (const Bound& b : {Bound{31, false}, Bound{32, true}, Bound{-1, true}}) {
        SCOPED_TRACE(b.layer);
        const int before =
            CountLogs(engine::LogType::Error, "Layer index is out of bounds: " + std::to_string(b.layer));
        EXPECT_EQ(LayerMask::LayerToName(b.layer), "");
        EXPECT_EQ(CountLogs(engine::LogType::Error, "Layer index is out of bounds: " + std::to_string(b.layer)) -
                      before,
                  b.logs ? 1 : 0);
    }
}

} // namespace
} // namespace Gruvio
