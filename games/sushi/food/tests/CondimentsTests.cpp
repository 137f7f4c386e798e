// The condiments' data and the shelf's spreading: the built data reads back as the tray's set, a
// damaged file is refused with its reason, and bottles are spread evenly whatever their places.
#include "games/sushi/food/CondimentsData.h"
#include "games/sushi/food/CondimentsTray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace Maroki {
namespace {

namespace fs = std::filesystem;
using T = Condiment::CondimentType;

// Looks for the built file from two starting points, the working directory and the executable's
// own directory, climbing from each to the root. The first match is returned whole; an empty
// string means that none was found, which the caller reports as a failure.
std::string BuiltCondimentData() {
    const fs::path rel = "generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_/Data/Condiments.json";
    for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path()})
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            // Each level is tried both as the build directory itself and as the parent of one
            // named build.
            for (const fs::path& candidate : {p / rel, p / "build" / rel})
                if (fs::exists(candidate)) {
                    std::ifstream in(candidate, std::ios::binary);
                    std::stringstream ss;
                    ss << in.rdbuf();
                    return ss.str();
                }
            // The parent of a root path is the root again, so without this stop an absolute path
            // would never become empty and the climb would not end.
            if (p == p.parent_path()) break;
        }
    return {};
}

TEST(Condiments, TheBuiltDataIsTheTraysSetWithTheirTastesAndTints) {
    const std::string text = BuiltCondimentData();
    ASSERT_FALSE(text.empty()) << "Data/Condiments.json is built";
    std::string error;
    auto read = ReadCondiments(text, error);
    ASSERT_TRUE(read) << error;
    const auto builtIn = BuiltInCondiments();
    // The loop below pairs entries by index, so the sizes must agree before it starts. The file
    // must also list the condiments in the built-in order.
    ASSERT_EQ(read->size(), builtIn.size());
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        const CondimentSettings& c = (*read)[i];
        EXPECT_EQ(c.type, builtIn[i].type) << i;
        // The model name is derived from the type: the word Condiment followed by the type's text,
        // with nothing between them.
        EXPECT_EQ(c.modelName, std::string("Condiment") + ToString(c.type));
        EXPECT_EQ(c.splatFood, builtIn[i].splatFood) << ToString(c.type);
        EXPECT_EQ(c.foodAffectances.size(), builtIn[i].foodAffectances.size()) << ToString(c.type);
    }
    // Salt seasons without a tint; soy sauce seasons and tints in its colour.
    const Condiment salt = (*read)[0].ToCondiment();
    EXPECT_FALSE(salt.splatFood);
    ASSERT_EQ(salt.foodAffectances.size(), 1u);
    EXPECT_EQ(salt.foodAffectances[0].foodEffect, FoodEffect::Salt);
    const Condiment soy = (*read)[2].ToCondiment();
    EXPECT_TRUE(soy.splatFood);
    EXPECT_EQ(soy.splatColor.r, 92);
    EXPECT_EQ(soy.splatColor.a, 255);
}

TEST(Condiments, ADamagedFileIsRefusedWithItsReason) {
    // Each reason is only a fragment of the expected message, so the reader may word the rest
    // freely. Apart from the first two, each text breaks one rule inside an otherwise small list.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "a record with a list"},
        {R"({"condiments": 3})", "a record with a list"},
        {R"({"condiments": [{"type": "Caramel"}]})", "'type' must name a condiment"},
        {R"({"condiments": [{"type": "None"}]})", "'type' must name a condiment"},
        {R"({"condiments": [{"type": "Salt"}, {"type": "Salt"}]})", "listed twice"},
        {R"({"condiments": [{"type": "Salt", "emitCount": 1e9}]})", "'emitCount' must be a number"},
        {R"({"condiments": [{"type": "Salt", "emitCount": 0}]})", "'emitCount' must be a number"},
        {R"({"condiments": [{"type": "Salt", "gravityFactor": "x"}]})", "'gravityFactor' must be a number"},
        {R"({"condiments": [{"type": "Salt", "color": [1, 1, 2, 1]}]})", "'color' must be four numbers"},
        {R"({"condiments": [{"type": "Salt", "splatFood": 1}]})", "'splatFood' must be true or false"},
        {R"({"condiments": [{"type": "Salt", "foodAffectances": [{"foodEffect": "Umami"}]}]})", "name its effect"},
        {R"({"condiments": [{"type": "Salt", "foodAffectances": [{"foodEffect": "Salt", "amount": 99}]}]})",
         "'amount' must be a number"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps the reason of an earlier refusal from satisfying the
        // search.
        std::string error;
        EXPECT_FALSE(ReadCondiments(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // Seventeen entries are one over the limit. They also repeat Salt, so expecting the limit's
    // message and not "listed twice" means the count has to be reported ahead of the duplicates.
    std::string many = R"({"condiments": [)";
    for (int i = 0; i < 17; ++i) many += std::string(i ? "," : "") + R"({"type": "Salt"})";
    std::string error;
    EXPECT_FALSE(ReadCondiments(many + "]}", error));
    EXPECT_NE(error.find("at most 16"), std::string::npos) << error;
}

TEST(Condiments, BottlesSpreadEvenlyAlongTheShelfAndNeverToNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The range used below is -2 to 2. Places 0, 1 and 4 span 4, as the range does, so they land
    // at -2, -1 and 2, keeping their proportions. Five equal places have no span and take steps of
    // 4 / 4 = 1 in list order. Results come back in the order of the input, not sorted: 4, 0, 2
    // gives 2, -2, 0.
    struct Case {
        const char* what;
        std::vector<float> xs;
        std::vector<float> expected;
    } cases[] = {
        {"kept in their order over the range", {0.0f, 1.0f, 4.0f}, {-2.0f, -1.0f, 2.0f}},
        {"unsorted places keep their order along x", {4.0f, 0.0f, 2.0f}, {2.0f, -2.0f, 0.0f}},
        {"one alone stands in the middle", {3.0f}, {0.0f}},
        {"all at one place are laid out by their order",
         {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
         {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}},
        {"a bad place goes to the left end", {0.0f, nan, 4.0f}, {-2.0f, -2.0f, 2.0f}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<float> out = SpreadEvenly(c.xs, -2.0f, 2.0f);
        // Stops the test on a wrong size, since the loop indexes the expected values by the
        // result's length.
        ASSERT_EQ(out.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_TRUE(std::isfinite(out[i])) << c.what;
            EXPECT_NEAR(out[i], c.expected[i], 1e-5f) << c.what << " #" << i;
        }
    }
    // Here a bound of the range is the bad number, not a place. Only finite results are required;
    // where the bottles land is left open.
    const std::vector<float> bad = SpreadEvenly({0.0f, 1.0f}, nan, 2.0f);
    for (float x : bad) EXPECT_TRUE(std::isfinite(x));
}

} // namespace
} // namespace Maroki
