// The list of games not yet revealed, built from its real templates over a project model that
// has such games: rows in name order, add and add-all, the model's own reports, the flag that
// leaves the list out, and the footers' counts.
#include "parents_area/core/ConfigElement.h"
#include "parents_area/view/ProgressiveDisclosure.h"
#include "parents_area/view/ViewElements.h"

#include "screens/tests/ScreensTestSupport.h"

#include "framework/core/Localization/Locale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace VumoParentsArea;

namespace {

// Counts add requests and nothing more: the add action raises adds but leaves state at AddContent.
// A row that shows itself as added after a click has therefore switched on its own, since the
// model speaks up only when a test calls Report().
struct HiddenGame : IContentModel {
    std::string name;
    int size;
    ContentDownloadState state = ContentDownloadState::AddContent;
    int adds = 0;
    HiddenGame(std::string n, int mb) : name(std::move(n)), size(mb) {
        // Captures this, so the object must stay where it was built; the tests make each one in
        // place with make_shared and pass only the pointer around.
        RequestContentAddAction = [this] { ++adds; };
    }
    void ClearCachedData() override {}
    std::string LocalizedName() const override { return name; }
    int DownloadSize() const override { return size; }
    ContentDownloadState GetContentDownloadState() const override { return state; }
    float GetContentDownloadProgress() const override { return 0; }
    void RequestContentRefresh() override {}
    void RequestContentDownload() override {}
    void RequestContentRemoval() override {}
    void RequestCancelContent() override {}
    // Stores the state before telling the listener, so that a listener reading
    // GetContentDownloadState() sees the same value it was handed. With no listener set, only the
    // state changes.
    void Report(ContentDownloadState s) {
        state = s;
        if (UpdateDownloadContentStateAction) UpdateDownloadContentStateAction(s);
    }
};

// Hands out a model the test shapes (the app's provider always lists no hidden games).
class ScriptedProjectProvider : public engine::Component, public IProjectContentModelDataProvider {
public:
    std::shared_ptr<IProjectContentModel> model;
    std::shared_ptr<IProjectContentModel> ProjectContentModel() override { return model; }
    void SetProjectContentModel(std::shared_ptr<IProjectContentModel> m) override { model = std::move(m); }
    void Init() override {}
    void Deinit() override {}
    void ClearPlayerPrefs() override {}
    engine::Action ClearCachedDataAction() override { return nullptr; }
};

// SetUp leaves the list instantiated but not painted. A test first shapes the games with Games()
// and then calls Build(), because Games() only changes what the model will answer and repaints
// nothing.
class RevealFixture : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        node = engine::GameObject::Create("Reveal");
        auto config = node->AddComponent<ConfigElement>();
        config->m_ViewElement = "VumoParentsArea/Elements/ProgressiveDisclosureList";
        auto list = node->AddComponent<ProgressiveDisclosureListViewElementDataProvider>();
        list->m_ProgressiveDisclosureListHeader = "VumoParentsArea/Elements/ProgressiveDisclosureHeader";
        list->m_ProgressiveDisclosureListViewElement = "VumoParentsArea/Elements/ProgressiveDisclosureRow";
        list->m_DownloadSize = {"", "{0} MB"};
        project = std::make_shared<PipkinProjectContentModel>();
        node->AddComponent<ScriptedProjectProvider>()->model = project;
        auto prefab = config->ViewElementPrefab();
        ASSERT_TRUE(prefab);
        module = engine::Object::Instantiate(prefab)->GetComponent<ContentProgressiveDisclosureListModule>();
        ASSERT_TRUE(module);
        module->SetConfig(config);
    }
    // Keeps the games in the order given, not the order shown: in the first test games[0] is
    // Sushi, though its row comes last.
    void Games(std::vector<std::shared_ptr<HiddenGame>> list) {
        games = list;
        project->UndisclosedContentModelListFunc = [list] {
            // A vector of HiddenGame pointers does not convert to one of IContentModel pointers,
            // so a new vector is made from the elements. The games themselves stay shared with the
            // test.
            return std::vector<std::shared_ptr<IContentModel>>(list.begin(), list.end());
        };
    }
    // Builds the list and waits for its completion.
    void Build() {
        bool done = false;
        module->Repaint([&] { done = true; });
        ASSERT_TRUE(FramesUntil([&] { return done; }, 5.0));
    }
    engine::Ref<ContentProgressiveDisclosureViewElement> Row(const std::string& name) {
        for (auto& row : module->Rows())
            if (row->LocalizedGameName == name) return row;
        return nullptr;
    }

    engine::Ref<engine::GameObject> node;
    std::shared_ptr<PipkinProjectContentModel> project;
    engine::Ref<ContentProgressiveDisclosureListModule> module;
    std::vector<std::shared_ptr<HiddenGame>> games;
};

} // namespace

