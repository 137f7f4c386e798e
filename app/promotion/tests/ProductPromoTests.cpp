// Promotions: the rules on a set clock and region, the A/B choice stored once as its JSON record
// (an unreadable record counts as none; an A/B promotion without variants is never allowed), and
// the title's slot: switched off it judges nothing, the first allowed promotion wins and later
// ones are not judged, a failing rule hides the slot, the button slides in over half a second and
// a tap reports one click and hands over the promotion's scene. A promotion page's clip fades with
// the scene, clip buttons share one player, a follower keeps to its canvas point, and a link opens
// only web addresses, only past the grown-up gate. The family lists put this app first and show
// each app's state. The mesh-animated button runs into its loop.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/promotion/DownloadedBundleSubsApp.h"
#include "app/promotion/FamilyAppLists.h"
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/promotion/ProductPromoScroll.h"
#include "app/promotion/ProductPromoVideoPlayer.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StorePrefs.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorMultiplexer.h"
#include "framework/presentation/UI/SafeAreaCanvasResizer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace VumoProductPromo;
using pipkin::testing::BindingsFixture;

// Turns a literal such as "2030-01-01 00:00:00Z" into ticks for the set clock. The check is an
// EXPECT because a gtest ASSERT cannot be used in a function that returns a value, so a mistyped
// literal marks the test failed but still hands back the ticks of a default date.
long long Ticks(const char* text) {
    VumoUtils::DateTime date;
    EXPECT_TRUE(VumoUtils::DateTimeUtil::TryParse(text, date)) << text;
    return date.Ticks();
}

// A rule that counts its evaluations and answers what it is told (or fails).
class CountingRule : public ProductPromoRuleBase {
public:
    // With fail set, the value of allow no longer matters to Evaluate(), because it throws before
    // allow is copied into the answer.
    explicit CountingRule(bool allow, bool fail = false) : m_Allow(allow), m_Fail(fail) {}
    int evaluations = 0;
    // The count goes up before the throw, so a failing evaluation is counted too. The co_await
    // makes the rule take a frame, so whoever runs it has to wait across a frame before the
    // routine is finished.
    engine::Routine Evaluate() override {
        ++evaluations;
        if (m_Fail) throw std::runtime_error("the rule cannot be judged");
        m_IsAllowed = m_Allow;
        co_await engine::NextFrame();
    }
    // The immediate form ignores m_Fail: a rule built to fail still counts and answers allow here.
    // Only the coroutine form can be used to test failure.
    void EvaluateNow() override {
        ++evaluations;
        m_IsAllowed = m_Allow;
    }

private:
    bool m_Allow, m_Fail;
};

class ProductPromoTest : public BindingsFixture {
protected:
    // Runs a rule's coroutine to its answer. A routine needs a component to run on, so a bare
    // controller on its own object serves as host. Two frames cover a rule that waits one; a rule
    // needing longer would be read too early and show whatever answer it held before, which for a
    // fresh rule looks like a plain no.
    bool RunRule(IProductPromoRule& rule) {
        auto host = engine::GameObject::Create("host")->AddComponent<ProductPromoController>();
        host->StartCoroutine(rule.Evaluate());
        Frames(2);
        return rule.IsAllowed();
    }
    // Every definition made here carries the same scene, so tests tell promotions apart by the
    // analytics context. With an empty rule list nothing stands in the promotion's way, which is
    // what the tests about display rely on.
    static std::shared_ptr<ProductPromoDefinition> Definition(const std::string& context,
                                                              std::vector<std::shared_ptr<IProductPromoRule>> rules) {
        auto d = std::make_shared<ProductPromoDefinition>();
        d->m_AnalyticsContext = context;
        d->m_Scene = VumoCore::Scenes::SceneReference("0123456789abcdef0123456789abcdef");
        d->m_Rules = std::move(rules);
        return d;
    }
    // Builds a slot over the given promotions. The settings are installed as the shared instance,
    // so a second call within one test also replaces what an earlier slot would read at its next
    // Show(). The definitions are assigned directly after reading an empty list, which lets them
    // hold rules such as CountingRule that have no JSON form.
    engine::Ref<ProductPromoController> Slot(std::vector<std::shared_ptr<IProductPromoDefinition>> definitions,
                                             bool enabled = true) {
        auto settings = engine::MakeRef<ProductPromoSettings>();
        nlohmann::json empty = {{"m_ProductPromoDefinitions", nlohmann::json::array()}};
        settings->Deserialize(empty);
        settings->ProductPromoDefinitions() = std::move(definitions);
        ProductPromoSettings::SetInstanceForTesting(settings);
        auto go = engine::GameObject::Create("ProductPromo");
        auto content = engine::GameObject::Create("Content");
        // The content is a child and not the slot's own object: hiding the slot switches the child
        // off, while the controller that runs the coroutines stays on an active object.
        content->transform()->SetParent(go->transform(), false);
        auto slot = go->AddComponent<ProductPromoController>();
        slot->m_ContentContainer = content->transform();
        // The flag is captured by value because the function is called in later frames, after this
        // helper has returned.
        slot->IsEnabledFunc = [enabled] { return enabled; };
        // Replaces the real scene change with a note of the scene's GUID. It captures the fixture,
        // so the slot must not open anything after the test has ended.
        slot->OpenAction = [this](const VumoCore::Scenes::SceneReference& scene) { opened.push_back(scene.Guid()); };
        return slot;
    }
    // GUIDs of the scenes handed over, in tap order. gtest builds a new fixture for each test, so
    // the list starts empty.
    std::vector<std::string> opened;
};

