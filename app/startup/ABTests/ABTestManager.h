// ABTestManager: the app's A/B tests. Init (at start-up) applies the cached configuration to the
// registered test names; Update (with the A/B list of each freshly fetched remote flow
// configuration) applies it, caches what was applied and reports the cohorts ("AB Test Cohorts").
// Code that depends on a test asks Get for its assigned cohort's value.
#pragma once

#include "app/Export.h"

#include "app/startup/ABTests/ABTestList.h"

#include <optional>
#include <string>
#include <vector>

namespace VumoABTests {

class APP_API ABTestManager {
public:
    static constexpr const char* _Event_ABTestCohorts = "AB Test Cohorts";

    static ABTestManager& Instance();

    ABTestList& GetABTestList() { return m_ABTests; }
    const std::vector<std::string>& ABTestNames() const { return m_ABTestNames; }
    bool IsInitialized() const { return m_Initialized; }

    void Init(const std::vector<std::string>& abTestNames);
    void Update(const std::optional<ABTestListConfiguration>& abTestListConfiguration);
    // The flow configuration's JSON text as fetched (its "abTests" member is applied).
    void UpdateFromFlowConfiguration(const std::string& flowJson);

    std::string Get(const std::string& name, const std::string& defaultValue);
    bool Get(const std::string& name, bool defaultValue);
    int Get(const std::string& name, int defaultValue);
    float Get(const std::string& name, float defaultValue);

    void SendAnalyticsEvent();

private:
    std::optional<std::string> Text(const std::string& name);

    ABTestList m_ABTests;
    std::vector<std::string> m_ABTestNames;
    bool m_Initialized = false;
};

} // namespace VumoABTests