TEST_F(RevealFixture, RowsComeInNameOrderAndAddAllRevealsOnlyThoseStillOffered) {
    // Neither this order nor its reverse is the name order, so the check of the names passes only
    // if the list sorts.
    Games({std::make_shared<HiddenGame>("Sushi", 3), std::make_shared<HiddenGame>("Atoms", 2),
           std::make_shared<HiddenGame>("Cook", 5)});
    Build();
    std::vector<std::string> names;
    for (auto& row : module->Rows()) names.push_back(row->LocalizedGameName);
    EXPECT_EQ(names, (std::vector<std::string>{"Atoms", "Cook", "Sushi"}));
    EXPECT_EQ(Row("Cook")->m_GameSizeText->text(), "5 MB");
    for (auto& row : module->Rows()) EXPECT_FALSE(row->IsShowingAdded()) << "each row starts on its add button";

    // One row added by its own button; add-all then reveals the other two, once each.
    auto cook = Row("Cook");
    cook->m_AddState->m_Button->onClick().Invoke();
    EXPECT_EQ(games[2]->adds, 1);
    // Checked before another frame runs and while the model still says AddContent: the click alone
    // must switch the row.
    EXPECT_TRUE(cook->IsShowingAdded());
    Frames(90); // the fades
    ASSERT_TRUE(module->Header());
    module->Header()->m_AddAllButton->onClick().Invoke();
    // games[0] and games[1] are Sushi and Atoms, still on offer. Cook's count must stay at 1, as 2
    // would mean it was asked for again.
    EXPECT_EQ(games[0]->adds, 1);
    EXPECT_EQ(games[1]->adds, 1);
    EXPECT_EQ(games[2]->adds, 1) << "an added row ignores add-all";
    Frames(90);
    for (auto& row : module->Rows()) EXPECT_TRUE(row->IsShowingAdded()) << row->LocalizedGameName;

    // The model's reports move the row too: anything but AddedContent brings the add button back.
    games[1]->Report(ContentDownloadState::DownloadRequired);
    Frames(90);
    EXPECT_FALSE(Row("Atoms")->IsShowingAdded());
    games[1]->Report(ContentDownloadState::AddedContent);
    Frames(90);
    EXPECT_TRUE(Row("Atoms")->IsShowingAdded());
}

TEST_F(RevealFixture, WithNoHiddenGamesOnlyTheHeaderShowsAndAddAllDoesNothing) {
    // This is a function that returns an empty vector, not a missing function. Build() still has
    // to see the completion callback although there is no row to make.
    Games({});
    Build();
    EXPECT_TRUE(module->Rows().empty());
    ASSERT_TRUE(module->Header());
    module->Header()->m_AddAllButton->onClick().Invoke();
    module->Header()->m_InfoButton->onClick().Invoke(); // no information view configured
    EXPECT_TRUE(module->Rows().empty());
}

TEST_F(RevealFixture, TheFlagFollowsWhetherHiddenGamesExist) {
    auto flag = node->AddComponent<ProgressiveDisclosureContentExistsFeatureFlag>();
    // The shapes run in the loop, not when the table is built, and each works on what the one
    // before left. The case that sets project to null has to stay last, since the other shapes go
    // through project.
    struct Case {
        const char* name;
        std::function<void()> shape;
        bool exists;
    } cases[] = {
        {"one hidden game", [&] { Games({std::make_shared<HiddenGame>("Faces", 1)}); }, true},
        {"an empty list", [&] { Games({}); }, false},
        {"no list function", [&] { project->UndisclosedContentModelListFunc = nullptr; }, false},
        {"this app's model", [&] { project = nullptr; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.shape();
        // The provider holds its own pointer, so a null project reaches the flag only through this
        // assignment.
        node->GetComponent<ScriptedProjectProvider>()->model = project;
        // One flag object serves both conditions, so IsEnabled() has to follow a change of
        // m_Condition between calls.
        flag->m_Condition =
            ProgressiveDisclosureContentExistsFeatureFlag::Condition::ProgressiveDisclosureContentExists;
        EXPECT_EQ(flag->IsEnabled(), c.exists);
        flag->m_Condition =
            ProgressiveDisclosureContentExistsFeatureFlag::Condition::ProgressiveDisclosureContentDoesNotExist;
        EXPECT_EQ(flag->IsEnabled(), !c.exists);
    }
}

TEST_F(RevealFixture, FooterTextsCountTheGamesAndTheirDownloadedMegabytes) {
    // A separate object from node, so the fixture's provider is not on it and the first two
    // expectations run without a model.
    auto footer = engine::GameObject::Create("Footer");
    auto count = footer->AddComponent<ContentFooterProgressiveDisclosureTextDataProvider>();
    count->m_LocalizedStringDefinition = {"", "{0} games"};
    auto downloads = footer->AddComponent<ContentFooterAllContentRevealedDownloadsTextDataProvider>();
    downloads->m_LocalizedStringDefinition = {"", "{0} downloaded, {1}"}; // {1}: the size in words
    EXPECT_EQ(count->PrimaryText(), "0 games") << "without the project model: 0";
    EXPECT_EQ(downloads->SecondaryText(), "0 downloaded, 0 MB");
    // Added after both texts have already been asked once, so they must look for the provider
    // again rather than keep the earlier miss.
    footer->AddComponent<ScriptedProjectProvider>()->model = project;
    project->GetTotalContentCountFunc = [] { return 9; };
    project->GetDownloadedContentCountFunc = [] { return 4; };
    project->GetTotalDownloadedContentSizeFunc = [] { return 1 + 2 + 3 + 4; };
    EXPECT_EQ(count->PrimaryText(), "9 games");
    EXPECT_EQ(downloads->SecondaryText(), "4 downloaded, 10 MB");
    project->GetTotalContentCountFunc = [] { return -1; };
    EXPECT_EQ(count->PrimaryText(), "") << "a negative count shows nothing";

    // In Arabic the size goes into the line in reading order, so the line shows it as it shows alone.
    VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale("ar"));
    downloads->m_LocalizedStringDefinition = {"ParentsArea.Footer.Downloads", "{0} downloaded, {1}"};
    // 10 shifted left by 20 is 10,485,760 bytes, the same ten megabytes as the sum above. The size
    // has to appear in the line unbroken, whatever words stand around it.
    const std::string size = LocalizedByteSize(std::int64_t(10) << 20, MegabytesText());
    EXPECT_NE(downloads->SecondaryText().find(size), std::string::npos) << downloads->SecondaryText() << " / " << size;
}