TEST_F(ProductPromoTest, RulesAnswerByClockRegionAndPlatform) {
    DateReachedProductPromoRule date;
    date.m_StartDate = "2030-01-01 00:00:00Z";
    // The moments stand one second before the start, exactly on it and well after it. The middle
    // one fixes the start as inclusive: a rule comparing with "later than" would pass the other
    // two and fail there.
    const std::pair<const char*, bool> moments[] = {
        {"2029-12-31 23:59:59Z", false}, {"2030-01-01 00:00:00Z", true}, {"2031-06-01 12:00:00Z", true}};
    for (const auto& [now, allowed] : moments) {
        // NowTicksFunc() gives access to a shared function, so the replacement outlasts the loop.
        // The text is parsed once, when the lambda is made, not at each call.
        DateReachedProductPromoRule::NowTicksFunc() = [t = Ticks(now)] { return t; };
        date.EvaluateNow();
        EXPECT_EQ(date.IsAllowed(), allowed) << now;
    }
    // The clock still stands at the last moment above, in June 2031. That is later than the 2030
    // in the third text, so a no here comes from the text being unusable and not from a date that
    // lies ahead.
    for (const char* bad : {"", "next tuesday", "2030-13-45 99:00:00Z"}) {
        DateReachedProductPromoRule never;
        never.m_StartDate = bad;
        EXPECT_FALSE(RunRule(never)) << bad;
    }

    using Mode = RegionRestrictedProductPromoRule::RegionMode;
    // Codes are one per line and compared with their case: "cn" is not found in "CN\nKR", so the
    // blacklist lets it through, while "CN" is stopped. SE is outside both codes, so it passes the
    // blacklist and fails the whitelist.
    struct RegionCase {
        Mode mode;
        const char* codes;
        const char* region;
        bool allowed;
    } regions[] = {
        {Mode::BlackListed, "CN\nKR", "CN", false}, {Mode::BlackListed, "CN\nKR", "SE", true},
        {Mode::BlackListed, "CN\nKR", "cn", true},  {Mode::WhiteListed, "CN\nKR", "KR", true},
        {Mode::WhiteListed, "CN\nKR", "SE", false},
    };
    for (const auto& c : regions) {
        RegionRestrictedProductPromoRule rule;
        rule.m_RegionMode = c.mode;
        rule.SetRawRegionalCodes(c.codes);
        // The region is copied into the lambda as a string of its own, since the replaced function
        // remains set after this round of the loop.
        RegionRestrictedProductPromoRule::RegionFunc() = [r = std::string(c.region)] { return r; };
        EXPECT_EQ(RunRule(rule), c.allowed) << c.codes << " / " << c.region;
    }
    // A rule without codes says no in both modes, even as a blacklist that excludes nobody. The
    // region is still SE from the last case, which the filled blacklist allowed, so the refusal
    // comes from the missing codes alone.
    for (Mode mode : {Mode::WhiteListed, Mode::BlackListed}) {
        RegionRestrictedProductPromoRule empty;
        empty.m_RegionMode = mode;
        EXPECT_FALSE(RunRule(empty));
    }

    // Expecting a no for iOS alone assumes that the tests themselves do not run as iOS.
    PlatformProductPromoRule ios;
    ios.m_AvailablePlatforms = {VumoPlatform::Platform::iOS};
    EXPECT_FALSE(RunRule(ios));
    // The active platform is listed second, so a match anywhere in the list has to count, not only
    // the first entry.
    PlatformProductPromoRule here;
    here.m_AvailablePlatforms = {VumoPlatform::Platform::iOS, VumoPlatform::PlatformUtil::ActivePlatform()};
    EXPECT_TRUE(RunRule(here));

    // The online-only rule answers no instead of failing; the all-installed rule keeps its last
    // answer (none yet) while no store model exists.
    OnlineOnlyProductPromoRule online;
    EXPECT_FALSE(RunRule(online));
    AreAllAvailableAppsInstalledRule installed;
    EXPECT_FALSE(RunRule(installed));
}

TEST_F(ProductPromoTest, TheABChoiceIsDrawnOnceAndStoredAsItsRecord) {
    // Neither variant has rules, so only the draw decides between them.
    ProductPromoABDefinition ab;
    ab.m_ABKey = "FamilyApps";
    ab.m_ProductPromoDefinitions = {Definition("Family A", {}), Definition("Family B", {})};
    const std::string chosen = ab.AnalyticsContext();
    // Either variant may be drawn, so the test takes the one it got and derives every later
    // expectation from it.
    ASSERT_TRUE(chosen == "Family A" || chosen == "Family B") << chosen;
    // The stored text is compared whole, including field names and field order. If Family B is
    // drawn, the record reads m_ChosenABTestAnalyticContext "Family B", then m_UniqueKey
    // "FamilyApps". A renamed field fails here even when writer and reader agree, because choices
    // already stored under the old name could no longer be read.
    const std::string stored = engine::PlayerPrefs::GetString(ProductPromoABPrefs::ABTestingKey);
    EXPECT_EQ(stored,
              R"({"m_ABTestData":[{"m_ChosenABTestAnalyticContext":")" + chosen + R"(","m_UniqueKey":"FamilyApps"}]})");

    // The next run reads the same choice and writes nothing.
    for (int run = 0; run < 5; ++run) {
        // Drops the records held in memory, so the next question has to read the preferences.
        // Without this the loop would only show that the memory copy is stable.
        ProductPromoABPrefs::ABTests().reset();
        ProductPromoABDefinition again;
        again.m_ABKey = "FamilyApps";
        again.m_ProductPromoDefinitions = {Definition("Family A", {}), Definition("Family B", {})};
        EXPECT_EQ(again.AnalyticsContext(), chosen);
        EXPECT_EQ(engine::PlayerPrefs::GetString(ProductPromoABPrefs::ABTestingKey), stored);
    }

    // A choice that no longer names a variant is drawn again and the record moves to the end.
    ProductPromoABPrefs::UpdateABTestData({"Other", "Something"});
    // Writing the same key again replaces its record and puts it last. The list goes from
    // FamilyApps alone, to FamilyApps and Other, to Other and FamilyApps.
    ProductPromoABPrefs::UpdateABTestData({"FamilyApps", "Removed variant"});
    // The stale choice has to come from the stored text, as it would at a new start.
    ProductPromoABPrefs::ABTests().reset();
    ProductPromoABDefinition renamed;
    renamed.m_ABKey = "FamilyApps";
    // A single variant makes the new draw certain, so the expected context can be written out.
    renamed.m_ProductPromoDefinitions = {Definition("Family C", {})};
    EXPECT_EQ(renamed.AnalyticsContext(), "Family C");
    auto json = nlohmann::json::parse(engine::PlayerPrefs::GetString(ProductPromoABPrefs::ABTestingKey));
    // Two records, not three: the redrawn choice took the place of the stale one, and the record
    // for Other was left alone. The size is an ASSERT because index 1 is read next.
    ASSERT_EQ(json["m_ABTestData"].size(), 2u);
    EXPECT_EQ(json["m_ABTestData"][1]["m_UniqueKey"], "FamilyApps");
    EXPECT_EQ(json["m_ABTestData"][1]["m_ChosenABTestAnalyticContext"], "Family C");
}

