/*
 * Moves test configurations between JSON, the preference cache and the live tests. Remote or
 * cached text is parsed into an ABTestListConfiguration, and ABTestList::Apply passes its valid,
 * registered entries on to the tests, creating those it lacks. SaveToCache goes the other way,
 * from the live tests back to JSON, so the cache holds what was applied and not the raw remote
 * text.
 */
#include "app/startup/ABTests/ABTestList.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoABTests {

ABTestListConfiguration::ABTestListConfiguration(const nlohmann::json& json) {
    if (!json.is_object()) return;
    auto tests = json.find("tests");
    if (tests == json.end() || !tests->is_array()) return;
    // Malformed entries are kept here as configurations with an empty name; ABTestList::Apply
    // skips them as invalid.
    for (const auto& test : *tests) m_Tests.emplace_back(test);
}

ABTestListConfiguration::ABTestListConfiguration(const ABTestList& list) {
    for (const ABTest* test : list.Tests()) m_Tests.emplace_back(*test);
}

std::optional<ABTestListConfiguration> ABTestListConfiguration::FromFlowConfiguration(const std::string& flowJson) {
    // With exceptions turned off, a parse failure yields a discarded value, which is not an object
    // and so ends in nullopt below.
    auto json = nlohmann::json::parse(flowJson, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto ab = json.find("abTests");
    if (ab == json.end() || !ab->is_object()) return std::nullopt;
    return ABTestListConfiguration(*ab);
}

std::optional<ABTestListConfiguration> ABTestListConfiguration::LoadCachedConfig() {
    if (!engine::PlayerPrefs::HasKey(CachedConfigKey)) return std::nullopt;
    auto json = nlohmann::json::parse(engine::PlayerPrefs::GetString(CachedConfigKey), nullptr, false);
    // A missing "tests" is accepted as an empty list. The contains check must come first, because
    // operator[] on this non-const object would insert a null member.
    if (!json.is_object() || (json.contains("tests") && !json["tests"].is_array())) {
        engine::Debug::LogWarning("[ABTestList] The cached A/B configuration is unreadable; it counts as none.");
        return std::nullopt;
    }
    return ABTestListConfiguration(json);
}

void ABTestListConfiguration::SaveToCache() const {
    engine::PlayerPrefs::SetString(CachedConfigKey, ToJson());
    engine::PlayerPrefs::Save();
}

std::string ABTestListConfiguration::ToJson() const {
    nlohmann::ordered_json json;
    json["tests"] = nlohmann::ordered_json::array();
    for (const auto& test : m_Tests) json["tests"].push_back(test.ToJson());
    return json.dump();
}

// Tests that the configuration does not mention keep their state, and no configuration at all
// changes nothing. If a name occurs twice, the later entry's weights win.
void ABTestList::Apply(const std::vector<std::string>& registeredTestNames,
                       const std::optional<ABTestListConfiguration>& listConfig) {
    if (!listConfig) return;
    for (const auto& configuration : listConfig->Tests()) {
        if (!configuration.IsValid()) continue;
        if (std::find(registeredTestNames.begin(), registeredTestNames.end(), configuration.Name()) ==
            registeredTestNames.end())
            continue;
        ABTest* test = GetTest(configuration.Name());
        if (!test) {
            // Creating the test resets its stored cohort to None, and the Apply below assigns it
            // again from the kept roll. The second lookup is needed because Add moves the test
            // into the map.
            Add(ABTest(configuration.Name()));
            test = GetTest(configuration.Name());
        }
        test->Apply(configuration);
    }
}

void ABTestList::LoadFromCache(const std::vector<std::string>& testNames) {
    Apply(testNames, ABTestListConfiguration::LoadCachedConfig());
}

void ABTestList::SaveToCache() const { ABTestListConfiguration::Create(*this).SaveToCache(); }

CohortId ABTestList::GetCohortId(const std::string& name) const {
    auto it = m_TestsDict.find(name);
    return it == m_TestsDict.end() ? CohortId::None : it->second.AssignedCohortId();
}

// The pointer stays valid while other tests are added, since std::map does not move its elements.
ABTest* ABTestList::GetTest(const std::string& name) {
    auto it = m_TestsDict.find(name);
    return it == m_TestsDict.end() ? nullptr : &it->second;
}

void ABTestList::Add(ABTest test) {
    // The key is copied before the move, so it does not depend on a moved-from test.
    const std::string name = test.Name();
    m_TestsDict.insert_or_assign(name, std::move(test));
}

std::vector<const ABTest*> ABTestList::Tests() const {
    std::vector<const ABTest*> tests;
    for (const auto& [name, test] : m_TestsDict) tests.push_back(&test);
    return tests;
}

} // namespace VumoABTests
