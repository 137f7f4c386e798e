/*
 * Turns a test's configured weights into one stored cohort. A configuration is read from JSON,
 * checked with IsValid and copied by Apply into the ABTest of the same name, and AssignCohort then
 * picks the cohort from the weights and a kept roll. Roll and cohort live in PlayerPrefs rather
 * than in the object, so two ABTest objects with the same name share them. Apply does not check
 * the weights itself; its caller has to do that first.
 */
#include "app/startup/ABTests/ABTest.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace VumoABTests {

namespace {

using engine::PlayerPrefs;

// The format must contain "{0}", because replace throws on the npos that find would otherwise
// return. With the name Intro, "ABTestList/{0}/Roll" becomes "ABTestList/Intro/Roll".
std::string Key(const char* format, const std::string& name) {
    std::string key = format;
    key.replace(key.find("{0}"), 3, name);
    return key;
}

// A missing cohort, or a weight that is not an integer (2.5, "50"), leaves weight 0, which draws
// nobody. An integer outside the range becomes -1 instead, which makes an enabled test invalid.
ABTestCohort CohortFrom(const nlohmann::json& json, const char* key) {
    ABTestCohort cohort;
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return cohort;
    if (auto w = it->find("weight"); w != it->end() && w->is_number_integer()) {
        // A weight is a share, at most a quarter of int's range so that the four always add up
        // within it. A larger one (or one beyond int, which would wrap into another weight) counts
        // as invalid, so the test it belongs to is refused rather than drawn with weights nobody
        // gave.
        constexpr std::int64_t kMaxWeight = std::numeric_limits<int>::max() / 4;
        // Unsigned numbers are compared as unsigned, since one beyond int64 could turn negative if
        // read as signed.
        const bool fits = w->is_number_unsigned() ? w->get<std::uint64_t>() <= std::uint64_t(kMaxWeight)
                                                  : w->get<std::int64_t>() <= kMaxWeight;
        cohort.weight = fits && w->get<std::int64_t>() >= 0 ? w->get<int>() : -1;
    }
    if (auto v = it->find("value"); v != it->end() && v->is_string()) cohort.value = v->get<std::string>();
    return cohort;
}

nlohmann::ordered_json CohortJson(const ABTestCohort& cohort) {
    nlohmann::ordered_json json;
    json["weight"] = cohort.weight;
    json["value"] = cohort.value;
    return json;
}

// Once negative weights are refused, a non-zero weight implies a positive sum, so both modes give
// the same answer. D counts here although it is left out of the draw.
bool WeightsValid(const std::array<const ABTestCohort*, 4>& cohorts, bool requirePositiveSum) {
    long sum = 0;
    bool anyNonZero = false;
    for (auto* c : cohorts) {
        if (c->weight < 0) return false;
        sum += c->weight;
        anyNonZero |= c->weight != 0;
    }
    return requirePositiveSum ? sum > 0 : anyNonZero;
}

float DrawRoll() {
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<std::int32_t> draw(0, 2147483646);
    return static_cast<float>(static_cast<double>(draw(rng)) * std::ldexp(1.0, -31));
}

} // namespace

const char* ToString(CohortId id) {
    switch (id) {
    case CohortId::None: return "None";
    case CohortId::A: return "A";
    case CohortId::B: return "B";
    case CohortId::C: return "C";
    case CohortId::D: return "D";
    case CohortId::NumCohorts: return "NumCohorts";
    }
    // Reached only by a number cast to CohortId that matches no enumerator.
    return "None";
}

ABTestConfiguration::ABTestConfiguration(const nlohmann::json& json) {
    if (!json.is_object()) return;
    if (auto e = json.find("enabled"); e != json.end() && e->is_boolean()) m_IsEnabled = e->get<bool>();
    if (auto n = json.find("name"); n != json.end() && n->is_string()) m_Name = n->get<std::string>();
    m_A = CohortFrom(json, "A");
    m_B = CohortFrom(json, "B");
    m_C = CohortFrom(json, "C");
    m_D = CohortFrom(json, "D");
}

// Slots 1 to 4 of the array follow the CohortId values A to D; slot 0 belongs to None and is not
// copied.
ABTestConfiguration::ABTestConfiguration(const ABTest& test)
    : m_IsEnabled(test.IsEnabled()), m_Name(test.Name()), m_A(test.Cohorts()[1]), m_B(test.Cohorts()[2]),
      m_C(test.Cohorts()[3]), m_D(test.Cohorts()[4]) {}

bool ABTestConfiguration::IsValid() const {
    if (m_Name.empty()) return false;
    // A disabled configuration needs only a name, so it can switch a test off whatever its weights
    // are.
    if (!m_IsEnabled) return true;
    return WeightsValid({&m_A, &m_B, &m_C, &m_D}, true);
}

nlohmann::ordered_json ABTestConfiguration::ToJson() const {
    nlohmann::ordered_json json;
    json["enabled"] = m_IsEnabled;
    json["name"] = m_Name;
    json["A"] = CohortJson(m_A);
    json["B"] = CohortJson(m_B);
    json["C"] = CohortJson(m_C);
    json["D"] = CohortJson(m_D);
    return json;
}