// Definitions whose choice could not be kept from one start to the next are left out when read: a
// variant without an analytics context (the record names variants by it), and a second A/B
// promotion under a key already used (each would overwrite the other's record).
TEST_F(ProductPromoTest, AnABChoiceThatCouldNotBeKeptIsNotOffered) {
    const nlohmann::json a = {{"m_AnalyticsContext", "Family A"}, {"m_Scene", "0123456789abcdef0123456789abcdef"}};
    const nlohmann::json b = {{"m_AnalyticsContext", "Family B"}, {"m_Scene", "0123456789abcdef0123456789abcdef"}};
    const nlohmann::json unnamed = {{"m_Scene", "0123456789abcdef0123456789abcdef"}};
    using J = nlohmann::json;
    // Writes an A/B promotion in its JSON form. The "$ab" mark is what sets it apart from a plain
    // definition; the cast to ProductPromoABDefinition further down depends on it.
    auto ab = [](const char* key, nlohmann::json variants) {
        return nlohmann::json{{"$ab", true}, {"m_ABKey", key}, {"m_ProductPromoDefinitions", std::move(variants)}};
    };
    // The outer list has one entry for each promotion that survives reading, the inner one the
    // contexts of its variants. In the second case the promotion stays with no variants; in the
    // third, three are written and two read, because the repeated FamilyApps is dropped as a whole
    // even though its Family B has a name.
    struct Case {
        const char* what;
        nlohmann::json definitions;
        std::vector<std::vector<std::string>> variants; // of each promotion read
    } cases[] = {
        // (arrays spelt out: a braced list of one JSON value is a copy of it for one compiler and
        // an array for another)
        {"a variant without a context", J::array({ab("FamilyApps", J::array({unnamed, a}))}), {{"Family A"}}},
        {"only variants without a context", J::array({ab("FamilyApps", J::array({unnamed}))}), {{}}},
        {"two promotions under one key",
         J::array({ab("FamilyApps", J::array({a, b})), ab("FamilyApps", J::array({unnamed, b})),
                   ab("Other", J::array({b}))}),
         {{"Family A", "Family B"}, {"Family B"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the records of the case before, which also uses the FamilyApps key, so each case
        // starts with a draw of its own.
        ProductPromoABPrefs::Clear();
        std::string error;
        const nlohmann::json json = {{"$type", "VumoProductPromo.ProductPromoSettings"},
                                     {"m_ProductPromoDefinitions", c.definitions}};
        std::string first;
        // One start could agree with the stored choice by luck. Eight starts in a row make a
        // choice that is drawn anew each time very likely to show.
        for (int start = 0; start < 8; ++start) {
            ProductPromoABPrefs::ABTests().reset(); // a new start reads the choices from the preferences
            // Reads the settings from text through the general "$type" route, so the leaving out
            // happens during reading and not in a step the test would have to call.
            auto settings = engine::ScriptableObject::FromJson(json.dump(), error).As<ProductPromoSettings>();
            ASSERT_TRUE(settings) << error;
            auto& read = settings->ProductPromoDefinitions();
            // The counts must agree before the loop, since i indexes both lists.
            ASSERT_EQ(read.size(), c.variants.size());
            for (std::size_t i = 0; i < read.size(); ++i) {
                auto promotion = std::dynamic_pointer_cast<ProductPromoABDefinition>(read[i]);
                ASSERT_TRUE(promotion);
                std::vector<std::string> contexts;
                for (const auto& variant : promotion->m_ProductPromoDefinitions)
                    contexts.push_back(variant->m_AnalyticsContext);
                EXPECT_EQ(contexts, c.variants[i]);
                // No rules are set on the promotion or its variants, so the answer rests only on
                // whether a variant is left.
                EXPECT_EQ(promotion->CheckRules(), !contexts.empty());
            }
            // Every case leaves at least one promotion, so front() is valid. For the case without
            // variants the context is the empty text at each start, and the comparison holds with
            // that.
            const std::string chosen = read.front()->AnalyticsContext();
            if (start == 0) first = chosen;
            EXPECT_EQ(chosen, first) << "the choice is kept at start " << start;
            // Ends this start's settings, so that the next round works on newly read definitions
            // and not on ones that may remember their choice.
            engine::Object::DestroyImmediate(settings);
        }
    }
}

TEST_F(ProductPromoTest, UnreadableRecordsCountAsNoneAndNoVariantsIsNeverAllowed) {
    // Four ways to be unreadable, each getting one step further: text that is not JSON, JSON whose
    // root is no object, a list field holding text, and a list whose elements are a number and a
    // record with a number as its key.
    for (const char* bad :
         {"{not json", "[1,2]", R"({"m_ABTestData":"x"})", R"({"m_ABTestData":[3,{"m_UniqueKey":7}]})"}) {
        // Written straight to the preferences, past UpdateABTestData(), which would only write
        // well-formed records.
        engine::PlayerPrefs::SetString(ProductPromoABPrefs::ABTestingKey, bad);
        ProductPromoABPrefs::ABTests().reset();
        // Asking for an unknown key gives a record with an empty choice and does not throw.
        // Callers can therefore test for emptiness to learn that a draw is due.
        EXPECT_TRUE(ProductPromoABPrefs::GetABTestData("FamilyApps").m_ChosenABTestAnalyticContext.empty()) << bad;
        ProductPromoABDefinition ab;
        ab.m_ABKey = "FamilyApps";
        ab.m_ProductPromoDefinitions = {Definition("Family A", {})};
        EXPECT_EQ(ab.AnalyticsContext(), "Family A") << bad;
        // The draw rewrites the stored text. Finding the new record at index 0 shows that the bad
        // elements, such as the 3 in the last text, were not carried over in front of it.
        auto json = nlohmann::json::parse(engine::PlayerPrefs::GetString(ProductPromoABPrefs::ABTestingKey));
        EXPECT_EQ(json["m_ABTestData"][0]["m_ChosenABTestAnalyticContext"], "Family A") << bad;
    }

    ProductPromoABDefinition none;
    // The rule would allow the promotion, so the refusal below can only come from the missing
    // variants.
    auto allow = std::make_shared<CountingRule>(true);
    none.m_Rules = {allow};
    EXPECT_FALSE(none.CheckRules());
    EXPECT_EQ(none.AnalyticsContext(), "");
    // With no variant to ask, the answers fall back to defaults: an empty context, the safe area
    // respected and an empty scene. Callers can ask without checking for variants first.
    EXPECT_TRUE(none.UseCanvasSafeArea());
    EXPECT_TRUE(none.NavigateToScene().IsEmpty());
    // The slot gets a copy, which still shares the allowing rule with the original. Going through
    // Show() confirms that the whole path ends with no button and the content switched off, not
    // just that CheckRules() says no.
    auto slot = Slot({std::make_shared<ProductPromoABDefinition>(none)});
    slot->Show(false, true);
    Frames(3);
    EXPECT_FALSE(slot->CurrentProductPromoButton);
    EXPECT_FALSE(slot->m_ContentContainer->gameObject()->activeSelf());
}

// The first fetch of the built-in settings adds the promotions' string tables to the app's lookup,
// a table the A/B variants share once; a definition naming a table that is not there has none.
TEST_F(ProductPromoTest, TheFirstFetchOfTheSettingsAddsThePromotionsStringTablesOnce) {
    using VumoLocalization::Language;
    using VumoLocalization::LocalizationUtil;
    // The text is looked up before, and again after, the settings are first fetched. The first
    // lookup must stay ahead of Instance(), because fetching is what adds the tables.
    const char* key = "PipkinPromo.FamilyApps.Title.Text";
    EXPECT_EQ(LocalizationUtil::GetString(key, "none", Language("ja")), "none") << "not before the settings";
    auto settings = ProductPromoSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Product Promo] Initializing localized string references."), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "has already been loaded"), 0) << "each table once";
    EXPECT_EQ(LocalizationUtil::GetString(key, "none", Language("en")), "Our family of apps");
    // A translation has to differ both from the fallback "none" and from the English text. The
    // second check catches a language that is missing and quietly answered in English.
    for (const char* language : {"ja", "ar", "de", "zh-Hans"}) {
        const std::string text = LocalizationUtil::GetString(key, "none", Language(language));
        EXPECT_NE(text, "none") << language;
        EXPECT_NE(text, "Our family of apps") << language;
    }
    // The built-in settings hold one promotion, an A/B one with two variants. Changing the shipped
    // promotions means changing these counts.
    ASSERT_EQ(settings->ProductPromoDefinitions().size(), 1u);
    auto ab = std::dynamic_pointer_cast<ProductPromoABDefinition>(settings->ProductPromoDefinitions().front());
    ASSERT_TRUE(ab && ab->m_ProductPromoDefinitions.size() == 2u);
    ASSERT_TRUE(ab->m_ProductPromoDefinitions[0]->m_LocalizedStringReference);
    // This compares the references, not the texts: both variants point to the same table object,
    // which is why it needs adding only once.
    EXPECT_EQ(ab->m_ProductPromoDefinitions[0]->m_LocalizedStringReference,
              ab->m_ProductPromoDefinitions[1]->m_LocalizedStringReference)
        << "the variants share one table";
    // A second fetch returns the same object, and the log count after it stays at one, so the
    // tables are tied to the first fetch and not to each call.
    EXPECT_EQ(ProductPromoSettings::Instance(), settings);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Product Promo] Initializing localized string references."), 1)
        << "later reads add nothing";

    // A table that cannot be found costs the promotion its texts but not its existence: the
    // definition is still made, with one warning naming the table.
    auto missing = ProductPromoDefinition::FromJson(
        {{"m_AnalyticsContext", "Missing"}, {"m_LocalizedStringReference", "PipkinPromo/NoSuchTable"}});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->m_LocalizedStringReference);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "PipkinPromo/NoSuchTable"), 1);
    missing->InitializeLocalization(); // nothing to add, nothing fails
    auto none = ProductPromoDefinition::FromJson({{"m_AnalyticsContext", "None"}, {"m_LocalizedStringReference", 7}});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->m_LocalizedStringReference) << "a table named by anything but text is none";
}

