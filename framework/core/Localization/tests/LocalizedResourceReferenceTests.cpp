// Localized resource references: the row a locale resolves to, rows that do not count, the
// cached reference per row, and loading through the resource loader.
#include "framework/core/Localization/LocalizedResourceReference.h"

#include "BuiltInResources.h"

#include "engine/core/TextAsset.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace VumoLocalization;

namespace {

// Tests how a localized reference turns a locale into one row of its language and guid lists, and
// how the asset behind that row is loaded. The fixture writes a small built-in bundle with a
// German and an English text and gives the reference a row for each; every test starts from that
// state and may replace the rows. The expectations go from row lookup, through rows that do not
// count, to shared references, loading, and the properties that read the current locale.
constexpr const char* kDe = "de000000000000000000000000000000";
constexpr const char* kEn = "e0000000000000000000000000000000";

std::vector<Language> Langs(std::initializer_list<const char*> ids) {
    std::vector<Language> out;
    for (const char* id : ids) out.emplace_back(id);
    return out;
}

class LocalizedResourceReferenceTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        localization_tests::WriteBuiltIn(home() / "Resources.bundle",
                                         {{"Text/de", kDe, "Hallo"}, {"Text/en", kEn, "Hello"}});
        reference = engine::MakeRef<LocalizedResourceReference<engine::TextAsset>>();
        reference->SetRows({"de", "en"}, {kDe, kEn});
    }
    engine::Ref<LocalizedResourceReference<engine::TextAsset>> reference;
};

TEST_F(LocalizedResourceReferenceTest, ALocaleResolvesToItsFirstPreferredLanguageWithARow) {
    struct Case {
        std::vector<Language> preferred;
        const char* guid;
    };
    // The fr-FR preference matches no row, so the English one is expected. The de-DE preference
    // finds the de row in spite of its region. Polish has no row either, so the next preferred
    // language, de-AT, decides.
    const Case cases[] = {
        {Langs({"fr-FR"}), kEn},
        {Langs({"de-DE"}), kDe},
        {Langs({"pl", "de-AT"}), kDe},
    };
    for (const Case& c : cases) EXPECT_EQ(reference->GetInfo(Locale("en-US", c.preferred)).Guid, c.guid);
}

TEST_F(LocalizedResourceReferenceTest, RowsWithoutAGuidOrBeyondTheShorterListDoNotExist) {
    // Three languages stand against two guids: de has an empty guid and fr has none at its index,
    // which leaves en as the one row that counts.
    reference->SetRows({"de", "en", "fr"}, {"", kEn});
    EXPECT_FALSE(reference->GetInfo("de").IsValid());
    EXPECT_FALSE(reference->GetInfo("fr").IsValid());
    // A locale may fall back where a plain language may not: the German row does not count, so the
    // English one answers.
    EXPECT_EQ(reference->GetInfo(Locale("de-DE")).Guid, kEn);
    // Reset leaves nine identifiers but no guid for de, so a listed language alone does not make a
    // valid row.
    reference->Reset();
    EXPECT_EQ(reference->Identifiers().size(), 9u);
    EXPECT_FALSE(reference->GetInfo(Locale("de")).IsValid());
}

TEST_F(LocalizedResourceReferenceTest, RequestsForOneLanguageShareOneReferenceAndLoad) {
    EXPECT_EQ(reference->GetResourceReference("de"), reference->GetResourceReference(Language("de")));
    auto request = reference->Load(Locale("de-AT"));
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset()->text(), "Hallo");
    EXPECT_TRUE(request->error().empty());

    // A language given as text gets no English fallback. The failed load still returns a request,
    // and the error ends after the colon because there is no path to name.
    auto missing = reference->Load(std::string("fr"));
    EXPECT_FALSE(missing->asset());
    EXPECT_EQ(missing->error(), "Invalid resource reference: ");
}

TEST_F(LocalizedResourceReferenceTest, TheReferenceFacesFollowTheCurrentLocale) {
    Locale::SetCurrent(Locale("de-DE"));
    EXPECT_EQ(reference->Guid(), kDe);
    EXPECT_EQ(reference->ResourcePath(), "Text/de");
    // The same reference object is asked again after the locale change, so its answers must be
    // looked up at each call and not kept from the first one. Japanese has no row and gets
    // English.
    Locale::SetCurrent(Locale("ja-JP"));
    EXPECT_EQ(reference->Guid(), kEn);
    EXPECT_EQ(reference->AssetPath(), "Assets/Test/_Resources_/Text/en.json");
}

} // namespace
