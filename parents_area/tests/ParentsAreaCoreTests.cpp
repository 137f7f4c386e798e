// The parents area's logic without its screen: deep links, the providers over preferences and
// their resolution through the tree, feature flags, events, the content models over download
// items, the order of game names and the active-language rule.
#include "parents_area/content/ContentModels.h"
#include "parents_area/core/ButtonProviders.h"
#include "parents_area/core/ColorDataProviders.h"
#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"
#include "parents_area/core/ParentsAreaDeepLinkUtil.h"
#include "parents_area/settings/SettingsProviders.h"
#include "parents_area/view/DownloadList.h"
#include "parents_area/view/HomeBanners.h"
#include "parents_area/view/ViewElements.h"

#include "menu/modules/ContentMenuModuleInfo.h"
#include "menu/modules/MenuModuleLibraryInfo.h"

#include "screens/tests/ScreensTestSupport.h"

#include "framework/core/Localization/Language.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/BidiReorderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace VumoParentsArea;
using VumoContentDownloader::DownloadError;
using VumoContentDownloader::DownloadState;

namespace {

// The tests build small trees of nodes by hand, since many providers look for their data on their
// own node or further up. A node made without a parent is the top of its own tree.
class CoreFixture : public screens_test::ScreensFixture {
protected:
    engine::Ref<engine::GameObject> Node(const std::string& name,
                                         const engine::Ref<engine::GameObject>& parent = nullptr) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

// Fields without nodes or assets.
struct NoReferences final : VumoStore::TemplateReferences {
    // Both look-ups give null, so a field that names a node or an asset stays unresolved, while
    // plain values such as colours can still be read from the fields.
    engine::Ref<engine::GameObject> Node(const std::string&) const override { return nullptr; }
    engine::Ref<engine::Object> Asset(const std::string&, const engine::Type&) const override { return nullptr; }
};

// A download item the test drives by hand; it records the requests it gets.
class ScriptedItem : public VumoContentDownloader::IDownloadItem {
public:
    // The tests may set these fields directly, which tells nobody. Report is the way to change the
    // state so that listeners hear of it.
    DownloadState state = DownloadState::Unknown;
    DownloadError error = DownloadError::None;
    bool removable = true;
    std::vector<std::string> requests;
    const std::shared_ptr<VumoContentDownloader::IDownloadable>& Downloadable() const override { return m_None; }
    DownloadState State() const override { return state; }
    DownloadError Error() const override { return error; }
    bool IsRemovable() const override { return removable; }
    float DownloadProgress() const override { return 0; }
    // Refuses for lack of space, reporting only an error that differs from the last one, as
    // the downloader does.
    void RequestDownload(const std::string& context) override {
        // The request is recorded before it is refused, so even a refusal that raises no event
        // leaves a trace in the list.
        requests.push_back("download " + context);
        if (error != DownloadError::InsufficientDiskSpace) {
            error = DownloadError::InsufficientDiskSpace;
            OnError.Invoke(*this);
        }
    }
    void CancelDownload(bool) override { requests.push_back("cancel"); }
    void RequestRefresh() override { requests.push_back("refresh"); }
    void CancelRefresh() override {}
    // The delay is kept in tenths of a second to give a short whole number: 2 seconds is recorded
    // as "remove 20".
    void RemoveDownload(float delay) override { requests.push_back("remove " + std::to_string(int(delay * 10))); }
    // After this the stored error is None again, so the next refusal counts as a new error and
    // raises OnError once more.
    void ClearError() override { error = DownloadError::None; }
    void Report(DownloadState s) {
        // The state is set before the event goes out, so a listener that asks the item for its
        // state gets the new one.
        state = s;
        OnDownloadStateChange.Invoke(*this);
    }

private:
    // Downloadable() returns a reference, so the empty pointer has to live as long as the item and
    // cannot be a temporary.
    std::shared_ptr<VumoContentDownloader::IDownloadable> m_None;
};

} // namespace

TEST(ParentsAreaDeepLinks, KeywordsAreFoundAnywhereWithoutCaseAndKeepTheTextsCase) {
    struct Case {
        // The result starts at the keyword and runs to the next slash or to the end of the text.
        // With include off, the keyword and the dot after it are both dropped, so
        // "Tab.Settings/Module.Language" gives "Settings" for "Tab".
        std::string text, keyword;
        bool include;
        // No value and an empty text mean different things. No value means that a text which is
        // not empty lacks the keyword, while an empty text comes back for an empty input or when
        // nothing follows the keyword.
        std::optional<std::string> expected;
    } cases[] = {
        {"Tab.Settings/Module.Language", "Tab", true, "Tab.Settings"},
        {"Tab.Settings/Module.Language", "Module", true, "Module.Language"},
        {"Tab.Settings/Module.Language", "Tab", false, "Settings"},
        {"Module.Language/Tab.Settings", "Tab.", true, "Tab.Settings"}, // order does not matter
        {"Tab.Settings", "Module", true, std::nullopt},
        {"Tab.", "Tab", false, ""},
        {"", "Tab", true, ""},
        {"tab.settings", "Tab", true, "tab.settings"},    // found, but keeps its case
        {"Module.MyTab.Extra", "Tab", true, "Tab.Extra"}, // inside a longer word
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParentsAreaDeepLinkUtil::GetDeepLinkIdentifierFollowingKeyword(c.text, c.keyword, c.include),
                  c.expected)
            << c.text << " / " << c.keyword;
}

TEST_F(CoreFixture, ANodeIsFoundByItsExactIdentifierAmongActiveNodes) {
    auto root = Node("Tab");
    root->AddComponent<ConfigElement>();
    root->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = "Tab.Settings";
    auto hidden = Node("Hidden", root);
    hidden->AddComponent<ConfigElement>();
    hidden->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = "Module.Language";
    // The hidden node comes before the shown one and has the same identifier, so a search that
    // also looked at inactive nodes would return the wrong one.
    hidden->SetActive(false);
    auto shown = Node("Shown", root);
    shown->AddComponent<ConfigElement>();
    shown->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = "Module.Language";
    EXPECT_EQ(ParentsAreaDeepLinkUtil::GetConfigElementByDeepLinkIdentifier(root, "Module.Language")->NodeObject(),
              shown);
    // The node where the search starts is a candidate itself, not only the nodes below it.
    EXPECT_EQ(ParentsAreaDeepLinkUtil::GetConfigElementByDeepLinkIdentifier(root, "Tab.Settings")->NodeObject(), root);
    // Identifiers are compared with their case, unlike the keywords in the test above, and a
    // search without a match gives null.
    EXPECT_FALSE(ParentsAreaDeepLinkUtil::GetConfigElementByDeepLinkIdentifier(root, "module.language"));
}

TEST_F(CoreFixture, PreferenceTogglesDefaultOnFlipAndSaveAtOnce) {
    auto go = Node("Row");
    auto toggle = go->AddComponent<BooleanPlayerPrefToggleDataProvider>();
    toggle->m_PlayerPrefsKey = "K";
    bool shown = false;
    // The toggle does not return its state but passes it to this action, so shown changes only
    // when UpdateToggleState or a click runs the action.
    toggle->SetToggleStateAction([&](bool on) { shown = on; });
    toggle->UpdateToggleState();
    EXPECT_TRUE(shown) << "nothing stored: the default";
    // ClickAction() hands back the action, and the second pair of parentheses runs it.
    toggle->ClickAction()();
    EXPECT_FALSE(shown);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("K", -1), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges()) << "saved with the tap";
    toggle->ClickAction()();
    EXPECT_TRUE(shown);
    // Writing the preference directly does not reach the toggle, so it has to be updated by hand
    // before shown is checked.
    engine::PlayerPrefs::SetInt("K", 5);
    toggle->UpdateToggleState();
    EXPECT_FALSE(shown) << "only 1 is on";