TEST_F(ProductPromoTest, TheSlotShowsTheFirstAllowedPromotionOnly) {
    // One rule for each promotion, counted separately, so the test can tell which promotions were
    // judged and not just which one was shown.
    auto no = std::make_shared<CountingRule>(false);
    auto yes = std::make_shared<CountingRule>(true);
    auto later = std::make_shared<CountingRule>(true);
    auto second = Definition("Second", {yes});
    auto slot = Slot({Definition("First", {no}), second, Definition("Third", {later})});
    // The first argument asks for the slide-in and the second for the impression to be reported.
    // Tests that pass false for the second expect no impression event.
    slot->Show(true, true);
    // The rules are awaited one after another and each CountingRule takes a frame, so the button
    // of the second promotion needs several frames to appear.
    Frames(10);
    EXPECT_EQ(no->evaluations, 1);
    EXPECT_EQ(yes->evaluations, 1);
    EXPECT_EQ(later->evaluations, 0);
    // Compares the pointer, so it has to be this very definition and not one with equal contents.
    EXPECT_EQ(slot->CurrentProductPromoDefinition, second);
    ASSERT_TRUE(slot->CurrentProductPromoButton);
    // An ASSERT, because Last() is dereferenced on the next line and there must be an event to
    // find.
    ASSERT_EQ(tracker->Count("Product Promo Icon Impression"), 1);
    EXPECT_EQ(tracker->Last("Product Promo Icon Impression")->info.at("Product Promo"), "Second");

    // A tap: one click event and the promotion's scene handed to the host.
    slot->CurrentProductPromoButton->GetComponent<ProductPromoButton>()->DispatchOpenAction();
    EXPECT_EQ(tracker->Count("Product Promo Icon Click"), 1);
    EXPECT_EQ(tracker->Last("Product Promo Icon Click")->info.at("Product Promo"), "Second");
    EXPECT_EQ(opened, std::vector<std::string>{"0123456789abcdef0123456789abcdef"});
}

TEST_F(ProductPromoTest, SwitchedOffOrFailingTheSlotHides) {
    // The rule would say yes, so both the zero count and the hidden content come from the switch.
    // The switch is read before any rule is started.
    auto judged = std::make_shared<CountingRule>(true);
    auto off = Slot({Definition("Any", {judged})}, false);
    off->Show(true, true);
    Frames(5);
    EXPECT_EQ(judged->evaluations, 0);
    EXPECT_FALSE(off->m_ContentContainer->gameObject()->activeSelf());

    // A rule that fails leaves no button behind, not even one from an earlier showing.
    auto failing = std::make_shared<CountingRule>(true, true);
    auto slot = Slot({Definition("Shown", {})});
    slot->Show(false, false);
    Frames(3);
    // The earlier button has to exist first, or its absence after the failure would prove nothing.
    ASSERT_TRUE(slot->CurrentProductPromoButton);
    EXPECT_EQ(tracker->Count("Product Promo Icon Impression"), 0);
    // Changes the list inside the installed settings while the slot lives. The slot reads its
    // promotions afresh at every Show(), so the same slot now meets the failing rule.
    ProductPromoSettings::Instance()->ProductPromoDefinitions() = {Definition("Broken", {failing})};
    slot->Show(false, false);
    Frames(3);
    // Exactly one evaluation: the failing rule was reached, and the slot did not try it again in
    // the frames that followed.
    EXPECT_EQ(failing->evaluations, 1);
    EXPECT_FALSE(slot->CurrentProductPromoButton);
    EXPECT_FALSE(slot->m_ContentContainer->gameObject()->activeSelf());
}

TEST_F(ProductPromoTest, TheButtonSlidesInOverHalfASecond) {
    auto slot = Slot({Definition("Slide", {})});
    slot->Show(true, false);
    Frames(1); // the rules' check (none) and the button
    auto content = slot->m_ContentContainer;
    // The slide starts 200 units to the right of the resting place and the y value is left at
    // zero.
    EXPECT_FLOAT_EQ(content->localPosition().x, 200.0f);
    std::vector<float> xs;
    // Thirty-two frames are a little more than half a second at sixty frames a second, so the last
    // sample lies past the end of the slide.
    for (int i = 0; i < 32; ++i) {
        Frames(1);
        xs.push_back(content->localPosition().x);
    }
    // Halfway through, the eased curve has covered most of the way but not all of it.
    const float mid = xs[15];
    EXPECT_GT(mid, 5.0f);
    EXPECT_LT(mid, 60.0f);
    // Each sample may only be equal to or left of the one before it, which rules out a bounce or
    // an overshoot followed by a return.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i], xs[i - 1]);
    // The end is exactly zero and not merely close, so the last step has to set the target itself
    // and not the last value of the curve.
    EXPECT_FLOAT_EQ(xs.back(), 0.0f);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0.0f);

    // Unanimated, the content stands at its end at once.
    content->SetLocalPosition({123, 0, 0});
    slot->Show(false, false);
    Frames(2);
    EXPECT_FLOAT_EQ(content->localPosition().x, 0.0f);
}

TEST_F(ProductPromoTest, APromotionSceneTimesTheStayAndReportsItOnBack) {
    auto go = engine::GameObject::Create("FamilyAppsPromotion");
    auto scene = go->AddComponent<ProductPromoSceneController>();
    scene->m_Context = "Family Apps";
    Frames(1); // the first scene controller comes in at once
    // The tracker keeps started timings apart from sent events. Coming in starts the timing but
    // sends nothing, so the event count is still zero until the page is left.
    EXPECT_EQ(tracker->timed, std::vector<std::string>{"Product Promo Time Spent"});
    EXPECT_EQ(tracker->Count("Product Promo Time Spent"), 0);
    // Going back ends the timing, and the event then carries the context set above. Without the
    // back action the stay would be timed but not reported.
    scene->BackAction();
    ASSERT_EQ(tracker->Count("Product Promo Time Spent"), 1);
    EXPECT_EQ(tracker->Last("Product Promo Time Spent")->info.at("Product Promo"), "Family Apps");
}

TEST_F(ProductPromoTest, AFamilyAppWithoutAnIdOpensNothing) {
    // An app with no record here: the info look, and playing it opens no bare "://".
    auto go = engine::GameObject::Create("Entry");
    auto entry = go->AddComponent<DownloadedBundleSubsApp>();
    entry->m_Context = "Family Apps";
    // One look for each state, found by position: the checks below use index 2 for Info and index
    // 3 for Play. All start switched off, so an active look was switched on by the entry.
    for (int i = 0; i < 4; ++i) {
        auto look = engine::GameObject::Create("Look" + std::to_string(i));
        look->SetActive(false);
        entry->m_ProductPromoHampraToggleData.push_back({look, nullptr});
    }
    Frames(1);
    EXPECT_EQ(entry->ProductStateResolver()->CurrentState, DownloadedBundleSubsState::Info);
    EXPECT_TRUE(entry->m_ProductPromoHampraToggleData[2].m_ToggleObject->activeSelf());
    // Sets the state by hand, since an app without a record would not reach Play by itself. Moving
    // on must also switch the previous look off.
    entry->SetState(DownloadedBundleSubsState::Play);
    EXPECT_FALSE(entry->m_ProductPromoHampraToggleData[2].m_ToggleObject->activeSelf());
    EXPECT_TRUE(entry->m_ProductPromoHampraToggleData[3].m_ToggleObject->activeSelf());
    // The requested addresses are kept for the whole process, so the list is emptied before the
    // check that nothing is added.
    platform::UrlOpener::ClearRequestedUrls();
    entry->Play();
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    // The tap is reported even though nothing could be opened: the report does not depend on the
    // outcome.
    ASSERT_EQ(tracker->Count("Product Promo Results"), 1);
    EXPECT_EQ(tracker->Last("Product Promo Results")->info.at("Context"), "Family Apps");
    // Without a facade, downloading only reports the tap.
    entry->Download();
    EXPECT_EQ(tracker->Count("Product Promo Results"), 2);
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
}

