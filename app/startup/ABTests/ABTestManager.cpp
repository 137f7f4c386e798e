/*
 * Answers typed lookups of A/B test values through one shared manager. Init applies the cached
 * configuration, so values are available before a remote one arrives; Update then applies the
 * newer one, caches the result and reports the cohorts. The Get overloads all go through Text and
 * differ only in how they convert the cohort's value, falling back to the caller's default.
 */
#include "app/startup/ABTests/ABTestManager.h"

#include "app/bindings/internal/BindingState.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace VumoABTests {

namespace {
// The pointer's holder is allocated once and not deleted, so no static destructor tears down the
// manager at exit. Being local to the function, it also exists whenever it is first asked for
// during static initialization.
std::unique_ptr<ABTestManager>& CurrentManager() {
    static auto* current = new std::unique_ptr<ABTestManager>();
    return *current;
}
// Initializing this constant registers the reset. After a reset, references from Instance are
// dangling and the next call builds a new manager that needs Init again.
const bool g_ABTestManagerReset = PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentManager().reset(); });
} // namespace

ABTestManager& ABTestManager::Instance() {
    if (!CurrentManager()) CurrentManager() = std::make_unique<ABTestManager>();
    return *CurrentManager();
}

void ABTestManager::Init(const std::vector<std::string>& abTestNames) {
    m_ABTestNames = abTestNames;
    m_ABTests.Apply(abTestNames, ABTestListConfiguration::LoadCachedConfig());
    m_Initialized = true;
}

void ABTestManager::Update(const std::optional<ABTestListConfiguration>& abTestListConfiguration) {
    // Before Init the registered names are not known, so no test could be matched.
    if (!m_Initialized) return;
    // Without a configuration the tests stay as they are, but the cache is still written and the
    // event still sent.
    m_ABTests.Apply(m_ABTestNames, abTestListConfiguration);
    m_ABTests.SaveToCache();
    SendAnalyticsEvent();
}

void ABTestManager::UpdateFromFlowConfiguration(const std::string& flowJson) {
    Update(ABTestListConfiguration::FromFlowConfiguration(flowJson));
}

std::optional<std::string> ABTestManager::Text(const std::string& name) {
    ABTest* test = m_ABTests.GetTest(name);
    if (!test) {
        engine::Debug::LogError("Did not find A/B test " + name);
        return std::nullopt;
    }
    // A disabled test counts as valid and has no cohort, so the caller gets cohort A's value, not
    // the default.
    if (!test->IsValid()) return std::nullopt;
    return test->AssignedCohort().value;
}

std::string ABTestManager::Get(const std::string& name, const std::string& defaultValue) {
    auto text = Text(name);
    return text ? *text : defaultValue;
}

bool ABTestManager::Get(const std::string& name, bool defaultValue) {
    auto text = Text(name);
    if (!text) return defaultValue;
    std::string lower = *text;
    // The unsigned char parameter matters because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return defaultValue;
}

int ABTestManager::Get(const std::string& name, int defaultValue) {
    auto text = Text(name);
    if (!text || text->empty()) return defaultValue;
    try {
        size_t used = 0;
        const int value = std::stoi(*text, &used);
        // Text left over after the number rejects the value: "12px" uses 2 of 4 characters and
        // gives the default. Text without a number, or a number beyond int, throws and ends there
        // too.
        return used == text->size() ? value : defaultValue;
    } catch (const std::exception&) {
        return defaultValue;
    }
}

float ABTestManager::Get(const std::string& name, float defaultValue) {
    auto text = Text(name);
    if (!text || text->empty()) return defaultValue;
    try {
        size_t used = 0;
        const float value = std::stof(*text, &used);
        return used == text->size() ? value : defaultValue;
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void ABTestManager::SendAnalyticsEvent() {
    VumoCore::Analytics::EventInfo info;
    for (const ABTest* test : m_ABTests.Tests())
        info["Test{" + test->Name() + "}"] = ToString(test->AssignedCohortId());
    // Registered tests that no configuration has created are reported as "None", so each
    // registered name appears in the event.
    for (const auto& name : m_ABTestNames)
        if (!m_ABTests.GetTest(name)) info["Test{" + name + "}"] = "None";
    VumoCore::Analytics::AnalyticsService::TrackEvent(_Event_ABTestCohorts, info);
}

} // namespace VumoABTests
