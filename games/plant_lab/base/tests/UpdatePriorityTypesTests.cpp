// The game's update order against the game's registrations: every type that registers as joining
// the update manager has its line, every line names such a type, and no line is repeated. The front
// doors have run before the tests (the test main calls them), so the registrations are all in.
#include "games/plant_lab/base/UpdatePriorityHub.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

namespace Gruvio {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(UpdatePriorityTypes, ListEveryRegisteredManagedTypeOnceAndNothingElse) {
    const auto& table = UpdatePriorityHub::GameTypes();
    const auto& registered = UpdatePriorityHub::ManagedTypes();
    for (const auto& name : registered)
        EXPECT_TRUE(Contains(table, name))
            << name << " joins the update manager but has no line in UpdatePriorityTypes.cpp";
    for (const auto& name : table)
        EXPECT_TRUE(Contains(registered, name)) << name << " has a line but no type registers under that name";
    std::set<std::string> seen;
    for (const auto& name : table) EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    // The hub the manager falls back on is the table.
    EXPECT_EQ(UpdatePriorityHub::Game()->Types, table);
}

TEST(UpdatePriorityTypes, AnAuthoredListIsReadAndLookedUpByFullName) {
    UpdatePriorityHub hub;
    hub.Deserialize(nlohmann::json::parse(R"({"$type": "Gruvio.UpdatePriorityHub",
        "Types": ["Gruvio.LabController", "Gruvio.CharacterPlant", "Gruvio.LabController"]})"));
    struct Case {
        const char* name;
        int bucket;
    };
    const Case cases[] = {{"Gruvio.LabController", 0},
                          {"Gruvio.CharacterPlant", 1},
                          {"Gruvio.Unknown", -1},
                          {"gruvio.labcontroller", -1}};
    for (const Case& c : cases) EXPECT_EQ(hub.IndexOf(c.name), c.bucket) << c.name;
    hub.Deserialize(nlohmann::json::parse(R"({"Types": 3})"));
    EXPECT_TRUE(hub.Types.empty()) << "a list of the wrong kind reads as none";
}

} // namespace
} // namespace Gruvio
