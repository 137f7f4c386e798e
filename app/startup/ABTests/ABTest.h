// One A/B test: up to four cohorts A to D with a weight and a value each, and the cohort this
// installation was assigned, kept in the preferences ("ABTestList/<name>/Cohort" and the random
// roll it was drawn from, "ABTestList/<name>/Roll"). Because the roll is drawn once and kept, the
// assignment is the same every run while the weights stay. Only A, B and C are ever drawn.
// A stored value that cannot be a cohort or a roll reads as absent.
#pragma once

#include "app/Export.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <ostream>
#include <string>

namespace VumoABTests {

enum class CohortId : int { None = 0, A = 1, B = 2, C = 3, D = 4, NumCohorts = 5 };

APP_API const char* ToString(CohortId id);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(CohortId id, std::ostream* os) { *os << ToString(id); }

struct ABTestCohort {
    int weight = 0;
    std::string value;
    int Weight() const { return weight; }
    const std::string& Value() const { return value; }
};

class ABTest;

class APP_API ABTestConfiguration {
public:
    ABTestConfiguration() = default;
    explicit ABTestConfiguration(const nlohmann::json& json);
    explicit ABTestConfiguration(const ABTest& test);

    bool IsEnabled() const { return m_IsEnabled; }
    const std::string& Name() const { return m_Name; }
    const ABTestCohort& A() const { return m_A; }
    const ABTestCohort& B() const { return m_B; }
    const ABTestCohort& C() const { return m_C; }
    const ABTestCohort& D() const { return m_D; }
    bool IsValid() const;
    nlohmann::ordered_json ToJson() const;

private:
    bool m_IsEnabled = false;
    std::string m_Name;
    ABTestCohort m_A, m_B, m_C, m_D;
};

class APP_API ABTest {
public:
    static constexpr const char* _RollStorageKeyFormat = "ABTestList/{0}/Roll";
    static constexpr const char* _CohortStorageKeyFormat = "ABTestList/{0}/Cohort";

    explicit ABTest(std::string name);

    bool IsEnabled() const { return m_IsEnabled; }
    const std::string& Name() const { return m_Name; }
    const std::array<ABTestCohort, 5>& Cohorts() const { return m_Cohorts; }

    CohortId AssignedCohortId() const;
    void SetAssignedCohortId(CohortId id);
    // The assigned cohort's record; cohort A's when none is assigned.
    const ABTestCohort& AssignedCohort() const;
    float Roll() const;
    void SetRoll(float roll);
    bool IsValid() const;

    void Apply(const ABTestConfiguration& configuration);
    void SetCohortId(CohortId desiredId);

    std::string RollKey() const;
    std::string CohortKey() const;

private:
    void AssignCohort();
    void DeleteKeys();
    int TotalDrawnWeight() const;

    bool m_IsEnabled = true;
    std::string m_Name;
    std::array<ABTestCohort, 5> m_Cohorts{};
};

} // namespace VumoABTests
