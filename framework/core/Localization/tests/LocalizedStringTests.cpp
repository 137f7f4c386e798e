// Plural rules by language, the count tests they stand on, and the fill rule for empty forms.
#include "framework/core/Localization/LocalizedString.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace VumoLocalization;

namespace {

// Tests how a count becomes a plural form: a language yields a rule, the rule maps the count to an
// index, and the index picks one of the forms of a LocalizedString. They also cover a language
// that has no rule, the comparisons made on counts, and the fill rule that replaces a form marked
// as not applicable. The fixture adds nothing of its own to EngineFixture.
class PluralRuleTest : public engine::testing::EngineFixture {
protected:
};

TEST_F(PluralRuleTest, EachLanguagePicksItsForm) {
    struct Case {
        const char* language;
        std::vector<int> counts;
        int index;
    };
    // The Russian rows show why the last digit is not enough: 21 and 101 take form 0 and 22 takes
    // form 1, but 11, 12, 111 and 211 take form 2. French and Brazilian Portuguese count 0 as
    // singular, English does not.
    const Case cases[] = {
        {"en", {1}, 0},
        {"en-GB", {0, 2, 5}, 1},
        {"fr", {0, 1}, 0},
        {"fr", {2}, 1},
        {"pt-BR", {0}, 0},
        {"ru", {1, 21, 101, 1001}, 0},
        {"ru", {2, 3, 4, 22, 104}, 1},
        {"ru", {5, 11, 12, 14, 25, 111, 112, 114, 211}, 2},
        {"ar", {1}, 0},
        {"ar", {2}, 1},
        {"ar", {0, 3, 11}, 2},
        {"ja", {1, 2}, 0},
        {"zh-Hant", {7}, 0},
    };
    for (const Case& c : cases) {
        auto rule = LocalizedString::GetPluralizationRule(Language(c.language));
        for (int n : c.counts) EXPECT_EQ(rule(static_cast<float>(n)), c.index) << c.language << " " << n;
    }
    EXPECT_EQ(LocalizedString::GetPluralCount(Language("ru")), 3);
    EXPECT_EQ(LocalizedString::GetPluralCount(Language("de")), 2);
}

TEST_F(PluralRuleTest, ALanguageWithoutARuleSelectsNoFormAndIsReportedOnce) {
    EXPECT_EQ(LocalizedString::GetPluralizationRule(Language("pl"))(1.0f), -1);
    // A second request for the same language must add no further warning, so the count below stays
    // at 1.
    LocalizedString::GetPluralizationRule(Language("pl"));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Could not get pluralization rule for language: pl"), 1);
    LocalizedString s{"k", {"one", "many"}};
    EXPECT_FALSE(s.GetPluralString(1, LocalizedString::GetPluralizationRule(Language("pl"))));
    EXPECT_EQ(s.GetPluralString(2, LocalizedString::GetPluralizationRule(Language("en"))).value_or(""), "many");
    // English picks index 1 for a count of 2, but the form there is empty, and an empty form gives
    // no result.
    EXPECT_FALSE(
        (LocalizedString{"k", {"one", ""}}.GetPluralString(2, LocalizedString::GetPluralizationRule(Language("en")))));
}

TEST_F(PluralRuleTest, CountTestsAndTheNotApplicableFill) {
    // Counts are floats and are compared with a tolerance: a difference of 0.0005 still counts as
    // equal, one of 0.01 does not.
    EXPECT_TRUE(LocalizedString::CountEquals(1.0005f, {1}));
    EXPECT_FALSE(LocalizedString::CountEquals(1.01f, {1}));
    EXPECT_TRUE(LocalizedString::CountEndsWith(31, {1}));
    // A count with a fraction ends with no digit, so 1.5 does not match 1.
    EXPECT_FALSE(LocalizedString::CountEndsWith(1.5f, {1}));
    auto fill = LocalizedString::GetPluralizationEmptyOrNotApplicableRule(Language("de"));
    // Both spellings of the marker, with a slash and with a backslash, are replaced by the first
    // form. An empty first form stays as it is when 0 is passed.
    EXPECT_EQ(fill({"a", "N/A", "c"}, 1), (std::vector<std::string>{"a", "a", "c"}));
    EXPECT_EQ(fill({"a", "n\\a"}, 1), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(fill({"", "b"}, 0), (std::vector<std::string>{"", "b"}));
}

} // namespace
