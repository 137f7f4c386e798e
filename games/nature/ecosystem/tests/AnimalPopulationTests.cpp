// Reading animal populations: every field by its name, a bad field kept at its default with one
// problem naming it, JSON that is not an object refused; and the game's seven populations, read
// from its content as the main scene reads them.
#include "games/nature/ecosystem/AnimalPopulation.h"

#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {
namespace {

// This is a substring search, so a problem that names "MaxPopulationDensity" also matches the key
// "MaxPopulation". The test below pairs it with a count of exactly one problem.
bool Mentions(const std::vector<std::string>& problems, const std::string& key) {
    return std::any_of(problems.begin(), problems.end(),
                       [&key](const std::string& p) { return p.find(key) != std::string::npos; });
}

TEST(AnimalPopulationReading, SoundFieldsAreTakenAndABadOneKeepsItsDefaultWithOneProblem) {
    std::vector<std::string> problems;
    // OakPercent 1.5 must pass here without a problem, while WaterPercent 1.5 is refused in the
    // table below: crowns can overlap, ground cannot.
    const auto read = AnimalPopulation::ReadText(R"({"Name": "Foxes", "Animals": ["Animals/Fox"],
        "MidPercent": 0.4, "OakPercent": 1.5, "GeneralTreeDensity": [2, 9], "MaxPopulation": 3,
        "MaxSelfPopulationDensity": 1, "MaxPopulationDensity": 5, "MinimumSpawnDelay": 6, "TreeDelayBase": 25,
        "TreeDelayMultiplier": 15, "CanBePolar": true, "UsesVariant": true, "VariantChance": 0.2})",
                                                 problems);
    // An ASSERT, because the lines below dereference the result and a null would crash the run
    // instead of failing the test.
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read->Name, "Foxes");
    EXPECT_EQ(read->AnimalNames, std::vector<std::string>{"Animals/Fox"});
    EXPECT_FLOAT_EQ(read->MidPercent, 0.4f);
    EXPECT_FLOAT_EQ(read->OakPercent, 1.5f) << "overlapping crowns may ask for more than the circle";
    EXPECT_EQ(read->GeneralTreeDensity, engine::Vector2(2, 9));
    EXPECT_EQ(read->MaxPopulation, 3);
    EXPECT_EQ(read->TreeDelayMultiplier, 15);
    EXPECT_TRUE(read->CanBePolar);
    EXPECT_FLOAT_EQ(read->VariantChance, 0.2f);

    struct Case {
        const char* json;
        const char* key;
    };
    // Each row spoils one field in one way: out of range, of the wrong type, a reversed pair ([10,
    // 2]), a pair with one number, a fraction for a whole number, or a number past 2147483647, the
    // top of a 32-bit int.
    const Case bad[] = {
        {R"({"WaterPercent": 1.5})", "WaterPercent"},
        {R"({"EmptyPercent": -0.1})", "EmptyPercent"},
        {R"({"TreePercent": "many"})", "TreePercent"},
        {R"({"GeneralTreeDensity": [10, 2]})", "GeneralTreeDensity"},
        {R"({"GeneralTreeDensity": [1]})", "GeneralTreeDensity"},
        {R"({"MaxPopulation": -1})", "MaxPopulation"},
        {R"({"MaxPopulationDensity": 2.5})", "MaxPopulationDensity"},
        {R"({"TreeDelayBase": 99999999999})", "TreeDelayBase"},
        {R"({"MinimumSpawnDelay": -3})", "MinimumSpawnDelay"},
        {R"({"VariantChance": 2})", "VariantChance"},
        {R"({"CanBePolar": "yes"})", "CanBePolar"},
        {R"({"Animals": "Animals/Hare"})", "Animals"},
        {R"({"Name": 7})", "Name"},
    };
    // The expected values come from a default-constructed object, so a changed default needs no
    // edit here.
    const AnimalPopulation defaults;
    for (const Case& c : bad) {
        SCOPED_TRACE(c.json);
        // The list is shared by the rows, so it is emptied first and the count of 1 belongs to
        // this row alone.
        problems.clear();
        const auto population = AnimalPopulation::ReadText(c.json, problems);
        // One bad field does not cost the whole population: the object still comes back, unlike
        // for the refused texts at the end of this test.
        ASSERT_NE(population, nullptr);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_TRUE(Mentions(problems, c.key));
        // These fields are compared in each row, not just in the row that spoils them, so a bad
        // field may not disturb its neighbours either.
        EXPECT_EQ(population->WaterPercent, defaults.WaterPercent);
        EXPECT_EQ(population->EmptyPercent, defaults.EmptyPercent);
        EXPECT_EQ(population->GeneralTreeDensity, defaults.GeneralTreeDensity);
        EXPECT_EQ(population->MaxPopulation, defaults.MaxPopulation);
        EXPECT_EQ(population->TreeDelayBase, defaults.TreeDelayBase);
        EXPECT_EQ(population->MinimumSpawnDelay, defaults.MinimumSpawnDelay);
        EXPECT_EQ(population->VariantChance, defaults.VariantChance);
    }
    // A template list keeps its texts and leaves out what is not one.
    problems.clear();
    // The 3 and the null are reported one by one, which gives the two problems, and the sound text
    // before them survives.
    const auto mixed = AnimalPopulation::ReadText(R"({"Animals": ["Animals/Hare", 3, null]})", problems);
    EXPECT_EQ(mixed->AnimalNames, std::vector<std::string>{"Animals/Hare"});
    EXPECT_EQ(problems.size(), 2u);
    for (const char* text : {"[1, 2]", "\"Hares\"", "{\"Name\": ", ""}) {
        problems.clear();
        EXPECT_EQ(AnimalPopulation::ReadText(text, problems), nullptr) << text;
        EXPECT_EQ(problems.size(), 1u) << text;
    }
}