    // The project toggles read the model's keys; 2 shows off, and a tap stores 1.
    auto model = go->AddComponent<PipkinProjectContentModelDataProvider>();
    // The project toggle gets no key from the test. It takes its key from the model of this
    // provider, so the provider must be initialised before the toggle is asked.
    model->Init();
    auto wifi = go->AddComponent<DownloadOverWifiOnlyToggleDataProvider>();
    wifi->SetToggleStateAction([&](bool on) { shown = on; });
    wifi->UpdateToggleState();
    // The last check left shown at false, so true can only come from the default for a setting
    // that is not stored.
    EXPECT_TRUE(shown);
    // Off is a stored 2 here, whereas the plain toggle above stores 0. The two kinds of toggle
    // must not share a key.
    engine::PlayerPrefs::SetInt("PipkinApp.Content.DownloadSettings.DownloadViaWiFiOnly", 2);
    wifi->UpdateToggleState();
    EXPECT_FALSE(shown);
    wifi->ClickAction()();
    EXPECT_TRUE(shown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PipkinApp.Content.DownloadSettings.DownloadViaWiFiOnly", 0), 1);
}

TEST_F(CoreFixture, ADropdownOverAPreferenceSelectsTheStoredOptionOrTheFirst) {
    auto dropdown = Node("Row")->AddComponent<PlayerPrefDropdownDataProvider>();
    dropdown->m_PlayerPrefsKey = "Choice";
    EXPECT_FALSE(dropdown->SelectedDropdownOption().m_Identifier) << "no options: an empty option";
    // Each option pairs a text with an identifier. It is the identifier that is stored and
    // compared, not the text.
    for (const char* id : {"A", "B", "C"}) dropdown->m_DropdownOptionList.push_back({{"", id}, std::string(id)});
    EXPECT_EQ(dropdown->SelectedDropdownOption().m_Identifier, "A");
    dropdown->DropdownOptionClickAction()(dropdown->m_DropdownOptionList[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Choice"), "B");
    EXPECT_EQ(dropdown->SelectedDropdownOption().m_Identifier, "B");
    // A stored identifier that is no longer in the list must not leave the dropdown without a
    // selection, so the first option is chosen again.
    engine::PlayerPrefs::SetString("Choice", "Z");
    EXPECT_EQ(dropdown->SelectedDropdownOption().m_Identifier, "A");
}

TEST_F(CoreFixture, ADropdownsRowsTakeTheNodesColoursAndRowTemplateWhenItGivesThem) {
    // The expected colours go through the same conversion from hex as template fields, so the
    // comparisons below can ask for exact equality.
    const auto colour = [](const char* hex) { return VumoStore::TemplateReferences::Color({{"c", hex}}, "c", {}); };
    struct Case {
        const char* what;
        bool colours, rowTemplate;
    } cases[] = {{"the element's own", false, false}, {"the node's", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // B is stored so that row 1 is the chosen one. Rows 1 and 0 then show the selected and the
        // ordinary colour side by side.
        engine::PlayerPrefs::SetString("Choice", "B");
        auto node = Node("Choice");
        auto config = node->AddComponent<ConfigElement>();
        auto options = node->AddComponent<PlayerPrefDropdownDataProvider>();
        options->m_PlayerPrefsKey = "Choice";
        for (const char* id : {"A", "B", "C"}) options->m_DropdownOptionList.push_back({{"", id}, std::string(id)});
        // Both colours are given together because the dropdown asks for them separately: one for
        // ordinary rows and one for the chosen row.
        if (c.colours) {
            node->AddComponent<PrimaryTextColorDataProvider>()->m_Color = colour("#112233");
            node->AddComponent<DropdownSelectedTextColorDataProvider>()->m_Color = colour("#445566");
        }
        if (c.rowTemplate)
            node->AddComponent<DropdownListElementGameObjectDataProvider>()->m_DropdownListOption =
                "VumoParentsArea/Elements/Button";
        // This is the real template from the resources, so the test also notices when the template
        // loses a part that the dropdown needs. The copy made below is changed and the loaded
        // template is left as it is.
        auto prefab = engine::Resources::Load<engine::GameObject>("VumoParentsArea/Elements/Dropdown");
        ASSERT_TRUE(prefab);
        auto dropdown = engine::Object::Instantiate(prefab)->GetComponent<StringDropdownViewElement>();
        ASSERT_TRUE(dropdown);
        // The node must be set before the repaint, because options, colours and row template are
        // all read from it.
        dropdown->SetConfig(config);
        dropdown->Repaint(nullptr);
        ASSERT_EQ(dropdown->Rows().size(), 3u);
        const auto textOf = [](const engine::Ref<engine::GameObject>& row) {
            // The argument true includes inactive children, so the text is found even while its
            // part of the row is switched off.
            return row->GetComponentInChildren<engine::Text>(true);
        };
        EXPECT_EQ(textOf(dropdown->Rows()[1])->color(),
                  c.colours ? colour("#445566") : dropdown->m_HighlightedTextColor)
            << "the chosen row";
        EXPECT_EQ(textOf(dropdown->Rows()[0])->color(), c.colours ? colour("#112233") : dropdown->m_TextColor);
        // The button template carries a TextButtonViewElement and the dropdown's own rows do not,
        // so this component shows which template a row was made from.
        EXPECT_EQ(bool(dropdown->Rows()[0]->GetComponent<TextButtonViewElement>()), c.rowTemplate)
            << "rows made from the node's template";
    }
}

// A list longer than the shown rows scrolls and shows its handle, the viewport making room for
// it; a short one does neither. Each repaint puts the rows back at the top.
TEST_F(CoreFixture, ADropdownScrollsAndShowsItsHandleOnlyWhenItsOptionsDoNotAllFit) {
    // The interesting row is the one with 4 options. That is exactly the number of rows shown, so
    // everything fits and nothing may scroll.
    struct Case {
        int options;
        bool scrolls;
        float viewportRight;
    } cases[] = {{6, true, -24}, {3, false, 0}, {4, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        auto node = Node("Choice");
        auto config = node->AddComponent<ConfigElement>();
        auto options = node->AddComponent<PlayerPrefDropdownDataProvider>();
        options->m_PlayerPrefsKey = "Choice";
        for (int i = 0; i < c.options; ++i)
            options->m_DropdownOptionList.push_back({{"", "Option"}, std::to_string(i)});
        auto prefab = engine::Resources::Load<engine::GameObject>("VumoParentsArea/Elements/Dropdown");
        ASSERT_TRUE(prefab);
        auto dropdown = engine::Object::Instantiate(prefab)->GetComponent<StringDropdownViewElement>();
        ASSERT_TRUE(dropdown);
        // The limit is set by hand so that the table does not depend on the number of rows
        // authored in the template.
        dropdown->m_MaxShownElements = 4;
        const auto rect = [](const char* name, const engine::Ref<engine::RectTransform>& parent) {
            auto r = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
            if (parent) r->SetParent(parent, false);
            return r;
        };
        // This scroll view is built by hand and replaces the template's own in the fields below,
        // so its starting state is fully known.
        auto scrollRect = rect("Scroll", nullptr);
        auto scroll = scrollRect->gameObject()->AddComponent<engine::ScrollRect>();
        auto viewport = rect("Viewport", scrollRect);
        auto rows = rect("Rows", viewport);
        // The rows start away from the top, because otherwise the check for 0 at the end would
        // pass even if the repaint never moved them.
        rows->SetAnchoredPosition({0, -90});
        scroll->SetViewport(viewport);
        scroll->SetContent(rows);
        auto handle = rect("Handle", scrollRect)->gameObject();
        auto bar = handle->AddComponent<engine::Scrollbar>();
        dropdown->m_ScrollRect = scroll;
        dropdown->m_ViewPort = viewport;
        dropdown->m_ScrollRectVerticalHandle = handle;
        // This is the room kept for the handle. A scrolling list ends its viewport 24 before the
        // right edge, hence the -24 in the table, and a short list uses the full width.
        dropdown->m_ScrollRectHandleSpacing = 24;
        dropdown->SetConfig(config);
        dropdown->Repaint(nullptr);
        EXPECT_EQ(dropdown->IsScrolling(), c.scrolls);
        EXPECT_EQ(scroll->vertical(), c.scrolls);
        EXPECT_EQ(handle->activeSelf(), c.scrolls);
        // Nothing above attaches the bar to the scroll view, so a match for the long list shows
        // that the repaint did it. For a short list the bar must not be attached.
        EXPECT_EQ(scroll->verticalScrollbar() == bar, c.scrolls);
        EXPECT_FLOAT_EQ(viewport->offsetMax().x, c.viewportRight);
        EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 0) << "back at the top";
    }
}

// The dropdown template makes its own scroll view over its rows: a list longer than the rows it
// shows scrolls under a bar, a short one sits still without it.
TEST_F(CoreFixture, TheDropdownTemplatesOwnScrollViewScrollsOnlyALongList) {
    struct Case {
        int options;
        bool scrolls;
    } cases[] = {{10, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        auto node = Node("Choice");
        auto config = node->AddComponent<ConfigElement>();
        auto options = node->AddComponent<PlayerPrefDropdownDataProvider>();
        for (int i = 0; i < c.options; ++i)
            options->m_DropdownOptionList.push_back({{"", "Option"}, std::to_string(i)});
        auto prefab = engine::Resources::Load<engine::GameObject>("VumoParentsArea/Elements/Dropdown");
        ASSERT_TRUE(prefab);
        auto dropdown = engine::Object::Instantiate(prefab)->GetComponent<StringDropdownViewElement>();
        // The scroll view and its handle come from the template here, unlike in the test above,
        // where they were put in by hand.
        ASSERT_TRUE(dropdown && dropdown->m_ScrollRect && dropdown->m_ScrollRectVerticalHandle);
        EXPECT_EQ(dropdown->m_ScrollRect->content(), dropdown->Container()) << "the rows are what scrolls";
        dropdown->SetConfig(config);
        dropdown->Repaint(nullptr);
        // Every option gets a row, including those that do not fit and have to be scrolled to.
        ASSERT_EQ(dropdown->Rows().size(), size_t(c.options));
        EXPECT_EQ(dropdown->m_ScrollRect->vertical(), c.scrolls);
        EXPECT_EQ(dropdown->m_ScrollRectVerticalHandle->activeSelf(), c.scrolls);
        auto bar = dropdown->m_ScrollRectVerticalHandle->GetComponent<engine::Scrollbar>();
        ASSERT_TRUE(bar && bar->handleRect());
        EXPECT_EQ(dropdown->m_ScrollRect->verticalScrollbar() == bar, c.scrolls);
        // The popup grows with the list up to the limit of shown rows: 3 options take 3 rows, and
        // 10 options take as many as the template allows.
        const int shown = std::min(c.options, dropdown->m_MaxShownElements);
        EXPECT_FLOAT_EQ(dropdown->m_PopupContainerRectTransform->sizeDelta().y,
                        dropdown->GetPopupVerticalPadding() + shown * dropdown->m_ElementHeight);
        // If the template ever showed 10 rows or more, the long case above would no longer have
        // anything to scroll.
        EXPECT_LT(shown, 10) << "the template shows fewer rows than the app has languages";
    }
}

TEST_F(CoreFixture, CachedServicesComeFromTheRootAndAreFreshAfterAClear) {
    auto root = Node("Root");
    auto rootServices = root->AddComponent<StoreServicesDataProvider>();
    // The deep node is two levels below the root, so the look-up has to go on past a node that has
    // no services at all.
    auto deep = Node("Deep", Node("Middle", root));
    auto services = deep->AddComponent<StoreServicesDataProvider>();
    int first = 0, second = 0;
    // The action is set after the lower provider was added, so the provider has to look it up when
    // asked and not when created.
    rootServices->m_StoreCloseAction = engine::Action([&] { ++first; });
    services->StoreCloseAction()();
    EXPECT_EQ(first, 1);
    // Replacing the action at the root must not show yet, because the lower provider keeps the one
    // it found. Its next click therefore counts first up to 2.
    rootServices->m_StoreCloseAction = engine::Action([&] { ++second; });
    services->StoreCloseAction()();
    EXPECT_EQ(first, 2) << "kept until cleared";
    // The clearing starts at the root and reaches the providers below it. The lower provider then
    // looks up again, finds the newest action and makes second 1.
    ClearCachedProviders(root);
    rootServices->m_StoreCloseAction = engine::Action([&] { ++second; });
    services->StoreCloseAction()();
    EXPECT_EQ(second, 1) << "the next opening's action";

    auto view = deep->AddComponent<ParentsAreaViewServicesDataProvider>();
    EXPECT_FALSE(view->BottomMarkerPositionFunc()) << "no view has hooked up";
}

TEST_F(CoreFixture, NodesInsideATabFindItsScrollViewUntilTheNextOpening) {
    // The tab is given a parent of its own so that the clearing further down can start above the
    // tab, as it would from the top of the whole view.
    auto tab = Node("Tab", Node("Root"));
    auto tabServices = tab->AddComponent<TabServicesDataProvider>();
    auto row = Node("Row", Node("Module", tab));
    auto services = row->AddComponent<TabServicesDataProvider>();
    auto loose = Node("Loose")->AddComponent<TabServicesDataProvider>();
    EXPECT_FALSE(loose->ScrollRect()) << "outside every tab: none";

    auto first = Node("FirstScroll")->AddComponent<engine::ScrollRect>();
    // The scroll view is set on the tab's provider, and the row two levels below has to find it
    // through the tree.
    tabServices->SetScrollRect(first);
    EXPECT_EQ(services->ScrollRect(), first);
    auto second = Node("SecondScroll")->AddComponent<engine::ScrollRect>();
    // Both scroll views now exist. The row keeps answering with the first, since it has already
    // asked once.
    tabServices->SetScrollRect(second);
    EXPECT_EQ(services->ScrollRect(), first) << "kept until cleared";
    // Clearing from above the tab empties the scroll view set on the tab as well as what the row
    // remembers. A new opening must therefore set it again before the rows can find one.
    ClearCachedProviders(tab->transform()->parent()->gameObject());
    EXPECT_FALSE(tabServices->ScrollRect()) << "the tab's own is cleared too";
    tabServices->SetScrollRect(second);
    EXPECT_EQ(services->ScrollRect(), second) << "the next opening's scroll view";

    // A closed view's scroll view is not handed out.
    engine::GameObject::DestroyImmediate(second->gameObject());
    // The test lets go of its own reference too, so the provider is the only one left that could
    // still hand out the destroyed scroll view.
    second = nullptr;
    EXPECT_FALSE(services->ScrollRect());
}

TEST_F(CoreFixture, StoredPreferenceFlagsReadTextsAndIntegers) {
    auto flag = Node("Node")->AddComponent<BooleanPlayerPrefsFeatureFlag>();
    flag->m_PlayerPrefsKey = "Flag";
    // Each case stores its own value first and then asks under one condition. Texts are read
    // without regard to case or surrounding spaces, and of the integers tried only 1 counts as
    // true. The two conditions about the key look at whether it exists and not at its value, so a
    // stored 0 still counts as existing.
    struct Case {
        std::function<void()> store;
        BooleanPlayerPrefsFeatureFlag::EvaluationCondition condition;
        bool expected;
    } cases[] = {
        {[] { engine::PlayerPrefs::SetString("Flag", " TRUE "); },
         BooleanPlayerPrefsFeatureFlag::EvaluationCondition::SavedValue, true},
        {[] { engine::PlayerPrefs::SetInt("Flag", 1); }, BooleanPlayerPrefsFeatureFlag::EvaluationCondition::SavedValue,
         true},
        {[] { engine::PlayerPrefs::SetInt("Flag", 2); }, BooleanPlayerPrefsFeatureFlag::EvaluationCondition::SavedValue,
         false},
        {[] { engine::PlayerPrefs::SetString("Flag", "maybe"); },
         BooleanPlayerPrefsFeatureFlag::EvaluationCondition::SavedValue, false},
        {[] {}, BooleanPlayerPrefsFeatureFlag::EvaluationCondition::SavedValue, false},
        {[] {}, BooleanPlayerPrefsFeatureFlag::EvaluationCondition::KeyDoesNotExist, true},
        {[] { engine::PlayerPrefs::SetInt("Flag", 0); },
         BooleanPlayerPrefsFeatureFlag::EvaluationCondition::KeyDoesNotExist, false},
        {[] { engine::PlayerPrefs::SetInt("Flag", 0); }, BooleanPlayerPrefsFeatureFlag::EvaluationCondition::KeyExists,
         true},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The key is deleted before each case, so an empty store function really means that
        // nothing is stored and no value carries over from the case before.
        engine::PlayerPrefs::DeleteKey("Flag");
        c.store();
        flag->m_EvaluationCondition = c.condition;
        EXPECT_EQ(flag->IsEnabled(), c.expected) << "case " << i++;
    }
}

TEST_F(CoreFixture, DateFlagsNeedAStartAndMayHaveNoEnd) {
    auto flag = Node("Node")->AddComponent<DateRestrictionFeatureFlag>();
    // Parse gives an optional value. It is dereferenced without a check, so a start date that
    // could not be read would break the test here.
    const auto start = *DateRestrictionFeatureFlag::Parse("2026-06-01 08:00:00Z");
    flag->m_StartDate = "2026-06-01 08:00:00Z";
    // The start is inclusive: the flag is off one second before it and on at the exact second.
    EXPECT_FALSE(flag->IsEnabledAt(start - 1));
    EXPECT_TRUE(flag->IsEnabledAt(start));
    // That is 3650 days, about ten years after the start.
    EXPECT_TRUE(flag->IsEnabledAt(start + 86400 * 3650)) << "no last date: no end";
    flag->m_LastDate = "2026-06-02";
    // The last date has no time of day. Two days after the start is past that day however its end
    // is counted, so this check does not depend on the exact moment the flag goes off.
    EXPECT_FALSE(flag->IsEnabledAt(start + 86400 * 2));
    // Without a start the flag stays off even though the moment asked about lies before the last
    // date.
    flag->m_StartDate = "";
    EXPECT_FALSE(flag->IsEnabledAt(start)) << "no start: never";
    // A text that cannot be read as a date counts as no start at all, so a mistyped field keeps
    // the feature off.
    flag->m_StartDate = "the first of June";
    EXPECT_FALSE(flag->IsEnabledAt(start));
}

TEST_F(CoreFixture, EventsReachEveryReceiverBelowTheSenderAndAProxyWithoutOneDropsThem) {
    auto tab = Node("Tab");
    tab->AddComponent<EventSender>();
    auto list = Node("List", tab);
    // The proxy sits on the list, beside the receivers and not above them. The event has to travel
    // up to the sender on the tab and from there down into all its branches.
    auto proxy = list->AddComponent<EventSenderProxy>();
    std::vector<std::string> got;
    for (const char* name : {"A", "B", "C"}) {
        auto node = Node(name, tab);
        node->AddComponent<DownloadedContentCountChangedReceiver>()->ReceiveEventAction =
            [&got, name](const DownloadedContentCountChangedEvent& e) {
                got.push_back(name + std::to_string(e.DownloadedContentCount));
            };
        // B is switched off only after its receiver was added. It must still get the event, since
        // a hidden page would otherwise come back with an old count.
        if (std::string(name) == "B") node->SetActive(false);
    }
    // The three numbers differ from each other, so "A4" also shows that the count comes from the
    // right field of the event.
    proxy->SendEvent(DownloadedContentCountChangedEvent{9, 4, 10});
    EXPECT_EQ(got, (std::vector<std::string>{"A4", "B4", "C4"})) << "inactive ones too, in order";
    got.clear();
    // This proxy shares its node with the sender. The search starts above the proxy's own node, so
    // it finds nothing and the event is dropped without an error.
    tab->AddComponent<EventSenderProxy>()->SendEvent(DownloadedContentCountChangedEvent{});
    EXPECT_TRUE(got.empty()) << "a proxy on the top node has no sender above it";

    // Each event type reaches its own receivers only, with the values it carries.
    auto samples = Node("Samples", tab);
    // Both sample receivers sit on one node, so only the type of the event can decide which of
    // them is called.
    samples->AddComponent<SampleEventReceiver>()->ReceiveEventAction = [&got](const SampleEvent& e) {
        got.push_back(e.Hello);
    };
    samples->AddComponent<OtherSampleEventReceiver>()->ReceiveEventAction = [&got](const OtherSampleEvent& e) {
        got.push_back(std::to_string(e.SampleCount));
    };
    // The events are sent with their default values, which are the "World" and 10 expected below.
    // The counting receivers from above must add nothing to the list.
    proxy->SendEvent(SampleEvent{});
    proxy->SendEvent(OtherSampleEvent{});
    EXPECT_EQ(got, (std::vector<std::string>{"World", "10"}));
}

TEST_F(CoreFixture, EachColourProviderReadsItsOwnFieldAndIsWhiteWithoutIt) {
    const engine::Color authored = VumoStore::TemplateReferences::Color({{"c", "#336699"}}, "c", {});
    const engine::Color white{1, 1, 1, 1};
    struct Case {
        const char* field;
        // The function hides the provider's type, so that providers of different classes can stand
        // in one table and be read in the same way.
        std::function<engine::Color(engine::GameObject&, const nlohmann::json&)> read;
    };
    // The pointer passed in only carries a type. It is always null and never dereferenced; P is
    // the provider class it points to.
    const auto made = [](auto* tag) {
        using P = std::remove_pointer_t<decltype(tag)>;
        return [](engine::GameObject& go, const nlohmann::json& fields) {
            auto provider = go.AddComponent<P>();
            // The colour arrives through the template fields and not through the member, so the
            // name of the field is tested as well. The last row shows why that matters, as its
            // provider reads a different field from the others.
            provider->ApplyTemplateFields(fields, NoReferences());
            return provider->ColorValue();
        };
    };
    const Case cases[] = {
        {"m_Color", made(static_cast<ColorDataProvider*>(nullptr))},
        {"m_Color", made(static_cast<PrimaryTextColorDataProvider*>(nullptr))},
        {"m_Color", made(static_cast<SecondaryTextColorDataProvider*>(nullptr))},
        {"m_Color", made(static_cast<ButtonHighlightColorDataProvider*>(nullptr))},
        {"m_Color", made(static_cast<TextUnderlineColorDataProvider*>(nullptr))},
        {"m_DropdownSelectedTextColor", made(static_cast<DropdownSelectedTextColorDataProvider*>(nullptr))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto go = Node("Colour");
        EXPECT_EQ(c.read(*go, {{c.field, "#336699"}}), authored);
        // A node without the field is read through the same function, so white is what the
        // provider falls back on and not a value left over from the node before.
        EXPECT_EQ(c.read(*Node("Plain"), nlohmann::json::object()), white);
    }
    // Each answers under its own name.
    auto go = Node("Named");
    // The highlight provider uses the same field name as the plain colour provider. What keeps
    // them apart is the interface they answer to, so a search for a background colour on this node
    // must come back empty.
    auto highlight = go->AddComponent<ButtonHighlightColorDataProvider>();
    highlight->m_Color = authored;
    EXPECT_EQ(go->GetComponent<IButtonHighlightColorDataProvider>()->ButtonHighlightColor(), authored);
    EXPECT_FALSE(go->GetComponent<IColorDataProvider>()) << "not a background colour";
}

TEST_F(CoreFixture, AGamesNameAndItsWayInComeFromTheNodesGameDefinition) {
    // The text and the navigation are checked apart from each other, because either may be
    // missing. Without a definition the placeholder is filled with nothing, which leaves "Play "
    // with its trailing space. Without a text the button still leads to the game.
    struct Case {
        const char* what;
        std::optional<ContentDefinition> definition;
        LocalizedText text;
        std::string shown;
        std::string navigatedTo; // empty: no navigation
    } cases[] = {
        {"a game", ContentDefinition{"feldra", "Nature"}, {"", "Play {0}"}, "Play Nature", "feldra"},
        {"no definition", std::nullopt, {"", "Play {0}"}, "Play ", ""},
        {"no text", ContentDefinition{"feldra", "Nature"}, {}, "", "feldra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Node("Game");
        node->AddComponent<ContentDefinitionDataProvider>()->m_ContentDefinition = c.definition;
        node->AddComponent<ContentLocalizedNamePrimaryTextDataProvider>()->m_LocalizedStringDefinition = c.text;
        // The name is read through the general interface for primary texts, which is how a view
        // gets it without knowing that the text is about a game.
        EXPECT_EQ(node->GetComponent<IPrimaryTextDataProvider>()->PrimaryText(), c.shown);
        std::string navigated;
        auto services = node->AddComponent<StoreServicesDataProvider>();
        // The target travels as std::any and must hold a std::string. The cast throws for any
        // other type, so the test also fixes the type that is handed over.
        services->m_StoreNavigateToContentAction = [&navigated](const std::any& target) {
            navigated = std::any_cast<std::string>(target);
        };
        // The click has to work in every case. Without a definition it does nothing, which leaves
        // navigated empty.
        node->AddComponent<NavigateToContentButtonDataProvider>()->ClickAction()();
        EXPECT_EQ(navigated, c.navigatedTo);
    }
}

TEST(ParentsAreaContentModels, TheDownloaderStateMapsToTheScreensState) {
    // Complete and Unknown are tried with both values of removable, because there the flag changes
    // the answer. A game that cannot be removed is part of the app, so even Unknown is shown as
    // present with its Remove button disabled and not as a download.
    struct Case {
        DownloadState state;
        bool removable;
        ContentDownloadState expected;
    } cases[] = {
        {DownloadState::Refreshing, false, ContentDownloadState::Refreshing},
        {DownloadState::Queued, true, ContentDownloadState::InDownloadQueue},
        {DownloadState::Downloading, true, ContentDownloadState::Downloading},
        {DownloadState::Complete, true, ContentDownloadState::RemoveDownload},
        {DownloadState::Complete, false, ContentDownloadState::RemoveDownloadDisabled},
        {DownloadState::Removal, true, ContentDownloadState::RemovingDownload},
        {DownloadState::Unknown, true, ContentDownloadState::DownloadRequired},
        {DownloadState::Unknown, false, ContentDownloadState::RemoveDownloadDisabled},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToContentDownloadState(c.state, c.removable), c.expected) << int(c.state) << " " << c.removable;
}

TEST_F(CoreFixture, ARepeatedRefusalIsReportedAgainSoTheRowLeavesTheQueue) {
    auto item = std::make_shared<ScriptedItem>();
    // The constructor already sends a request to the item, so the list is not empty before the
    // test asks for anything.
    PipkinContentModel model("Gruvio", "Plants", item);
    EXPECT_EQ(item->requests, std::vector<std::string>{"refresh"}) << "a model asks for a refresh when made";
    int errors = 0;
    model.ErrorDownloadContentStateAction = [&] { ++errors; };
    model.RequestContentDownload();
    // The scripted item keeps quiet when the same error comes twice. Two reports therefore mean
    // that the model clears the old error before it asks again.
    model.RequestContentDownload();
    EXPECT_EQ(errors, 2) << "the second refusal for the same reason is shown too";
    // The name of the screen goes along as the context of the request, so the downloader can tell
    // where it came from.
    EXPECT_EQ(item->requests.back(), "download Parents Area");
    model.RequestContentRemoval();
    EXPECT_EQ(item->requests.back(), "remove 20") << "after 2 seconds";

    int reports = 0;
    model.UpdateDownloadContentStateAction = [&](ContentDownloadState) { ++reports; };
    // The event of the followed item is raised with a different item as its argument. The model
    // has to compare the two, or a row would show another game's progress.
    ScriptedItem other;
    item->OnDownloadStateChange.Invoke(other);
    EXPECT_EQ(reports, 0) << "a report about another item is ignored";
    item->Report(DownloadState::Complete);
    EXPECT_EQ(reports, 1);
    // Clearing must also end the subscription. The item is shared and lives on, so it could
    // otherwise keep calling a model that its screen has dropped.
    model.ClearCachedData();
    item->Report(DownloadState::Unknown);
    EXPECT_EQ(reports, 1) << "a cleared model no longer follows its item";
}

// The games on the device count, downloaded or built into the app (shown with Remove disabled);
// one on its way or being removed is not there yet (or any more).
TEST_F(CoreFixture, CountsAndSizesCoverTheDownloadedAndTheBuiltInGames) {
    struct FakeModel : IContentModel {
        ContentDownloadState state;
        int size;
        FakeModel(ContentDownloadState s, int mb) : state(s), size(mb) {}
        void ClearCachedData() override {}
        std::string LocalizedName() const override { return "x"; }
        int DownloadSize() const override { return size; }
        // The byte size is deliberately not a round multiple of the megabyte size. A total worked
        // out from megabytes could not give 11007 + 1007 + 5007, so that sum proves that the bytes
        // were added up themselves.
        std::int64_t DownloadSizeInBytes() const override { return std::int64_t(size) * 1000 + 7; }
        ContentDownloadState GetContentDownloadState() const override { return state; }
        float GetContentDownloadProgress() const override { return 0; }
        void RequestContentRefresh() override {}
        void RequestContentDownload() override {}
        void RequestContentRemoval() override {}
        void RequestCancelContent() override {}
    };
    // The games that must not count all have size 7, while the three that count have 11, 1 and 5.
    // One game counted by mistake would move the total away from 17.
    const std::vector<std::pair<ContentDownloadState, int>> games = {
        {ContentDownloadState::RemoveDownload, 11},  {ContentDownloadState::RemoveDownloadDisabled, 1},
        {ContentDownloadState::RemoveDownload, 5},   {ContentDownloadState::Downloading, 7},
        {ContentDownloadState::InDownloadQueue, 7},  {ContentDownloadState::RemovingDownload, 7},
        {ContentDownloadState::Refreshing, 7},       {ContentDownloadState::DownloadRequired, 7},
        {ContentDownloadState::DownloadRequired, 7},
    };
    auto provider = Node("Root")->AddComponent<PipkinProjectContentModelDataProvider>();
    size_t next = 0;
    // The models are handed out in the order the provider asks for them, whatever the identifier.
    // The remainder starts the list again, so a further round of requests would not run past its
    // end.
    provider->ContentModelFactory = [&](const std::string&, const std::string&) {
        auto [state, size] = games[next++ % games.size()];
        return std::make_shared<FakeModel>(state, size);
    };
    using namespace PipkinBundle::Menu::Modules;
    auto library = std::make_shared<MenuModuleLibraryInfo>();
    std::vector<MenuModuleLibraryInfo::MenuModuleConfig> configs;
    // The modules are blank, because state and size come from the factory. The library only
    // decides how many games there are.
    for (size_t i = 0; i < games.size(); ++i) configs.emplace_back(engine::MakeRef<ContentMenuModuleInfo>(), nullptr);
    library->SetMenuModuleConfigs(std::move(configs));
    // The library and the factory have to be in place before Init and the first count, or the
    // provider would work from something other than these nine games.
    provider->SetMenuModuleLibrary(library);
    provider->Init();
    auto model = provider->ProjectContentModel();
    ASSERT_TRUE(model && model->GetTotalContentCountFunc);
    EXPECT_EQ(model->GetTotalContentCountFunc(), 9);
    EXPECT_EQ(model->GetDownloadedContentCountFunc(), 3) << "the two removable ones and the built-in one";
    EXPECT_EQ(model->GetTotalDownloadedContentSizeFunc(), 11 + 1 + 5);
    ASSERT_TRUE(model->GetTotalDownloadedContentSizeInBytesFunc);
    EXPECT_EQ(model->GetTotalDownloadedContentSizeInBytesFunc(), 11007 + 1007 + 5007) << "their bytes, not megabytes";
    EXPECT_TRUE(model->UndisclosedContentModelListFunc().empty());
    ASSERT_TRUE(model->ContentDefinitionsFunc);
    const auto definitions = model->ContentDefinitionsFunc();
    ASSERT_EQ(definitions.size(), games.size()) << "every content module";
    EXPECT_EQ(definitions.front().m_DisplayName, definitions.front().m_Identifier);
    // The test still holds the model, so the object itself survives the clearing. Its functions
    // are emptied instead, which means that a holder must check a function before calling it after
    // a close.
    provider->ClearCachedDataAction()();
    EXPECT_FALSE(model->ContentDefinitionsFunc) << "nothing handed out outlives the list";
}

// "New games to fetch" only where a game can be: hosted, not on the device and not on its way.
TEST_F(CoreFixture, AGameCanBeFetchedOnlyFromAHostAndWhileItIsNotOnTheDevice) {
    struct Case {
        DownloadState state;
        bool removable;
        bool fetchable;
    };
    // Of the eight rows only the first is true. Removable stands for a game that has a host to
    // fetch it from, and Unknown for one that is neither present nor on its way; both are needed.
    const Case cases[] = {
        {DownloadState::Unknown, true, true},     {DownloadState::Unknown, false, false},
        {DownloadState::Complete, true, false},   {DownloadState::Complete, false, false},
        {DownloadState::Queued, true, false},     {DownloadState::Downloading, true, false},
        {DownloadState::Refreshing, true, false}, {DownloadState::Removal, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.state)) + (c.removable ? " hosted" : " built in"));
        ScriptedItem item;
        item.state = c.state;
        item.removable = c.removable;
        EXPECT_EQ(DownloadableContentFeatureFlag::CanBeFetched(item), c.fetchable);
    }
}

// A size reads as a parent would say it, in the language's words and decimal mark, never as a
// megabyte for a few hundred bytes.
TEST_F(CoreFixture, SizesReadAsBytesKilobytesOrMegabytesRoundedInTheLanguagesWords) {
    // Bytes are used up to 999, and 1000 bytes already read as 1 KB. Kilobytes are rounded to
    // whole numbers, so 1536 bytes or 1.5 KB become 2 KB. Megabytes have one decimal below 10, so
    // 9.25 becomes 9.3 while 10.2 becomes 10. Nothing at all is written as 0 MB and not as 0
    // bytes.
    struct Case {
        const char* language;
        std::int64_t bytes;
        const char* text;
    };
    // The sizes are counted in steps of 1024, although the change to the next unit comes earlier:
    // 1023 KB is already shown as 1 MB, so a parent never sees a four-digit number of kilobytes.
    constexpr std::int64_t KB = 1024, MB = 1024 * 1024;
    const Case cases[] = {
        {"en", 300, "300 bytes"},
        {"en", 1, "1 byte"},
        {"en", 999, "999 bytes"},
        {"en", 1000, "1 KB"},
        {"en", 1536, "2 KB"},
        {"en", 500 * KB, "500 KB"},
        {"en", 1023 * KB, "1 MB"},
        {"en", MB + MB / 2, "1.5 MB"},
        {"en", 9 * MB + MB / 4, "9.3 MB"},
        {"en", 10 * MB + MB / 5, "10 MB"},
        {"en", 250 * MB, "250 MB"},
        {"en", 0, "0 MB"},
        {"de", MB + MB / 2, "1,5 MB"},
        {"fr", 3 * KB, "3 Ko"},
        {"ru", 2, "2 байта"},
        {"ru", 5, "5 байт"},
        {"ja", 300, "300 バイト"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.bytes));
        // The locale is set for each case, because the unit words, the decimal mark and the plural
        // form all follow it. Russian needs two rows for bytes, since 2 and 5 take different
        // endings.
        VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale(c.language));
        EXPECT_EQ(LocalizedByteSize(c.bytes, MegabytesText()), c.text);
    }
}

namespace {
// Each stub counts as a game on the device, so the downloaded count must equal the total. It
// leaves out the size in bytes, for which the interface has its own default.
struct StubModel : IContentModel {
    void ClearCachedData() override {}
    std::string LocalizedName() const override { return "x"; }
    int DownloadSize() const override { return 1; }
    ContentDownloadState GetContentDownloadState() const override { return ContentDownloadState::RemoveDownload; }
    float GetContentDownloadProgress() const override { return 0; }
    void RequestContentRefresh() override {}
    void RequestContentDownload() override {}
    void RequestContentRemoval() override {}
    void RequestCancelContent() override {}
};

// The modules have nothing set, which suits tests that care about how many games there are and not
// which ones.
std::shared_ptr<PipkinBundle::Menu::Modules::MenuModuleLibraryInfo> LibraryOf(int games) {
    using namespace PipkinBundle::Menu::Modules;
    auto library = std::make_shared<MenuModuleLibraryInfo>();
    std::vector<MenuModuleLibraryInfo::MenuModuleConfig> configs;
    for (int i = 0; i < games; ++i) configs.emplace_back(engine::MakeRef<ContentMenuModuleInfo>(), nullptr);
    library->SetMenuModuleConfigs(std::move(configs));
    return library;
}
} // namespace

// The games list is the project's games that the menu shows: each game's own shipped rule, the
// menu's, decides whether it is listed.
TEST_F(CoreFixture, TheGamesListAsksEachGamesShippedRuleAsTheMenuDoes) {
    struct Case {
        int hidden;
        size_t listed;
    } cases[] = {{0, 9}, {1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        // The preference is written in both passes, the 0 as well, so neither pass depends on what
        // was stored before it.
        engine::PlayerPrefs::SetInt("PipkinMenu.HiddenGame.Zintra", c.hidden);
        // No library is set here, unlike in the other tests of this provider. The provider
        // therefore uses the project's own, which is where the nine games come from.
        auto provider = Node("Root")->AddComponent<PipkinProjectContentModelDataProvider>();
        std::vector<std::string> built;
        provider->ContentModelFactory = [&](const std::string& identifier, const std::string&) {
            // The factory notes each identifier, so the test can see whether a hidden game was
            // built at all and not merely left out of the list afterwards.
            built.push_back(identifier);
            return std::make_shared<StubModel>();
        };
        provider->Init();
        EXPECT_EQ(provider->GetDisclosedContentModelList().size(), c.listed);
        EXPECT_EQ(std::count(built.begin(), built.end(), "Zintra"), c.hidden ? 0 : 1);
        // The definitions are not filtered by the menu's rule. Hiding one game leaves 8 in the
        // list but still 9 definitions.
        EXPECT_EQ(provider->GetContentDefinitionsFunc().size(), 9u) << "every game is still defined";
    }
    // A game without a rule would be logged with this text, so a count of 0 shows that a rule was
    // found for each game asked about.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "No visibility rule"), 0);
}

TEST_F(CoreFixture, ACopyOfTheContentProviderLowerDownSharesTheRootsModelAndNeverBuildsItsOwnGames) {
    auto rootNode = Node("Root");
    auto root = rootNode->AddComponent<PipkinProjectContentModelDataProvider>();
    // The copy sits two levels below the root, with a node between them that has no provider.
    auto copy = Node("Row", Node("Tab", rootNode))->AddComponent<PipkinProjectContentModelDataProvider>();
    int built = 0;
    // The copy gets a library and a factory as well. If it ever built games of its own, they would
    // be counted in built and the total would rise above 3.
    for (auto& provider : {root, copy}) {
        provider->SetMenuModuleLibrary(LibraryOf(3));
        provider->ContentModelFactory = [&built](const std::string&, const std::string&) {
            ++built;
            return std::make_shared<StubModel>();
        };
    }
    // The second opening shows that the copy does not hold on to the model of the first one.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        // What the flow does at each opening: every cached provider forgets, the root starts anew.
        for (auto& provider : {root, copy}) provider->ClearCachedDataAction()();
        // Only the root is initialised. The copy has to find the new model by itself the first
        // time it is asked.
        root->Init();
        auto model = root->ProjectContentModel();
        ASSERT_TRUE(model);
        EXPECT_EQ(copy->ProjectContentModel(), model) << "found on the way up and kept";
        EXPECT_EQ(copy->PipkinProjectContentModel(), root->PipkinProjectContentModel());
        // The same model is handed out under two interfaces. The cast proves that both lead to one
        // object, so a change made through one is seen through the other.
        EXPECT_EQ(std::dynamic_pointer_cast<IProjectContentModel>(copy->PipkinProjectContentModel()), model);
        // The counter is reset after Init, and 3 games are still built below. The list is
        // therefore made when a count is first asked for, and the second count reuses it.
        built = 0;
        EXPECT_EQ(model->GetTotalContentCountFunc(), 3);
        EXPECT_EQ(model->GetDownloadedContentCountFunc(), 3);
        EXPECT_EQ(built, 3) << "one set of games, built once by the root";
        // A copy may only forget its reference. If it cleared the model itself, every other holder
        // would lose its functions while the screen is still open.
        copy->ClearCachedDataAction()();
        EXPECT_TRUE(model->GetTotalContentCountFunc) << "a copy forgetting leaves the root's model whole";
        EXPECT_EQ(copy->ProjectContentModel(), model);
    }
}

TEST_F(CoreFixture, AMissingMenuLibraryOrGameLeavesTheListShortWithAWarningAndNeverThrows) {
    struct Case {
        const char* what;
        const char* libraryPath; // named in the node's fields
        bool factoryGivesNone;
        int warnings;
    } cases[] = {
        {"a library named but not there", "VumoStore/NoSuchMenuLibrary", false, 1},
        {"a game the factory cannot make", nullptr, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto provider = Node("Root")->AddComponent<PipkinProjectContentModelDataProvider>();
        // The library is either set as an object or named through the template fields. The second
        // way is needed to get a name that leads nowhere.
        if (!c.libraryPath) provider->SetMenuModuleLibrary(LibraryOf(2));
        else provider->ApplyTemplateFields({{"m_MenuModuleLibrary", c.libraryPath}}, NoReferences{});
        if (c.factoryGivesNone)
            provider->ContentModelFactory = [](const std::string&, const std::string&) { return nullptr; };
        provider->Init();
        auto model = provider->ProjectContentModel();
        ASSERT_TRUE(model);
        // The warnings are counted after Init, so the one expected warning has to come from the
        // first time the list is asked for.
        const auto before = Lines(engine::LogType::Warning).size();
        // The second round shows that the failed look-up is remembered. Otherwise every repaint of
        // the screen would log the same warning again.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_NO_THROW(EXPECT_TRUE(model->DisclosedContentModelListFunc().empty()));
            EXPECT_EQ(model->GetTotalContentCountFunc(), 0);
            EXPECT_EQ(model->GetTotalDownloadedContentSizeFunc(), 0);
        }
        EXPECT_EQ(Lines(engine::LogType::Warning).size() - before, size_t(c.warnings)) << "warned about once";
    }
}

TEST_F(CoreFixture, TheLanguageDropdownSelectsTheActiveLanguagesOptionAndStoresAChoiceAsTheOnlyPreference) {
    auto node = Node("Choice");
    // The dropdown gets its active language from this provider on the same node, so it has to be
    // there before the dropdown is asked.
    node->AddComponent<ActiveLanguageDataProvider>();
    auto dropdown = node->AddComponent<LanguageDropdownDataProvider>();
    EXPECT_FALSE(dropdown->GetSelectedDropdownOption().Identifier()) << "no options: an empty option";
    for (const char* id : {"en", "de", "fr"}) dropdown->m_DropdownOptionList.push_back({{"", id}, std::string(id)});
    // The cases run one after another without a reset, so each must replace the choice before it.
    // The check for a list of exactly one language would fail if choices piled up.
    struct Case {
        const char* chosen; // the option tapped
        const char* stored; // the one preferred language afterwards
        const char* selected;
    } cases[] = {{"de", "de", "de"}, {"fr", "fr", "fr"}, {"xx", "en", "en"}, {"ja", "ja", "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The option is made on the spot and not taken from the list, which is what allows a
        // language that has no row.
        dropdown->DropdownOptionClickAction()({{"", c.chosen}, std::string(c.chosen)});
        EXPECT_EQ(VumoLocalization::LocaleProvider::ReadFromPlayerPrefs().preferredLanguageIdentifiers,
                  std::vector<std::string>{c.stored});
        EXPECT_EQ(dropdown->GetActiveLanguage().Identifier(), c.stored);
        EXPECT_EQ(dropdown->SelectedDropdownOption().Identifier(), std::optional<std::string>(c.selected))
            << "a language the list has no row for shows the first row";
    }
}

TEST_F(CoreFixture, GameNamesAreOrderedTheWayTheirLanguageSortsThem) {
    // Only the name matters for sorting, so the rest of this model returns empty values.
    struct Named : IContentModel {
        std::string name;
        explicit Named(std::string n) : name(std::move(n)) {}
        void ClearCachedData() override {}
        std::string LocalizedName() const override { return name; }
        int DownloadSize() const override { return 0; }
        ContentDownloadState GetContentDownloadState() const override { return {}; }
        float GetContentDownloadProgress() const override { return 0; }
        void RequestContentRefresh() override {}
        void RequestContentDownload() override {}
        void RequestContentRemoval() override {}
        void RequestCancelContent() override {}
    };
    auto order = [](std::vector<std::string> names) {
        std::vector<std::shared_ptr<IContentModel>> models;
        for (auto& n : names) models.push_back(std::make_shared<Named>(n));
        // The list is sorted in place, so the names are read back from the same vector.
        ContentDownloadListModule::SortByName(models);
        std::vector<std::string> out;
        for (auto& m : models) out.push_back(m->LocalizedName());
        return out;
    };
    // Comparing by character codes would put the capitals first and give Mango, Zebra, apple,
    // banana. The expected order ignores case until the letters are otherwise equal.
    EXPECT_EQ(order({"Zebra", "apple", "Mango", "banana"}),
              (std::vector<std::string>{"apple", "banana", "Mango", "Zebra"}));
    // By its code Ä comes after Z, which would put "Äpfel" last. German sorts it with A, so it has
    // to come first.
    SetLanguages({"de"});
    EXPECT_EQ(order({"Zoo", "Äpfel", "Ofen"}), (std::vector<std::string>{"Äpfel", "Ofen", "Zoo"}));
}

TEST(ParentsAreaLanguage, TheStoredChoiceWinsThenTheFirstMatchingDeviceLanguage) {
    // The device languages are tried in their order, and the first one the app has is taken, with
    // English when none fits. A region is dropped where the app has just the plain language, so
    // "es-MX" gives "es". It counts where the app names one: "pt-PT" is passed over and "pt-BR" is
    // taken. Entries that are no valid language tag are skipped and do not end the search.
    struct Case {
        std::vector<std::string> stored, device;
        std::string expected;
    } cases[] = {
        {{}, {"it-IT", "fr-FR"}, "fr"},
        {{}, {"it-IT"}, "en"},
        {{}, {"en-GB"}, "en"},
        {{}, {"es-MX"}, "es"},
        {{}, {"zh-Hant-TW"}, "zh-Hant"},
        {{}, {"zh-Hans-CN"}, "zh-Hans"},
        {{}, {"zh-TW", "ja"}, "ja"}, // no script: neither Chinese entry
        {{}, {"pt-PT", "pt-BR"}, "pt-BR"},
        {{}, {"no such thing!", "de-AT"}, "de"},
        {{"de"}, {"fr-FR"}, "de"},
        {{"x y"}, {"ru-RU"}, "ru"}, // an invalid stored entry is ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActiveLanguageHelper::ActiveLanguageOf(c.stored, c.device).Identifier(), c.expected)
            << (c.device.empty() ? "" : c.device.front());
}

TEST(ParentsAreaTexts, FixedTextsComeInTheOrderTheLabelsShow) {
    // A text in Latin letters comes through unchanged, so reordering must not touch languages that
    // run from left to right.
    EXPECT_EQ((LocalizedText{"", "Deutsch"}.Localize()), "Deutsch");
    const std::string arabic = "العربية";
    EXPECT_EQ((LocalizedText{"", arabic}.Localize()), engine::BidiReorderer::LogicalToVisual(arabic));
    // This guards the check above it: if the reorderer returned its input, that check would pass
    // without showing anything.
    EXPECT_NE(engine::BidiReorderer::LogicalToVisual(arabic), arabic)
        << "a language's own name, shaped and in visual order";
}

TEST(ParentsAreaDropdownGeometry, PopupHeightAndShiftFollowTheRows) {
    // The height is the two paddings plus the rows shown: 10 + 10 + 4 * 70 = 300. Six options are
    // cut to the limit of 4, three give 20 + 210 = 230, and an empty list still takes one row, 20
    // + 70 = 90.
    EXPECT_EQ(StringDropdownViewElement::PopupHeight(10, 10, 70, 4, 6), 300);
    EXPECT_EQ(StringDropdownViewElement::PopupHeight(10, 10, 70, 4, 3), 230);
    EXPECT_EQ(StringDropdownViewElement::PopupHeight(10, 10, 70, 4, 0), 90) << "at least one row";
    // Moving by one row covers only 70 of the 100, so the rows shift by two. When the second
    // argument is zero or negative, nothing has to move.
    EXPECT_EQ(StringDropdownViewElement::ShiftRows(300, 100, 70, 4), 2);
    EXPECT_EQ(StringDropdownViewElement::ShiftRows(300, 0, 70, 4), 0);
    EXPECT_EQ(StringDropdownViewElement::ShiftRows(300, -20, 70, 4), 0);
}

TEST(ParentsAreaProgressRing, SmoothingCoversAJumpByAFixedShareEachFrame) {
    // Each step covers about 0.104 of what is left, so the value after n frames is 1 - 0.896^n.
    // That gives 0.104 and 0.197 for the first two frames, 0.667 after 10 and 0.963 after 30. The
    // steps get smaller and smaller, so the ring nears the target without a jump at the end.
    float p = 0;
    std::vector<float> seen;
    for (int frame = 1; frame <= 30; ++frame) {
        // The function takes the old value and the target but no time, so the speed follows the
        // number of frames.
        p = ContentDownloadViewElement::SmoothProgress(p, 1);
        if (frame == 1 || frame == 2 || frame == 10 || frame == 30) seen.push_back(p);
    }
    EXPECT_NEAR(seen[0], 0.104f, 1e-3);
    EXPECT_NEAR(seen[1], 0.197f, 1e-3);
    EXPECT_NEAR(seen[2], 0.667f, 1e-3);
    EXPECT_NEAR(seen[3], 0.963f, 1e-3);
}

TEST_F(CoreFixture, TheRemoveTooltipShowsOnOneRowAndNeverAgainOnceDismissed) {
    // The first call both asks and claims the tooltip, so a row may call it only when it is ready
    // to show it. The functions are static, which makes the answer common to all rows.
    EXPECT_TRUE(RemoveDownloadTooltip::TryShow());
    EXPECT_FALSE(RemoveDownloadTooltip::TryShow()) << "another row shows it";
    // A mark left by an app that was killed would block the tooltip for good, so the start-up
    // removes it. It may remove only the mark of being shown and not the one of being dismissed,
    // as the last check confirms.
    RemoveDownloadTooltip::ClearStaleMark(); // a start-up after a kill
    EXPECT_TRUE(RemoveDownloadTooltip::TryShow());
    RemoveDownloadTooltip::Dismiss();
    EXPECT_FALSE(RemoveDownloadTooltip::TryShow());
    RemoveDownloadTooltip::ClearStaleMark();
    EXPECT_FALSE(RemoveDownloadTooltip::TryShow()) << "dismissed for good";
}

TEST_F(CoreFixture, TheReviewRowIsLeftOutOnceTheRequestHasBeenUsed) {
    auto go = Node("Review");
    auto flag = go->AddComponent<ReviewUsFeatureFlag>();
    // Without a model there is nothing to say whether the request was used, so the row is left out
    // and not shown by default.
    EXPECT_FALSE(flag->IsEnabled()) << "without the project model's provider";
    go->AddComponent<PipkinProjectContentModelDataProvider>()->Init();
    EXPECT_TRUE(flag->IsEnabled());
    // The tap stores its mark and saves at once, so the row stays away even if the app is killed
    // right afterwards.
    go->AddComponent<ReviewUsButtonDataProvider>()->ClickAction()();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ParentsArea.ReviewUs", 0), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    EXPECT_FALSE(flag->IsEnabled());
}

// Which banners can be drawn: every draw of each case, recorded over all values the draw can give.
TEST(HomeBanners, OnlyTheHighestPriorityIsDrawnAndEachOfItsBannersEvenly) {
    using P = std::optional<int>;
    // The drawable list holds positions in the list of priorities. For "1, 5, 5" only positions 1
    // and 2 have the highest priority, so the draw is between two, and 0 and 1 lead to positions 1
    // and 2.
    struct Case {
        const char* name;
        std::vector<P> priorities;
        std::vector<int> drawable;
    } cases[] = {
        {"1, 5, 5", {P(1), P(5), P(5)}, {1, 2}},
        {"no priorities: all", {P(), P(), P()}, {0, 1, 2}},
        {"negative priorities count", {P(-3), P(-1), P()}, {1}},
        {"unprioritised never beside a prioritised one", {P(), P(0), P()}, {1}},
        {"one banner", {P(2)}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen;
        int asked = -1;
        // The draw is replaced by a function that notes how many candidates it was asked to choose
        // from and returns d. Going through every d shows that each candidate is reached by
        // exactly one value, which makes an even draw give each the same chance.
        for (int d = 0; d < int(c.drawable.size()); ++d)
            seen.push_back(HomeBannerModule::ChooseBanner(c.priorities, [&](int n) {
                asked = n;
                return d;
            }));
        EXPECT_EQ(asked, int(c.drawable.size())) << "drawn among the candidates only";
        EXPECT_EQ(seen, c.drawable) << "each candidate has its own draw";
    }
    // With no banners there is no position to return, so the caller gets -1 and must check for it
    // before using the result as an index.
    EXPECT_EQ(HomeBannerModule::ChooseBanner({}, [](int) { return 0; }), -1);
}
