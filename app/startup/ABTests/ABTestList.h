// ABTestList: the installation's tests by name, and ABTestListConfiguration: a list of test
// configurations as the remote flow configuration carries it ({"tests": [...]}) and as the app
// caches the tests it applied (preference "ABTestList/CachedConfig"). A cached text that is not a
// readable list counts as no cached configuration.
#pragma once

#include "app/Export.h"

#include "app/startup/ABTests/ABTest.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VumoABTests {

class ABTestList;

class APP_API ABTestListConfiguration {
public:
    static constexpr const char* CachedConfigKey = "ABTestList/CachedConfig";

    ABTestListConfiguration() = default;
    explicit ABTestListConfiguration(const nlohmann::json& json);
    explicit ABTestListConfiguration(const ABTestList& list);
    static ABTestListConfiguration Create(const ABTestList& list) { return ABTestListConfiguration(list); }
    // The A/B list inside a remote flow configuration's JSON text (its "abTests" member); none
    // when the text or the member is unreadable.
    static std::optional<ABTestListConfiguration> FromFlowConfiguration(const std::string& flowJson);

    static std::optional<ABTestListConfiguration> LoadCachedConfig();
    static std::optional<ABTestListConfiguration> LoadFromCache() { return LoadCachedConfig(); }
    void SaveToCache() const;
    std::string ToJson() const;
    const std::vector<ABTestConfiguration>& Tests() const { return m_Tests; }

private:
    std::vector<ABTestConfiguration> m_Tests;
};

class APP_API ABTestList {
public:
    void Apply(const std::vector<std::string>& registeredTestNames,
               const std::optional<ABTestListConfiguration>& listConfig);
    void LoadFromCache(const std::vector<std::string>& testNames);
    void SaveToCache() const;
    CohortId GetCohortId(const std::string& name) const;
    ABTest* GetTest(const std::string& name);
    void Add(ABTest test);
    // In the map's (name) order.
    std::vector<const ABTest*> Tests() const;

private:
    std::map<std::string, ABTest> m_TestsDict;
};

} // namespace VumoABTests