class GamePopulations : public Feldra::testing::FeldraBundleFixture {};

TEST_F(GamePopulations, TheSevenPopulationsLoadEachWithItsKindsTemplateAndAHabitatToFind) {
    const auto populations = AnimalPopulation::LoadAll(AnimalPopulation::GameNames());
    // This must stop the test on failure: the loop indexes kinds, which has seven entries, by the
    // position in populations.
    ASSERT_EQ(populations.size(), 7u);
    // The order matters: entry i is paired with the i-th game name, so index 1 must load the
    // template "Animals/Hare".
    const char* kinds[] = {"Bird", "Hare", "Bear", "Fox", "Deer", "Beaver", "Wolf"};
    for (size_t i = 0; i < populations.size(); ++i) {
        const AnimalPopulation& p = *populations[i];
        SCOPED_TRACE(p.Name);
        EXPECT_EQ(p.Name, AnimalPopulation::GameNames()[i]);
        EXPECT_EQ(p.AnimalNames, std::vector<std::string>{std::string("Animals/") + kinds[i]});
        EXPECT_GT(p.MaxPopulation, 0);
        EXPECT_GT(p.MaxSelfPopulationDensity, 0);
        EXPECT_GE(p.MinimumSpawnDelay, 1.0f);
        // Every kind needs trees somewhere near: the child's work by the trees brings it.
        EXPECT_GT(p.TreePercent, 0.0f);
        // The shares are minimums that one sphere must meet together. Water 0.5, mid 0.4 and
        // mountain 0.2 would ask for 1.1 of a circle, and the kind would find no home.
        const float ground = p.WaterPercent + p.MidPercent + p.MountainPercent;
        EXPECT_LE(ground, 1.0f) << "a sphere's ground shares add up to 1";
    }
    // The birds come to grown trees one by one; the ground animals need a stroke of work.
    EXPECT_EQ(populations[0]->TreeDelayBase, 1);
    // Starts at 1 because index 0 is the bird, which has just been checked for its own delay of 1.
    for (size_t i = 1; i < populations.size(); ++i) EXPECT_GT(populations[i]->TreeDelayBase, 5);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Populations]"), 0);
}

} // namespace
} // namespace Feldra::Runtime::Nature