TEST_F(ProductPromoTest, AReleasedScrollSnapsOntoTheFocusAreaItStandsOver) {
    auto go = engine::GameObject::Create("Scroll");
    auto canvas = go->AddComponent<engine::RectTransform>();
    canvas->SetSizeDelta({800, 600}); // half height 300
    auto contentObject = engine::GameObject::Create("Content");
    contentObject->transform()->SetParent(go->transform(), false);
    auto content = contentObject->AddComponent<engine::RectTransform>();
    // An area's offset is its depth minus half the canvas height. The second area gives 900 - 300
    // = 600, and with 200 to each side it spans 400 to 800. The content at 500 lies inside it, so
    // the snap must end at 600. The first area is centred on 0 and does not reach 500.
    content->SetAnchoredPosition({0, 500});
    auto scroll = go->AddComponent<engine::ScrollRect>();
    auto observer = go->AddComponent<ProductPromoScrollViewTouchAreaObserver>();
    observer->m_ScrollRect = scroll;
    auto focus = go->AddComponent<ProductPromoFocusTouchAreaObserver>();
    focus->m_ScrollRect = scroll;
    focus->m_ContentTransform = content;
    focus->m_CanvasTransform = canvas;
    for (float y : {-300.0f, -900.0f}) { // 400 high each: the second spans 400..800 of the view's offsets
        auto area = engine::GameObject::Create("Focus");
        area->transform()->SetParent(contentObject->transform(), false);
        area->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 400});
        area->transform()->SetLocalPosition({0, y, 0});
        focus->m_FocusComponents.push_back(area->AddComponent<ProductPromoFocusComponent>());
    }
    // The first frame applies the lock. The setup above happens before it, so the components find
    // their references already filled in.
    Frames(1);
    EXPECT_FALSE(scroll->vertical()) << "locked until touched";
    observer->OnTouchDown(nullptr, nullptr);
    EXPECT_TRUE(scroll->vertical());
    // A release at speed 200 counts as a fling and must run on, while 40 further down counts as
    // standing still. The limit lies somewhere between the two.
    scroll->SetVelocity({0, 200});
    observer->OnTouchUp(nullptr, nullptr);
    Frames(3);
    EXPECT_FALSE(focus->RecenterToFocusPointCoroutine.IsRunning()) << "still flung: no snap yet";
    EXPECT_TRUE(scroll->vertical());
    // The fling may have carried the content along during those frames, so it is put back to 500
    // to start the snap from a known place.
    content->SetAnchoredPosition({0, 500});
    scroll->SetVelocity({0, 40});
    // About halfway: the content has left 500 and not yet reached 600. The wide bounds leave room
    // for the shape of the curve and for the frame in which the stop is noticed.
    Frames(16);
    const float mid = content->anchoredPosition().y;
    EXPECT_GT(mid, 520.0f);
    EXPECT_LT(mid, 590.0f);
    EXPECT_FALSE(scroll->vertical()) << "locked while it snaps";
    // Thirty-six frames in all, enough for the snap to finish exactly on the centre of the area.
    Frames(20);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);

    // Standing over no focus area, nothing moves.
    content->SetAnchoredPosition({0, 2000});
    // Reports the stop directly, so the result does not depend on the speed the scroll has left.
    observer->NotifyScrollRectStopped();
    // Longer than the snap above needed, so a wrongly started one would have had time to show
    // itself.
    Frames(40);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2000.0f);
}

TEST(ProductPromoVideoSize, TheFilmCoversItsContainerAtItsRatio) {
    using Resize = ProductPromoVideoPlayer::ResizeType;
    // Fitting vertically takes the width from the height: 300 * 4.25 = 1275, which covers 1000.
    // For a container 2000 wide, 1275 falls short, so the width leads and the height becomes 2000
    // / 4.25, about 470.6. Fitting horizontally keeps the width of 1000, but 200 is less than 500
    // / 1 / 2 = 250, so 250 is taken there.
    struct Case {
        Resize type;
        float ratio;
        engine::Vector2 container;
        float scale;
        engine::Vector2 size;
    } cases[] = {
        {Resize::FitVertically, 4.25f, {1000, 300}, 1, {1275, 300}},
        {Resize::FitHorizontally, 4.25f, {1000, 300}, 1, {1000, 1000 / 4.25f}},
        {Resize::FitVertically, 4.25f, {2000, 300}, 1, {2000, 2000 / 4.25f}}, // too wide for its height
        {Resize::FitVertically, 4.25f, {1000, 300}, 0, {1275, 300}},          // scale 0 counts as 1
        {Resize::FitHorizontally, 1.0f, {200, 500}, 2, {250, 250}},           // height / ratio / scale
    };
    for (const auto& c : cases) {
        auto size = ProductPromoVideoPlayer::FitSize(c.type, c.ratio, c.container, c.scale);
        // Divisions by 4.25 have no exact float result, so a hundredth of a unit is allowed.
        EXPECT_NEAR(size.x, c.size.x, 0.01f) << c.container.x << "x" << c.container.y;
        EXPECT_NEAR(size.y, c.size.y, 0.01f) << c.container.x << "x" << c.container.y;
    }
    ProductPromoVideoPlayer defaults;
    EXPECT_FLOAT_EQ(defaults.VideoSizeRatio(), 4.25f);
    // A height of zero cannot be divided by; the ratio then counts as 1, a square film.
    defaults.m_VideoHeight = 0;
    EXPECT_FLOAT_EQ(defaults.VideoSizeRatio(), 1.0f);
}

} // namespace