// Construction overwrites the stored cohort with None but leaves the stored roll alone. Applying
// the same enabled configuration afterwards therefore leads back to the same cohort.
ABTest::ABTest(std::string name) : m_Name(std::move(name)) { SetAssignedCohortId(CohortId::None); }

std::string ABTest::RollKey() const { return Key(_RollStorageKeyFormat, m_Name); }
std::string ABTest::CohortKey() const { return Key(_CohortStorageKeyFormat, m_Name); }

CohortId ABTest::AssignedCohortId() const {
    const int stored = PlayerPrefs::GetInt(CohortKey(), 0);
    return stored >= 0 && stored <= static_cast<int>(CohortId::D) ? static_cast<CohortId>(stored) : CohortId::None;
}

void ABTest::SetAssignedCohortId(CohortId id) {
    PlayerPrefs::SetInt(CohortKey(), static_cast<int>(id));
    PlayerPrefs::Save();
}

const ABTestCohort& ABTest::AssignedCohort() const {
    const CohortId id = AssignedCohortId();
    return m_Cohorts[id == CohortId::None ? static_cast<size_t>(CohortId::A) : static_cast<size_t>(id)];
}

float ABTest::Roll() const {
    const float roll = PlayerPrefs::GetFloat(RollKey(), -1.0f);
    // -1 marks a missing roll. A NaN would slip past the "less than 0" test in AssignCohort, and
    // converting it to int is undefined.
    return std::isfinite(roll) ? roll : -1.0f;
}

void ABTest::SetRoll(float roll) {
    PlayerPrefs::SetFloat(RollKey(), roll);
    PlayerPrefs::Save();
}

bool ABTest::IsValid() const {
    if (m_Name.empty()) return false;
    if (!m_IsEnabled) return true;
    return WeightsValid({&m_Cohorts[1], &m_Cohorts[2], &m_Cohorts[3], &m_Cohorts[4]}, false);
}

void ABTest::Apply(const ABTestConfiguration& configuration) {
    if (configuration.Name() != m_Name) return;
    m_IsEnabled = configuration.IsEnabled();
    m_Cohorts[1] = configuration.A();
    m_Cohorts[2] = configuration.B();
    m_Cohorts[3] = configuration.C();
    m_Cohorts[4] = configuration.D();
    AssignCohort();
}

// Must cover the same cohorts as the loop in AssignCohort. Weights read from JSON are at most a
// quarter of int's range, so three of them cannot overflow.
int ABTest::TotalDrawnWeight() const { return m_Cohorts[1].weight + m_Cohorts[2].weight + m_Cohorts[3].weight; }

void ABTest::DeleteKeys() {
    PlayerPrefs::DeleteKey(RollKey());
    PlayerPrefs::DeleteKey(CohortKey());
    PlayerPrefs::Save();
}

void ABTest::AssignCohort() {
    if (!m_IsEnabled) {
        // Dropping the roll means that a test enabled again later draws a new one and may land in
        // another cohort.
        DeleteKeys();
        SetAssignedCohortId(CohortId::None);
        return;
    }
    const int total = TotalDrawnWeight();
    // Without weight on A, B or C there is nothing to draw. The roll is kept, so it applies again
    // when weights return.
    if (total < 1) {
        SetAssignedCohortId(CohortId::None);
        return;
    }
    if (Roll() < 0) SetRoll(DrawRoll());
    const float roll = Roll();
    // Scales the roll to the total and finds the cohort whose cumulative range holds it. With
    // weights 50, 30, 20 and roll 0.75, k is 75: not below 50, but below 80, so B. If the weights
    // become 80, 10, 10, the same roll gives A.
    const int k = static_cast<int>(roll * static_cast<float>(total));
    int sum = 0;
    for (int i = 1; i <= 3; ++i) {
        sum += m_Cohorts[i].weight;
        if (k < sum) {
            SetAssignedCohortId(static_cast<CohortId>(i));
            return;
        }
    }
}

void ABTest::SetCohortId(CohortId desiredId) {
    const int id = static_cast<int>(desiredId);
    if (desiredId == CohortId::None) {
        DeleteKeys();
        SetAssignedCohortId(CohortId::None);
        return;
    }
    if (id < 1 || id > 4) {
        engine::Debug::LogError("Attmept to set cohort id with an invalid value");
        return;
    }
    const int total = TotalDrawnWeight();
    if (total > 0) {
        float before = 0;
        for (int i = 1; i < id; ++i) before += static_cast<float>(m_Cohorts[i].weight);
        // Stores a roll in the middle of the wanted cohort's range, so that AssignCohort picks it
        // by the usual path and later runs repeat the choice. For B with weights 50, 30, 20 that
        // is (15 + 50) / 100 = 0.65, hence k = 65, between 50 and 80.
        SetRoll((static_cast<float>(m_Cohorts[id].weight) * 0.5f + before) / static_cast<float>(total));
    }
    AssignCohort();
}

} // namespace VumoABTests
