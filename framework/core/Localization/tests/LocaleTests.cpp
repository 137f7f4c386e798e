// Locale: preferred-language normalization, equality by shared list, and the current locale's
// change event.
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"

#include "platform/Localization.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace VumoLocalization;

namespace {

// Checks how a Locale builds its language list, when two locales are equal and when a change of
// the current one is announced. The first tests work on Locale values alone; the fixture scripts
// the device record and collects each event as a pair of previous and new locale. Equality depends
// on sharing one list, so the number of events turns on whether a locale was copied or built
// again.
std::vector<std::string> PreferredIds(const Locale& l) {
    std::vector<std::string> out;
    for (const Language& lang : l.PreferredLanguages()) out.push_back(lang.Identifier());
    return out;
}

TEST(Locale, NormalizationAddsParentsAndEnglish) {
    struct Case {
        const char* locale;
        std::vector<std::string> given, expected;
    };
    // Each language is followed by its parent, repeats keep their first place, and English is
    // appended when absent. So en, fr-CA, en becomes en, fr-CA, fr. An empty list starts from the
    // locale itself; a given list does not gain the locale, as en-US with only "en" shows.
    const Case cases[] = {
        {"en-US", {"de", "en-US", "fr-FR"}, {"de", "en-US", "en", "fr-FR", "fr"}},
        {"zh-Hans-CN", {}, {"zh-Hans-CN", "zh-Hans", "en"}},
        {"en-US", {"en"}, {"en"}},
        {"fr-CA", {"en", "fr-CA", "en"}, {"en", "fr-CA", "fr"}},
    };
    for (const Case& c : cases) {
        std::vector<Language> given;
        for (const auto& id : c.given) given.emplace_back(id);
        EXPECT_EQ(PreferredIds(Locale(c.locale, given)), c.expected) << c.locale;
    }
}

TEST(Locale, EqualityNeedsTheSameListObject) {
    Locale a("en-US");
    Locale copy = a;
    EXPECT_EQ(a, copy);
    EXPECT_FALSE(a == Locale("en-US")) << "equal parts, separate lists";
    // Default locales are equal although built separately, which lets the event test below compare
    // against Locale().
    EXPECT_EQ(Locale(), Locale());
    EXPECT_TRUE(Locale().PreferredLanguages().empty());
}

class RecordingLocalization : public platform::VumoLocalization::ILocalization {
public:
    std::string answer = R"({"localeIdentifier":"en-US","preferredLanguageIdentifiers":["en-US"]})";
    std::string _VumoLocalization_currentLocaleJson() override { return answer; }
};

class CurrentLocaleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        plugin = std::make_shared<RecordingLocalization>();
        platform::VumoLocalization::Localization::SetImplementation(plugin);
        LocaleProvider::Init();
        // Kept in a member because TearDown must hand the same handler to Remove. The event is
        // static and the handler captures this, so leaving it registered would call into a
        // destroyed fixture.
        handler = [this](const Locale& previous, const Locale& now) { changes.push_back({previous, now}); };
        Locale::OnLocaleDidChange.Add(handler);
    }
    void TearDown() override {
        Locale::OnLocaleDidChange.Remove(handler);
        EngineFixture::TearDown();
    }
    std::shared_ptr<RecordingLocalization> plugin;
    engine::Event<const Locale&, const Locale&>::Handler handler;
    std::vector<std::pair<Locale, Locale>> changes;
};

TEST_F(CurrentLocaleTest, FirstReadComesFromTheProviderWithoutAnEvent) {
    EXPECT_EQ(Locale::Current().Identifier(), "en-US");
    EXPECT_TRUE(changes.empty());
}

TEST_F(CurrentLocaleTest, SettingTheSameValueTwiceRaisesOnceAndProvidedLocalesAlwaysRaise) {
    Locale fr("fr-FR");
    Locale::SetCurrent(fr);
    // The copy shares fr's list and so counts as the same value: no second event.
    Locale::SetCurrent(Locale(fr));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, Locale()) << "nobody had read the current locale before";
    EXPECT_EQ(changes[0].second.Identifier(), "fr-FR");
    // Each GetLocale builds a new list, so both calls raise an event and the total goes from one
    // to three.
    Locale::SetCurrent(LocaleProvider::GetLocale());
    Locale::SetCurrent(LocaleProvider::GetLocale());
    EXPECT_EQ(changes.size(), 3u) << "same identifiers, new lists";
}

} // namespace