namespace {

using VumoProductPromo::BackgroundPageAudioComponent;
using VumoProductPromo::ParentGateURLLinkComponent;
using VumoProductPromo::ProductPromoCanvasUIFollower;
using VumoProductPromo::SoloAudioClipComponent;
using VumoProductPromo::SoloAudioPlayerComponent;

// Makes a one-channel clip of constant level whose length is the sample count, seconds times the
// mixer rate. The content is of no interest; the tests read volume and state from the player.
engine::Ref<engine::AudioClip> Tone(const char* name, float seconds) {
    return engine::AudioClip::Create(name, 1, engine::kAudioMixerRate,
                                     std::vector<float>(static_cast<size_t>(seconds * engine::kAudioMixerRate), 0.1f));
}

class PromotionPageTest : public BindingsFixture {
protected:
    // An override takes the place of the base class's SetUp(), so it must call it, or the
    // fixture's own preparation would be skipped. The audio manager is reset before and after each
    // test, so that no player or running fade passes from one test to the next.
    void SetUp() override {
        BindingsFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        VumoAudio::AudioManager::ResetForTesting();
    }
    void TearDown() override {
        // The players are dropped first, while what the base fixture set up is still there.
        VumoAudio::AudioManager::ResetForTesting();
        BindingsFixture::TearDown();
    }
};

// A page's clip fades in over a second when the scene comes, fades out over half a second and
// stops when it leaves; coming back during the fade-out takes the same player back up.
TEST_F(PromotionPageTest, ThePageClipFadesInWithTheSceneAndOutWhenItLeaves) {
    auto go = engine::GameObject::Create("Promotion");
    auto page = engine::GameObject::Create("Page");
    page->transform()->SetParent(go->transform(), false);
    auto audio = page->AddComponent<BackgroundPageAudioComponent>();
    audio->m_AudioClip = Tone("PageTune", 5.0f);
    audio->m_Volume = 0.8f;
    // Added after the page's audio component and on its parent object, so the component cannot
    // have found the scene at the moment it was created; the pairing is in place by the first
    // frame.
    auto scene = go->AddComponent<ProductPromoSceneController>();
    Frames(1); // the first scene controller comes in at once
    ASSERT_TRUE(audio->AudioPlayer);
    // Kept in a variable of its own because the component lets go of its player at the end, and
    // the test still has to see that this player stopped.
    auto player = audio->AudioPlayer;
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->Source()->loop());
    // Half of the one-second fade, so the volume should be near half of 0.8; the bounds leave room
    // for the curve.
    Frames(30);
    EXPECT_GT(player->Volume(), 0.2f);
    EXPECT_LT(player->Volume(), 0.7f) << "halfway through the fade in";
    // Seventy frames have now passed since the start, more than the sixty the fade lasts. The
    // target is the component's own volume of 0.8, not full volume.
    Frames(40);
    EXPECT_FLOAT_EQ(player->Volume(), 0.8f);

    scene->OnSceneWillTransitionOut(nullptr, nullptr);
    // Fifteen of the thirty frames of the fade-out, so the player is still sounding when the scene
    // returns.
    Frames(15);
    scene->OnSceneWillTransitionIn(nullptr, nullptr); // back before the fade-out ended
    // The broken-off fade-out had only fifteen frames left. Waiting forty shows that its closing
    // stop was cancelled as well, and does not silence the player that was taken back up.
    Frames(40);
    EXPECT_EQ(audio->AudioPlayer, player) << "the same player";
    EXPECT_TRUE(player->IsPlaying());

    scene->OnSceneWillTransitionOut(nullptr, nullptr);
    // More than the thirty frames of the fade-out. Only after it does the component drop its
    // player, so the next visit would begin with a new one.
    Frames(40);
    EXPECT_FALSE(audio->AudioPlayer);
    EXPECT_FALSE(player->IsPlaying());
}

// One shared player for the clip buttons: the clip playing is not restarted, another clip starts
// at once while the first fades out over half a second.
TEST_F(PromotionPageTest, SoloClipButtonsShareOnePlayer) {
    auto go = engine::GameObject::Create("Page");
    auto solo = go->AddComponent<SoloAudioPlayerComponent>();
    // Makes a button below the shared player's object. The components are not told about the
    // player; they have to find it from their place in the hierarchy.
    auto makeButton = [&](const char* name) {
        // Set up while inactive, as a scene is built, then shown.
        auto child = engine::GameObject::Create(name);
        // While the object is inactive its start-up hooks wait, so the button and clip are already
        // assigned when the component first looks at them.
        child->SetActive(false);
        child->transform()->SetParent(go->transform(), false);
        auto clip = child->AddComponent<SoloAudioClipComponent>();
        clip->m_Button = child->AddComponent<engine::Button>();
        clip->m_AudioClip = Tone(name, 5.0f);
        child->SetActive(true);
        return clip;
    };
    auto first = makeButton("First"), second = makeButton("Second");
    Frames(1);
    first->m_Button->onClick().Invoke();
    auto playing = solo->AudioPlayer;
    ASSERT_TRUE(playing && playing->IsPlaying());
    Frames(20);
    // Remembers how far the clip has run. A restart would set the time back, and since no frame
    // passes before the next check, an equal time has to be accepted.
    const float at = playing->Source()->time();
    first->m_Button->onClick().Invoke();
    EXPECT_EQ(solo->AudioPlayer, playing);
    EXPECT_GE(playing->Source()->time(), at) << "not restarted";

    second->m_Button->onClick().Invoke();
    // A different player, since the old one is still needed for its fade. Reusing it would cut the
    // first clip off.
    ASSERT_TRUE(solo->AudioPlayer && solo->AudioPlayer != playing);
    EXPECT_EQ(solo->AudioPlayer->Source()->clip(), second->m_AudioClip);
    EXPECT_TRUE(solo->AudioPlayer->IsPlaying()) << "at once";
    // Half of the fade-out: the first clip still plays, but below full volume, while the second is
    // already running.
    Frames(15);
    EXPECT_TRUE(playing->IsPlaying()) << "the first fades out";
    EXPECT_LT(playing->Volume(), 1.0f);
    // The fade is over by now. The test still holds the old player, and the empty clip on its
    // source is the sign that it has been given back for reuse.
    Frames(30);
    EXPECT_FALSE(playing->Source()->clip()) << "faded out and back in the pool";
}

TEST_F(PromotionPageTest, TheFollowerKeepsToItsCanvasPointAndItsOwnDepth) {
    auto point = engine::GameObject::Create("Point")->AddComponent<engine::RectTransform>();
    auto follower = engine::GameObject::Create("Follower");
    // The depth of 7 belongs to the follower. The points below have depths of -2 and 9, so a
    // copied z would be noticed.
    follower->transform()->SetPosition({0, 0, 7});
    follower->AddComponent<ProductPromoCanvasUIFollower>()->m_CanvasUIPointRectTransform = point;
    // Two positions, so the follower has to keep following each frame and not just take its place
    // once.
    for (engine::Vector3 at : {engine::Vector3(3, 4, -2), engine::Vector3(-120, 35, 9)}) {
        point->SetPosition(at);
        Frames(1);
        EXPECT_EQ(follower->transform()->position(), engine::Vector3(at.x, at.y, 7));
    }
}

// A small facade with just a preference prefix and the bundle model. The link cannot ask the
// grown-up gate without a facade, and this one is enough for it to do so.
class LinkFacade : public VumoStore::StoreFacade<PipkinBundle::Store::IPipkinBundleModel> {
protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<PipkinBundle::Store::IPipkinBundleModel> CreateAppModel() override {
        return engine::MakeRef<PipkinBundle::Store::PipkinBundleModel>();
    }
};

// The link opens a web address only through the facade's grown-up gate; an empty address, an
// address of another kind or no facade open nothing.
TEST_F(PromotionPageTest, TheLinkOpensAWebAddressOnlyPastTheGate) {
    platform::UrlOpener::ClearRequestedUrls();
    auto go = engine::GameObject::Create("Link");
    go->SetActive(false);
    auto link = go->AddComponent<ParentGateURLLinkComponent>();
    link->m_Button = go->AddComponent<engine::Button>();
    link->m_Context = "Family Apps";
    link->m_URL = "https://apps.example.invalid/family";
    go->SetActive(true);
    link->m_Button->onClick().Invoke(); // no facade yet
    Frames(2);
    // Without a facade the tap ends before the gate: nobody is asked, although the address itself
    // would be accepted.
    EXPECT_FALSE(VumoStore::ParentalLockCoordinator::Waiting());

    // The facade is not handed to the link, which looks up the current one when tapped. From here
    // on a refusal can only be due to the address.
    auto facade = VumoStore::StoreFacadeBase::Create<LinkFacade>();
    // Nothing, a script, a local file and another app's scheme. Each is refused before the gate,
    // so a grown-up is not asked about an address that would not be opened anyway.
    for (const char* refused : {"", "javascript:alert(1)", "file:///etc/passwd", "otherapp://open"}) {
        link->m_URL = refused;
        link->m_Button->onClick().Invoke();
        Frames(2);
        EXPECT_FALSE(VumoStore::ParentalLockCoordinator::Waiting()) << refused;
    }
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());

    link->m_URL = "https://apps.example.invalid/family";
    link->m_Button->onClick().Invoke();
    // The question may take some time to appear because the facade has only just been created, so
    // the test waits up to five seconds instead of a fixed number of frames.
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(VumoStore::ParentalLockCoordinator::Waiting()); }, 5.0));
    // Checked while the gate is still waiting: asking must not open the address in advance.
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    VumoStore::ParentalLockCoordinator::Waiting()->Pass();
    Frames(2);
    // Exactly one address, and it is the accepted one, so none of the five earlier taps was held
    // back and opened late.
    EXPECT_EQ(platform::UrlOpener::RequestedUrls(), std::vector<std::string>{link->m_URL});
    // Five taps went before without a report, so the event is tied to a link that gets through and
    // not to the tap.
    EXPECT_EQ(tracker->Count("Product Promo Results"), 1);

    // The gate passed a moment ago does not let the next link through unasked.
    ASSERT_TRUE(FramesUntil([&] { return facade->IsReady(); }, 5.0));
    link->m_Button->onClick().Invoke();
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(VumoStore::ParentalLockCoordinator::Waiting()); }, 5.0));
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), 1u);
    // Cancelling must also leave no request behind that a later pass could complete; the count of
    // one is taken again after two frames.
    VumoStore::ParentalLockCoordinator::Waiting()->Cancel();
    Frames(2);
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), 1u) << "cancelled: nothing opened";
}

} // namespace

namespace {

using VumoProductPromo::HampraApp;
using VumoProductPromo::HampraAppsController;
using VumoProductPromo::HampraState;
using VumoStore::StoreBundlesAppName;

// The subscription brand's family list: this app moves to the front of the first row (the entry
// there takes its place) and plays now; an installed family app plays through its id; a missing
// one offers its download; returning to the app refreshes what each entry shows.
TEST_F(ProductPromoTest, TheBrandListPutsThisAppFirstAndShowsEachAppsState) {
    // The list of installed apps is shared by the process, so the test empties it to make the
    // other apps' state certain.
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
    auto list = engine::GameObject::Create("List");
    auto rowOne = engine::GameObject::Create("RowOne"), rowTwo = engine::GameObject::Create("RowTwo");
    rowOne->transform()->SetParent(list->transform(), false);
    rowTwo->transform()->SetParent(list->transform(), false);
    auto controller = list->AddComponent<HampraAppsController>();
    // Wires an entry by hand while it is inactive. Every entry gets the first row as its target,
    // including those already in it, and its three looks start switched off, so a visible one was
    // chosen by the entry.
    auto entry = [&](const char* name, StoreBundlesAppName app, const engine::Ref<engine::GameObject>& row) {
        auto go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetParent(row->transform(), false);
        auto e = go->AddComponent<HampraApp>();
        e->m_AppName = app;
        e->m_Context = "Family";
        e->m_FirstGameRow = rowOne->transform();
        for (auto* object : {&e->m_PlayNowObject, &e->m_DownloadObject, &e->m_PlatformNotSupportedObject}) {
            *object = engine::GameObject::Create("Look");
            (*object)->transform()->SetParent(go->transform(), false);
            (*object)->SetActive(false);
        }
        e->m_PlayNowButton = e->m_PlayNowObject->AddComponent<engine::Button>();
        e->m_DownloadButton = e->m_DownloadObject->AddComponent<engine::Button>();
        controller->Add(e);
        return e;
    };
    auto orlanda = entry("Orlanda", StoreBundlesAppName::Orlanda, rowOne);
    auto bramble = entry("Bramble", StoreBundlesAppName::Bramble, rowTwo);
    auto self = entry("Pipkin", StoreBundlesAppName::Pipkin, rowTwo);
    // If this were not the entry of the running app, the move checked below could not happen and
    // the failures would be hard to read, so the test stops here.
    ASSERT_TRUE(self->ProductStoreResolver()->IsCurrentProduct()) << "this app's own entry";
    for (auto& e : {orlanda, bramble, self}) e->gameObject()->SetActive(true);
    Frames(1);

    // Before, row one holds Orlanda and row two holds Bramble and Pipkin. Afterwards row one holds
    // Pipkin and row two holds Bramble and Orlanda, which puts Orlanda at index 1, the place
    // Pipkin left.
    EXPECT_EQ(self->transform()->parent(), rowOne->transform());
    EXPECT_EQ(self->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(orlanda->transform()->parent(), rowTwo->transform()) << "took this app's place";
    EXPECT_EQ(orlanda->transform()->GetSiblingIndex(), 1);
    struct Case {
        engine::Ref<HampraApp> entry;
        HampraState state;
    };
    // The installed list is empty, yet this app's own entry says PlayNow: the running app counts
    // as present without being looked up.
    for (const Case& c : {Case{self, HampraState::PlayNow}, Case{orlanda, HampraState::Download},
                          Case{bramble, HampraState::Download}}) {
        EXPECT_EQ(c.entry->ProductStateResolver()->CurrentState, c.state) << c.entry->gameObject()->name();
        EXPECT_EQ(c.entry->m_PlayNowObject->activeSelf(), c.state == HampraState::PlayNow);
        EXPECT_EQ(c.entry->m_DownloadObject->activeSelf(), c.state == HampraState::Download);
    }
    // Without a facade a download tap only reports itself.
    platform::UrlOpener::ClearRequestedUrls();
    bramble->m_DownloadButton->onClick().Invoke();
    ASSERT_EQ(tracker->Count("Product Promo Results"), 1);
    // rfind with start 0 matches only at the very beginning, so this means "starts with". The rest
    // of the text varies and is not fixed by the test.
    EXPECT_EQ(tracker->Last("Product Promo Results")->info.at("Action").get<std::string>().rfind("Download ", 0), 0u);
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());

    // Orlanda installed meanwhile: back in the app, its entry plays it through its id.
    auto prefs = VumoStore::StorePrefs::Instance();
    // The id comes from the same preferences the entry uses, so the test does not repeat it. It
    // must not be empty, or the expected address below would be a bare "://".
    const std::string id = prefs->BundlesAppsPrefs().GetBundleIdOrUrlScheme(StoreBundlesAppName::Orlanda);
    ASSERT_FALSE(id.empty());
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({id});
    // Delivers the return to the app by hand. The states are checked without a frame in between,
    // so the controller has to refresh its entries within this call.
    controller->OnApplicationFocus(true);
    EXPECT_EQ(orlanda->ProductStateResolver()->CurrentState, HampraState::PlayNow);
    EXPECT_FALSE(orlanda->m_DownloadObject->activeSelf());
    orlanda->m_PlayNowButton->onClick().Invoke();
    EXPECT_EQ(platform::UrlOpener::RequestedUrls(), std::vector<std::string>{id + "://"});
    EXPECT_EQ(tracker->Last("Product Promo Results")->info.at("Action").get<std::string>().rfind("Play Now ", 0), 0u);
    // Puts the shared list back, so later tests do not find Orlanda installed.
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
}

} // namespace

namespace {

// The family list with its download-all button: this app's entry goes first, the download-all
// button is never offered and the store overlay shows.
TEST_F(ProductPromoTest, TheFamilyListPutsThisAppFirstAndHidesDownloadAll) {
    auto row = engine::GameObject::Create("Row");
    // The row stays inactive until the entries, button and overlay are assigned, because the
    // controller does its arranging when it starts.
    row->SetActive(false);
    auto controller = row->AddComponent<VumoProductPromo::DownloadedBundleSubsAppsController>();
    // Orlanda is added first on purpose: Pipkin can only be the first child afterwards if the
    // controller moved it.
    for (auto app : {StoreBundlesAppName::Orlanda, StoreBundlesAppName::Pipkin}) {
        auto go = engine::GameObject::Create(VumoStore::StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(app));
        go->transform()->SetParent(row->transform(), false);
        auto entry = go->AddComponent<DownloadedBundleSubsApp>();
        entry->m_AppName = app;
        controller->Add(entry);
    }
    auto downloadAll = engine::GameObject::Create("DownloadAll");
    controller->m_DownloadAllButtonReference = downloadAll->AddComponent<engine::Button>();
    controller->m_BottomOverlayGP = engine::GameObject::Create("Overlay");
    controller->m_BottomOverlayGP->SetActive(false);
    row->SetActive(true);
    Frames(1);
    EXPECT_EQ(row->transform()->GetChild(0)->GetComponent<DownloadedBundleSubsApp>()->m_AppName,
              StoreBundlesAppName::Pipkin);
    // The test leaves the button active and the overlay inactive, so both changes are the
    // controller's doing.
    EXPECT_FALSE(downloadAll->activeSelf());
    EXPECT_TRUE(controller->m_BottomOverlayGP->activeSelf());
    controller->DownloadAll(); // no facade: reported only
    EXPECT_EQ(tracker->Last("Product Promo Results")->info.at("Action"), "DownloadAll");
}

} // namespace

namespace {

// The slot's canvas resizer follows the shown promotion's safe-area flag: fitted to the safe area
// and left on, or put back to its own anchors and switched off.
TEST_F(ProductPromoTest, TheSlotsCanvasKeepsToTheSafeAreaOnlyWhenThePromotionAsks) {
    // Each round builds its own slot and canvas, so the second does not inherit the anchors or the
    // switch of the first.
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        auto definition = Definition("Safe", {});
        definition->m_UseCanvasSafeArea = keep;
        auto slot = Slot({definition});
        auto canvasObject = engine::GameObject::Create("Canvas");
        // The canvas hangs below the slot, which is how the slot can reach the resizer without
        // being given it.
        canvasObject->transform()->SetParent(slot->transform(), false);
        canvasObject->AddComponent<engine::Canvas>();
        auto root = engine::GameObject::Create("Root")->AddComponent<engine::RectTransform>();
        root->SetParent(canvasObject->transform(), false);
        // The anchors are inset by a tenth on each side, so putting them back can be told from
        // simply stretching over the whole canvas. The resizer gets the same values as its
        // starting anchors, and those are what it returns to.
        root->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
        auto resizer = canvasObject->AddComponent<VumoUI::SafeAreaCanvasResizer>();
        resizer->Root = root;
        resizer->SetStartingAnchorMin({0.1f, 0.1f});
        resizer->SetStartingAnchorMax({0.9f, 0.9f});
        slot->Show(false, false);
        Frames(2);
        EXPECT_EQ(slot->UsesSafeArea(), keep);
        EXPECT_EQ(resizer->enabled(), keep);
        // Only the switched-off case has known anchors. When the area is kept, they depend on the
        // safe area of the device running the test.
        if (!keep) {
            EXPECT_EQ(root->anchorMin(), engine::Vector2(0.1f, 0.1f));
        }
    }
}

} // namespace

namespace {

// Six frames at ten a second, so one run takes about 0.6 seconds. Each frame has its own empty
// mesh and the layer has six slots, one for each frame; the timing and the frame index matter
// here, not the picture.
engine::Ref<VumoMesh::MeshAnimation> SixFrames() {
    auto animation = engine::ScriptableObject::CreateInstance<VumoMesh::MeshAnimation>();
    std::vector<VumoMesh::MeshAnimationFrame> frames(6);
    for (auto& f : frames) f.SetMeshes({engine::MakeRef<engine::Mesh>()});
    VumoMesh::MeshAnimationLayer layer;
    layer.SetMeshes(std::vector<engine::Ref<engine::Mesh>>(6));
    animation->SetFrames(std::move(frames));
    animation->SetLayers({layer});
    animation->SetFramesPerSecond(10);
    animation->ResetVersion();
    return animation;
}

// The mesh-animated button: "In" runs into "Loop"; with "Out" being "In" backwards, asking for
// "Out" while "In" plays continues from the frame "In" had reached.
TEST_F(ProductPromoTest, TheAnimatedButtonRunsInIntoLoopAndTurnsBackWhereItStands) {
    // Inactive until the children exist, because the button's components receive no animators and
    // have to find them below the button when they start.
    auto button = engine::GameObject::Create("Button");
    button->SetActive(false);
    auto in = SixFrames(), loop = SixFrames();
    auto add = [&](const char* name, const engine::Ref<VumoMesh::MeshAnimation>& animation, bool reverse,
                   bool looping) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(button->transform(), false);
        go->AddComponent<VumoMesh::MeshAnimationSource>(animation);
        auto animator = go->AddComponent<VumoMesh::MeshAnimator>();
        if (reverse) animator->Reverse();
        animator->SetIsLoop(looping);
        return animator;
    };
    auto inAnimator = add("In", in, false, false);
    auto loopAnimator = add("Loop", loop, false, true);
    // Out uses the same animation object as In, only reversed. That is what lets OutIsReversedIn
    // become true; a second SixFrames() would be a different animation, however alike.
    auto outAnimator = add("Out", in, true, false);
    auto multiplexer = button->AddComponent<VumoMesh::MeshAnimatorMultiplexer>();
    multiplexer->SetLayerMask(-1);
    auto animation = button->AddComponent<VumoProductPromo::ProductPromoButtonAnimation>();
    button->SetActive(true);
    Frames(1);
    EXPECT_TRUE(animation->OutIsReversedIn);

    animation->Play();
    EXPECT_TRUE(inAnimator->IsPlaying());
    // Three seconds is far more than the 0.6 that In needs, so running out of time means that Loop
    // was not started.
    ASSERT_TRUE(FramesUntil([&] { return loopAnimator->IsPlaying(); }, 3.0)) << "Loop after In";
    EXPECT_FALSE(inAnimator->IsPlaying());

    // Back to In, and Out asked for halfway: it starts where In stands.
    multiplexer->Play(nullptr, 0);
    animation->Play();
    // Index 2 lies inside the six frames, away from both ends. An Out that started at its own
    // beginning, at either end, would then differ from the frame In had reached.
    ASSERT_TRUE(FramesUntil([&] { return inAnimator->CurrentIndex() >= 2; }, 3.0));
    // Read before Out is asked for, since switching over may change or stop the In animator.
    const int reached = inAnimator->CurrentIndex();
    animation->PlayAnimator(VumoProductPromo::ProductPromoButtonAnimation::OUT);
    EXPECT_TRUE(outAnimator->IsPlaying());
    EXPECT_EQ(outAnimator->CurrentIndex(), reached);
}

} // namespace
